#include "output/print_dialog.h"

#include "engine/session.h"
#include "engine/window_view.h"

namespace qora::output {

namespace {

constexpr int TitleLength = 40;
constexpr int ContentLength = 30;

bool windowValid(const engine::Session &s) {
  return s.CurrentWindow >= 0 && std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

std::string storedText(const std::string &text, int length) {
  return engine::FixedText(engine::TrimBlanks(text), length);
}

} // namespace

void SelectTitleOption(const engine::Session &s, PrintDialogState &d, int index) {
  d.titleOption = index;
  d.titleLabelVisible = index == 1;
  d.titleBoxVisible = index == 2;
  if (!windowValid(s)) return;
  const auto &t = s.WindowViews[std::size_t(s.CurrentWindow)].PrintTitle;
  if (index == 1) d.titleLabel = t.DataTitle;
  if (index == 2) d.titleText = t.NewTitle;
}

void SelectContentOption(const engine::Session &s, PrintDialogState &d, int index) {
  d.contentOption = index;
  d.contentLabelVisible = index == 1;
  d.contentBoxVisible = index == 2;
  if (!windowValid(s)) return;
  const auto &c = s.WindowViews[std::size_t(s.CurrentWindow)].PrintContent;
  if (index == 1) d.contentLabel = c.ScreenText;
  if (index == 2) d.contentText = c.NewText;
}

PrintDialogState LoadPrintDialog(const engine::Session &s, int platformId) {
  PrintDialogState d;
  d.printerSetupVisible = platformId == 2;
  const data::DataKind kind = s.data.dataKind;
  d.contentFrameVisible = kind != data::DataKind::InputM;
  if (windowValid(s)) {
    const engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
    const int title = v.PrintTitle.TitleOption;
    SelectTitleOption(s, d, title >= 0 && title <= 2 ? title : 0);
    const int content = v.PrintContent.ContentOption;
    SelectContentOption(s, d, content >= 0 && content <= 2 ? content : 0);
    d.caseChecked = v.CaseLabel != 0;
  }
  switch (kind) {
  case data::DataKind::EigenResult3D:
    d.caseCaption = ModeCheckCaption;
    break;
  case data::DataKind::InputM:
    d.caseChecked = false;
    d.caseEnabled = false;
    break;
  default:
    break;
  }
  d.frameChecked = s.data.settings.FrameDraw != 0;
  d.colourChecked = s.data.settings.ColorPrint != 0;
  return d;
}

void ApplyPrintDialog(engine::Session &s, const PrintDialogState &d) {
  s.draw.PrintMode = d.destination == 0 ? 1 : 2;
  if (windowValid(s)) {
    engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
    v.PrintTitle.TitleOption = std::int16_t(d.titleOption == 0 ? 0 : d.titleOption == 1 ? 1 : 2);
    if (v.PrintTitle.TitleOption == 2) v.PrintTitle.NewTitle = storedText(d.titleText, TitleLength);
    v.PrintContent.ContentOption = std::int16_t(d.contentOption == 0   ? 0
                                                : d.contentOption == 1 ? 1
                                                                       : 2);
    if (v.PrintContent.ContentOption == 2)
      v.PrintContent.NewText = storedText(d.contentText, ContentLength);
    v.CaseLabel = d.caseChecked ? 1 : 0;
  }
  s.data.settings.FrameDraw = d.frameChecked ? 1 : 0;
}

void AcceptPrintDialog(engine::Session &s, const PrintDialogState &d) {
  ApplyPrintDialog(s, d);
  s.data.settings.ColorPrint = d.colourChecked ? 1 : 0;
}

} // namespace qora::output
