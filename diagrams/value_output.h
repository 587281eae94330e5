#pragma once
// The value-output step of the deformation and stress chains ("変形図",
// "モーメント図", "せん断力図", "軸力図"): whether values are written and
// which nodes or members the diagram covers. The dialog edits the session's
// ValueOutputWork, copied from the window's record when it opens; OK either
// stores it and draws (the scale dialog follows) or asks for a new choice
// of members first.
#include <cstdint>
#include <string>

namespace qora::engine {
struct Session;
struct ValueOutputOptions;
} // namespace qora::engine
namespace qora::platform {
class MessageBoxes;
}

namespace qora::diagrams {

// The option buttons of the value-output dialogs.
struct ValueOutputForm {
  bool ValuesOn = false; // Option1(0) "する"; the design state is "しない"
  int MemberButton = 0;  // the selected Option2 button
};

// Number of Option2 buttons: 2 for the deformed shape, 3 otherwise.
int MemberButtonCount(int dialogId);
// Caption of the stress dialog and of its Option2(1) by dialog id; empty for
// another id (the form keeps its own then).
std::string ValueOutputCaption(int dialogId);
std::string AutomaticChoiceCaption(int dialogId);

// Loading: ValueOutputWork := the window's record, and the buttons from it.
ValueOutputForm OpenValueOutputDialog(engine::Session &s);
// Record to buttons: the values option once the dialog was used for the
// window, the member button by ListMode.
void LoadValueOutputOptions(const engine::Session &s, const engine::ValueOutputOptions &record,
                            ValueOutputForm &form);
// Buttons to record; marks the dialog applied for the window.
void ReadValueOutputOptions(engine::Session &s, engine::ValueOutputOptions &record,
                            const ValueOutputForm &form);
// Whether Frame2 of the deformation dialog is enabled (it follows the values
// option there; the stress dialogs keep theirs enabled).
bool ValueOutputFrameEnabled(int dialogId, const ValueOutputForm &form);

// What follows the OK of a value-output dialog.
enum class ValueOutputNext {
  OutputSelection, // a new choice: the output-selection dialog stores and draws
  ScaleDialog,     // stored and the layer switched on: redraw, then the scale dialog
  Stopped,         // the window is gone; the chain ends
};
ValueOutputNext ApplyValueOutputOptions(engine::Session &s, platform::MessageBoxes &messages,
                                        engine::ValueOutputOptions &record,
                                        const ValueOutputForm &form);
// Cancel: the chain ends, nothing is stored.
void CancelValueOutputDialog(engine::Session &s);

// True when any of the 3 x 10 x 6 number cells of the record's grids is set.
bool HasAnyOutputSelection(const engine::ValueOutputOptions &record);
// The scale dialog always follows a stored choice.
bool IsScaleDialogNeeded(int dialogId);

// Marks the listed elements of the current window's moment (kind 1) or shear
// (kind 2) lists in MemberDrawCodes: 21 list 1, 11 list 2 or walls, 31 both.
void MarkListedDiagramMembers(engine::Session &s, int kind);
// Marks the elements of the current window's axial lists with 11.
void MarkAxialDiagramMembers(engine::Session &s);

} // namespace qora::diagrams
