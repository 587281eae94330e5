#pragma once
// What the print dialog shows and stores, free of widgets: the form maps its
// controls to this state and calls these steps.
#include <cstdint>
#include <string>

namespace qora::engine {
struct Session;
}

namespace qora::output {

// Dialog id of the print dialog while it is open.
inline constexpr std::int16_t PrintDialogId = 21;

inline constexpr const char *CaseCheckCaption = " 荷重ケースの表示";
inline constexpr const char *ModeCheckCaption = " 固有モードの表示";
inline constexpr const char *PrinterSetupNote =
    "※WindowsNTではプリンタの設定は保存されません。デフォルトを変更した場合は毎回設定を行って"
    "ください。";

struct PrintDialogState {
  int destination = 0; // 0 printer, 1 plotter
  // Title: option 0 none, 1 data title (label), 2 new title (text box).
  int titleOption = 0;
  bool titleLabelVisible = false;
  bool titleBoxVisible = false;
  std::string titleLabel;
  std::string titleText;
  // Figure-name text: 0 none, 1 the names shown on screen, 2 a new text.
  int contentOption = 0;
  bool contentLabelVisible = false;
  bool contentBoxVisible = false;
  std::string contentLabel;
  std::string contentText;
  bool contentFrameVisible = true; // hidden for the M input kind
  // Check boxes.
  bool caseChecked = false;
  bool caseEnabled = true;
  std::string caseCaption = CaseCheckCaption;
  bool frameChecked = false;
  bool colourChecked = false;
  // The printer set-up button and its note.
  bool printerSetupVisible = false;
};

// The dialog as it opens on the current window. `platformId` is the answer
// of GetWindowsPlatformId.
PrintDialogState LoadPrintDialog(const engine::Session &s, int platformId);

// A title or figure-name option was chosen: label or box, with the stored
// text (text typed since the last OK is replaced).
void SelectTitleOption(const engine::Session &s, PrintDialogState &d, int index);
void SelectContentOption(const engine::Session &s, PrintDialogState &d, int index);

// Stores the destination, the title, the figure-name text, the case line and
// the frame into the current window and the print settings.
void ApplyPrintDialog(engine::Session &s, const PrintDialogState &d);
// OK before printing: ApplyPrintDialog and the colour choice.
void AcceptPrintDialog(engine::Session &s, const PrintDialogState &d);

} // namespace qora::output
