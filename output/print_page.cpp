#include "output/print_page.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_font.h"
#include "engine/session.h"
#include "engine/surface.h"
#include "engine/window_view.h"

namespace qora::output {

namespace {

using engine::Colour;
constexpr Colour White = 0xFFFFFF;
constexpr float LargePageCm = 70.0f;
constexpr int TitleLength = 40;

Colour printColour(const engine::Session &s, data::DisplayColor c) {
  const Colour colour = Colour(std::uint32_t(c)) & White;
  return s.data.settings.ColorPrint != 0 && colour != White ? colour : 0;
}

void selectStyle(engine::Session &s, const data::DisplayStyle &st) {
  engine::SelectDrawFont(s.draw, engine::FontHorizontal, st.FontName, st.FontSize, st.FontBold != 0,
                         st.FontItalic != 0, st.FontStrikethru != 0, st.FontUnderline != 0);
}

double widthOf(const engine::Surface &p, const char *text) {
  return std::fabs(p.textWidth(text));
}
double heightOf(const engine::Surface &p, const char *text) {
  return std::fabs(p.textHeight(text));
}

void writeAt(engine::Surface &p, double x, double y, const std::string &text) {
  p.setCurrentPosition(x, y);
  p.print(text);
}

bool windowValid(const engine::Session &s) {
  return s.CurrentWindow >= 0 && std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

} // namespace

float ModelScaleFactor(int unitSystem) {
  return unitSystem == 1 || unitSystem == 3 || unitSystem == 6 ? 100.0f : 1.0f;
}

AutomaticScale ComputeAutomaticScale(const std::array<float, 4> &viewBox,
                                     const std::array<float, 2> &pageSize) {
  const float w = std::fabs(viewBox[1] - viewBox[0]) * 1.2f;
  const float h = std::fabs(viewBox[3] - viewBox[2]) * 1.2f;
  const float W = pageSize[1] * 0.8f;
  const float H = pageSize[0] * 0.8f;
  float sx = 1, sy = 1;
  AutomaticScale r;
  if (w > 0 && h > 0) {
    sx = W / w;
    sy = H / h;
  } else if (w > 0) {
    sx = W / w;
    sy = H / w;
  } else if (h > 0) {
    sx = W / h;
    sy = H / h;
  } else {
    // Also a box that is not a number: nothing to scale by.
    r.defined = false;
  }
  r.scale = sy < sx ? sy : sx;
  // An unusable box (infinite, or a page of no size) prints at 1:1 rather
  // than putting everything at infinity or on one point.
  if (!std::isfinite(r.scale) || !(r.scale > 0)) r.scale = 1;
  return r;
}

std::array<float, 4> ComputePageFrame(const std::array<float, 2> &pageSize, float leftMargin,
                                      float rightMargin, float upperMargin, float underMargin) {
  return {leftMargin, pageSize[1] - rightMargin, upperMargin, pageSize[0] - underMargin};
}

void ComputePrintOffsets(const std::array<float, 4> &viewBox, const std::array<float, 4> &frame,
                         float scale, float &offsetX, float &offsetY) {
  const float cx = (viewBox[0] + viewBox[1]) / 2;
  const float cy = (viewBox[2] + viewBox[3]) / 2;
  offsetX = (frame[0] + frame[1]) / 2 - cx * scale;
  offsetY = (frame[2] + frame[3]) / 2 + cy * scale;
}

bool IsLargePage(const std::array<float, 2> &pageSize) {
  return pageSize[0] > LargePageCm || pageSize[1] > LargePageCm;
}

std::string PrintCaseLineText(const engine::Session &s) {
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

bool PrintCaseLineWanted(const engine::Session &s) {
  if (!windowValid(s)) return false;
  const engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  if (v.CaseLabel == 0) return false;
  return v.Deformation.Order != 0 || v.Moment.Order != 0 || v.Shear.Order != 0 ||
         v.Axial.Order != 0 || v.CheckRatios.Order != 0 || v.Reactions.Order != 0;
}

void PreparePrintPage(engine::Session &s, float modelScale, float leftMargin, float rightMargin,
                      float upperMargin, float underMargin, std::int16_t unitSystem) {
  engine::DrawContext &ctx = s.draw;
  if (!ctx.printer || !windowValid(s)) return;
  engine::Surface &p = *ctx.printer;
  const engine::WindowView &view = s.WindowViews[std::size_t(s.CurrentWindow)];
  const data::DrawingSettings &st = s.data.settings;

  // Page: the printable area of the printer, or the plotter drawing area.
  if (ctx.PrintMode == 1) {
    const engine::UserScale us = p.userScale();
    ctx.PageSize = {float(std::fabs(us.height)), float(std::fabs(us.width))};
  } else {
    ctx.PageSize = ctx.PlotterPaperArea;
  }
  ctx.PrintAreaBox =
      ComputePageFrame(ctx.PageSize, leftMargin, rightMargin, upperMargin, underMargin);
  const auto &frame = ctx.PrintAreaBox;

  // Scale.
  if (modelScale != 0) {
    const float scale = ModelScaleFactor(unitSystem) / modelScale;
    ctx.PrintScale[1] = std::isfinite(scale) ? scale : 1.0f;
  } else {
    const AutomaticScale a = ComputeAutomaticScale(view.ViewBox, ctx.PageSize);
    if (!a.defined && s.data.messages) s.data.messages->show(ScaleUndefinedMessage);
    ctx.PrintScale[1] = a.scale;
  }
  ComputePrintOffsets(view.ViewBox, frame, ctx.PrintScale[1], ctx.PrintOffsetX, ctx.PrintOffsetY);

  // Frame, always black.
  if (st.FrameDraw != 0) {
    p.line(frame[0], frame[2], frame[1], frame[2], 0);
    p.line(frame[1], frame[2], frame[1], frame[3], 0);
    p.line(frame[0], frame[2], frame[0], frame[3], 0);
    p.line(frame[0], frame[3], frame[1], frame[3], 0);
  }

  p.setTextAlign({engine::HAlign::Left, engine::VAlign::Top});
  p.setBaseFont("ＭＳ 明朝", 10);
  writeAt(p, 0, 0, " ");

  // Title.
  const bool large = IsLargePage(ctx.PageSize);
  bool titled = false;
  double titleEnd = 0;
  // Right end of the title as printed (its own style), for the case line.
  double titleRight = 0;
  s.PrintCaseLineDrop = 0;
  s.PrintTitleRight = 0;
  {
    const data::DisplayStyle &ts = st.TitleStyle;
    const double sizeBefore = p.baseFontSize();
    selectStyle(s, ts);
    const double x = frame[0] + widthOf(p, "あ");
    const double y = frame[2] + heightOf(p, "あ");
    // The figure-name lines and the legends sit below the title area
    // whether or not a title is printed, so its height is taken either way.
    s.PrintLineHeight = float(heightOf(p, "あ"));
    if (view.PrintTitle.TitleOption != 0) {
      const std::string &title =
          view.PrintTitle.TitleOption == 1 ? view.PrintTitle.DataTitle : view.PrintTitle.NewTitle;
      p.setForeColour(printColour(s, ts.Color));
      const std::string shown = engine::TrimBlanks(title);
      writeAt(p, x, y, shown);
      titled = true;
      if (!shown.empty()) titleRight = x + widthOf(p, shown.c_str());
      s.PrintTitleRight = float(titleRight);
    }
    engine::RestoreDrawFont(ctx);
    p.setBaseFont(p.baseFontName(), sizeBefore);
    if (large) {
      const std::string fixed = engine::FixedText(
          view.PrintTitle.TitleOption == 1 ? view.PrintTitle.DataTitle : view.PrintTitle.NewTitle,
          TitleLength);
      titleEnd = x + std::fabs(p.textWidth(fixed));
      ctx.LegendAnchor = {float(x), float(y + 2 * heightOf(p, "あ"))};
    }
  }

  // Load-case or mode line.
  if (PrintCaseLineWanted(s)) {
    const data::DisplayStyle &cs = st.LoadCaseStyle;
    p.setForeColour(printColour(s, cs.Color));
    const std::string text = engine::TrimBlanks(PrintCaseLineText(s));
    const double sizeBefore = p.baseFontSize();
    selectStyle(s, cs);
    double x = frame[1] - 1.2 * std::fabs(p.textWidth(PrintCaseLineText(s)));
    // On a large sheet the line follows the title; without a title it keeps
    // to the right edge as on a small page.
    if (large && titled) x = titleEnd + 5 * widthOf(p, "a");
    const double lineHeight = heightOf(p, "あ");
    double y = frame[2] + lineHeight;
    // A long title reaches under the line (a 40-character title on A4
    // portrait, or a title style larger than the one measured above): the
    // line goes one line lower, and below the title's line when the title's
    // style is the larger; the figure-name lines move down as far as it
    // then reaches below the title's line.
    if (!text.empty() && titleRight > 0 && x < titleRight + widthOf(p, "a")) {
      const double titleBottom = frame[2] + 2.0 * s.PrintLineHeight;
      y = std::max(y + lineHeight, titleBottom);
      s.PrintCaseLineDrop = float(std::max(0.0, y + lineHeight - titleBottom));
    }
    writeAt(p, x, y, text);
    engine::RestoreDrawFont(ctx);
    p.setBaseFont(p.baseFontName(), sizeBefore);
  }

  p.setBaseFont("ＭＳ ゴシック", 8);
  const float digit = float(std::fabs(p.textWidth("0")));
  ctx.DigitWidth[1] = ctx.PrintScale[1] > 0 ? digit / ctx.PrintScale[1] : 0.0f;
}

} // namespace qora::output
