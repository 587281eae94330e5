#pragma once
// The scale dialog that follows a drawn result diagram ("…のスケール変更"):
// whether the automatic diagram scale is changed and by which factor. It
// edits ValueOutputWork and stores it into the window's record of the
// diagram when it closes, confirmed or not.
#include <string>

namespace qora::engine {
struct Session;
}
namespace qora::platform {
class MessageBoxes;
}

namespace qora::diagrams {

struct ScaleChoice {
  std::string Caption;          // the kind word and "のスケール変更"
  bool ChangeOn = false;        // Option1(0) "する"; "しない" by design
  std::string FactorText = "1"; // txt1
};

// The kind word of a dialog id: "変位", "モーメント", "せん断力", "軸力",
// "固有モード"; "" for another id.
std::string ScaleKindWord(int dialogId);

// Loading: the stored choice and factor once the scale was confirmed for the
// window and diagram (applied mark 5 or more), else the design state.
ScaleChoice OpenScaleChoice(const engine::Session &s);

// A click on "する" with a factor text that is not a number puts "1" there.
void ScaleChangeClicked(ScaleChoice &choice);

// The factor check of OK: empty, or a number above 0 and at most 100.
bool ScaleFactorAccepted(const std::string &text);
// The accepted text as it is shown again ("" for an empty or zero value).
std::string AcceptedFactorText(const std::string &text);

// OK: false (after "データの設定に誤りがあります。") when the factor is refused;
// the dialog stays open. Otherwise stores the choice into the window's
// record; `redraw` tells whether the layer was switched on again and the
// window must be redrawn (only when the scale is changed).
bool ConfirmScaleChoice(engine::Session &s, platform::MessageBoxes &messages,
                        const ScaleChoice &choice, bool &redraw);
// Cancel: ValueOutputWork into the window's record as it is.
void CancelScaleChoice(engine::Session &s);
// Closing the dialog ends the chain.
void CloseScaleChoice(engine::Session &s);

} // namespace qora::diagrams
