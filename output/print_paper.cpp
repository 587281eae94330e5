#include "output/print_paper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/session.h"
#include "output/print_scale.h"

namespace qora::output {

namespace {

void showTableSize(PaperDialogState &d, int index, int orientation) {
  const PlotterPaperRow &row = PlotterPaperTable[std::size_t(index)];
  d.height = FormatPaperSize(orientation == 0 ? row.height : row.width);
  d.width = FormatPaperSize(orientation == 0 ? row.width : row.height);
}

bool tableSize(int index) {
  return index >= 0 && index < int(PlotterPaperTable.size());
}

// Whether the text starts with a number (blanks skipped), as a reformat
// needs.
bool startsWithNumber(const std::string &text) {
  for (char c : text) {
    if (c == ' ') continue;
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
  }
  return false;
}

} // namespace

std::array<std::string, 11> PlotterPaperListTexts() {
  std::array<std::string, 11> texts;
  for (std::size_t i = 0; i < PlotterPaperTable.size(); ++i)
    texts[i] = PlotterPaperTable[i].listText;
  texts[CustomPaperIndex] = CustomPaperListText;
  return texts;
}

std::string FormatPaperSize(float cm) {
  // A half tenth goes up, away from zero (12.25 shows as 12.3), as the
  // format pattern rounds; printf would round it to the even tenth.
  double tenths = std::round(double(cm) * 10.0);
  if (!std::isfinite(tenths)) tenths = double(cm) * 10.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
  std::string s = buf;
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

PaperDialogState LoadPaperDialog(const data::DrawingSettings &st) {
  PaperDialogState d;
  int index = st.PlotterPaperSizeIndex;
  if (index < 0 || index > CustomPaperIndex) index = 0;
  d.sizeIndex = index;
  const int orientation = st.PlotterPaperOrientation == 0 ? 0 : 1;
  if (tableSize(index)) {
    showTableSize(d, index, orientation);
    d.sizeBoxesEnabled = false;
  } else {
    d.height = FormatPaperSize(st.PlotterPaperCustomSize.Height);
    d.width = FormatPaperSize(st.PlotterPaperCustomSize.Width);
    d.sizeBoxesEnabled = true;
  }
  d.orientationEnabled = true;
  d.orientation = orientation;
  return d;
}

void ChoosePaperSize(PaperDialogState &d, int index) {
  if (index < 0 || index > CustomPaperIndex) return;
  d.sizeIndex = index;
  d.sizeBoxesEnabled = false;
  d.orientationEnabled = true;
  if (tableSize(index)) {
    showTableSize(d, index, d.orientation);
  } else {
    // The custom size starts from the values last shown.
    d.sizeBoxesEnabled = true;
    d.orientationEnabled = false;
  }
}

void ChoosePaperOrientation(data::DrawingSettings &st, PaperDialogState &d, int index) {
  d.orientation = index;
  if (!tableSize(d.sizeIndex) || index == st.PlotterPaperOrientation) return;
  std::swap(d.height, d.width);
  st.PlotterPaperOrientation = std::int16_t(index);
}

std::string ReformatPaperSizeBox(const PaperDialogState &d, const std::string &text) {
  if (d.sizeIndex != CustomPaperIndex || !startsWithNumber(text)) return text;
  return FormatPaperSize(NumericBoxValue(text));
}

std::int16_t PlotterOrientationFromPrinter(int printerOrientation) {
  return printerOrientation == 2 ? 0 : 1;
}

void ApplyPaperDialog(engine::Session &s, const PaperDialogState &d, int printerOrientation) {
  data::DrawingSettings &st = s.data.settings;
  st.PlotterPaperSizeIndex = std::int16_t(d.sizeIndex);
  st.PlotterPaperOrientation = PlotterOrientationFromPrinter(printerOrientation);
  const float height = NumericBoxValue(d.height);
  const float width = NumericBoxValue(d.width);
  s.draw.PlotterPaperArea = {height, width};
  if (d.sizeIndex == CustomPaperIndex) st.PlotterPaperCustomSize = {height, width};
}

} // namespace qora::output
