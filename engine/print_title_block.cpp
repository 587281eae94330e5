#include "engine/print_title_block.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_font.h"
#include "engine/session.h"
#include "engine/surface.h"
#include "engine/window_view.h"

namespace qora::engine {

namespace {

constexpr float LargePageCm = 70.0f;
constexpr int TitleLength = 40;
// The large page measures its title in the title's face at this size.
constexpr double LargePageTitleSize = 10;
// Below this a title is not made smaller: nothing that small can be read.
constexpr double SmallestTitleSize = 1;

bool windowValid(const Session &s) {
  return s.CurrentWindow >= 0 && std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

double widthOf(const Surface &p, std::string_view text) {
  return std::fabs(p.textWidth(text));
}
double heightOf(const Surface &p, std::string_view text) {
  return std::fabs(p.textHeight(text));
}

void useStyle(Surface &p, const data::DisplayStyle &st, double size) {
  p.setBaseFont(st.FontName, size, st.FontBold != 0, st.FontItalic != 0, st.FontStrikethru != 0,
                st.FontUnderline != 0);
}

// Puts the base font back as it was found (face and size).
class BaseFontKept {
public:
  explicit BaseFontKept(Surface &p) : p_(p), name_(p.baseFontName()), size_(p.baseFontSize()) {}
  ~BaseFontKept() { p_.setBaseFont(name_, size_); }
  BaseFontKept(const BaseFontKept &) = delete;
  BaseFontKept &operator=(const BaseFontKept &) = delete;

private:
  Surface &p_;
  std::string name_;
  double size_;
};

const std::string &titleText(const WindowView &v) {
  return v.PrintTitle.TitleOption == 1 ? v.PrintTitle.DataTitle : v.PrintTitle.NewTitle;
}

} // namespace

bool IsLargePage(const std::array<float, 2> &pageSize) {
  return pageSize[0] > LargePageCm || pageSize[1] > LargePageCm;
}

std::string PrintCaseLineText(const Session &s) {
  const auto &numbers = s.data.results.WindowCaseFileNumbers;
  if (s.CurrentWindow < 0 || std::size_t(s.CurrentWindow) >= numbers.size()) return {};
  const int n = numbers[std::size_t(s.CurrentWindow)];
  const int basic = s.data.model.BasicLoadCaseCount;
  switch (s.data.dataKind) {
  case data::DataKind::Result3D:
    if (n <= basic) return "荷重ケース = " + std::to_string(n);
    return "荷重ケース = C" + std::to_string(n - basic);
  case data::DataKind::EigenResult3D:
    return "モード次数 = " + std::to_string(n);
  case data::DataKind::ResultM:
    if (n < 1 || n > int(CheckCaseNames.size())) return {};
    return std::string("荷重ケース = ") + CheckCaseNames[std::size_t(n - 1)];
  default:
    return {};
  }
}

bool PrintCaseLineWanted(const Session &s) {
  if (!windowValid(s)) return false;
  const WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  if (v.CaseLabel == 0) return false;
  return v.Deformation.Order != 0 || v.Moment.Order != 0 || v.Shear.Order != 0 ||
         v.Axial.Order != 0 || v.CheckRatios.Order != 0 || v.Reactions.Order != 0;
}

PrintedTitle LayOutPrintedTitle(Session &s, Surface &p) {
  PrintedTitle t;
  const BaseFontKept kept(p);
  const auto &frame = s.draw.PrintAreaBox;
  const data::DisplayStyle &ts = s.data.settings.TitleStyle;
  if (windowValid(s)) {
    const WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
    t.printed = v.PrintTitle.TitleOption != 0;
    if (t.printed) t.text = TrimBlanks(titleText(v));
  }
  // The right end as the title prints: in the label font it is printed
  // with, which the page's printer is given for the measure.
  const auto measureAt = [&](double size) {
    useStyle(p, ts, size);
    t.size = size;
    t.x = frame[0] + widthOf(p, "あ");
    t.charHeight = heightOf(p, "あ");
    t.y = frame[2] + t.charHeight;
    t.right = t.x;
    if (t.text.empty() || s.draw.printer != &p || s.draw.OutputDevice != DevicePrinter) {
      if (!t.text.empty()) t.right += widthOf(p, t.text);
      return;
    }
    SelectDrawFont(s.draw, FontHorizontal, ts.FontName, float(size), ts.FontBold != 0,
                   ts.FontItalic != 0, ts.FontStrikethru != 0, ts.FontUnderline != 0);
    t.right += std::fabs(p.printedTextWidth(t.text));
    RestoreDrawFont(s.draw);
  };
  measureAt(ts.FontSize);

  // The right edge the title must end before: the frame's, or the printable
  // area's when no frame is drawn. Widths grow with the size, so the size
  // in the ratio of the room to the width taken is close; a face whose
  // widths do not scale evenly is shrunk a little further until it fits.
  const double edge = s.data.settings.FrameDraw != 0 ? frame[1] : s.draw.PageSize[1];
  double size = ts.FontSize;
  if (t.text.empty() || !std::isfinite(size) || size <= SmallestTitleSize) return t;
  for (int step = 0; step < 64 && t.right > edge && size > SmallestTitleSize; ++step) {
    const double room = edge - frame[0], taken = t.right - frame[0];
    double next = room > 0 && taken > 0 ? size * room / taken : size / 2;
    if (!std::isfinite(next)) next = size / 2;
    next = std::min(next, size * 0.995);
    size = std::max(SmallestTitleSize, next);
    measureAt(size);
  }
  return t;
}

double PrintCaseLineTop(const Session &s, const PrintedTitle &title, int slot, double x,
                        double lineHeight, double letterWidth) {
  const double top = s.draw.PrintAreaBox[2];
  double y = top + slot * lineHeight;
  if (!title.text.empty() && x < title.right + letterWidth) {
    const double titleBottom = top + 2.0 * title.charHeight;
    y += std::max(lineHeight, titleBottom - (top + lineHeight));
  }
  return y;
}

PrintTitleBlock LayOutPrintTitleBlock(Session &s, Surface &p) {
  PrintTitleBlock b;
  b.title = LayOutPrintedTitle(s, p);
  const BaseFontKept kept(p);
  const auto &frame = s.draw.PrintAreaBox;
  const double titleBottom = frame[2] + 2.0 * b.title.charHeight;

  // On a large sheet the case line follows the title on its line, and the
  // legends go below it; both measure the title as stored, in its face at
  // 10 points.
  b.large = IsLargePage(s.draw.PageSize);
  double titleEnd = 0;
  if (b.large && windowValid(s)) {
    p.setBaseFont(s.data.settings.TitleStyle.FontName, LargePageTitleSize);
    const WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
    titleEnd = b.title.x + widthOf(p, FixedText(titleText(v), TitleLength));
    b.legendAnchor = {float(b.title.x), float(b.title.y + 2 * heightOf(p, "あ"))};
  }

  if (!PrintCaseLineWanted(s)) return b;
  b.caseLine = true;
  const data::DisplayStyle &cs = s.data.settings.LoadCaseStyle;
  useStyle(p, cs, cs.FontSize);
  const std::string text = PrintCaseLineText(s);
  b.caseText = TrimBlanks(text);
  b.caseX = frame[1] - 1.2 * widthOf(p, text);
  // Without a title the line keeps to the right edge as on a small page.
  if (b.large && b.title.printed) b.caseX = titleEnd + 5 * widthOf(p, "a");
  const double lineHeight = heightOf(p, "あ");
  if (b.caseText.empty()) {
    b.caseY = frame[2] + lineHeight;
    return b;
  }
  b.caseY = PrintCaseLineTop(s, b.title, 1, b.caseX, lineHeight, widthOf(p, "a"));
  // The figure-name lines keep below a case line that went below the title.
  if (b.caseY > frame[2] + lineHeight)
    b.figureNamesDrop = std::max(0.0, b.caseY + lineHeight - titleBottom);
  return b;
}

} // namespace qora::engine
