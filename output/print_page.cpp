#include "output/print_page.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_font.h"
#include "engine/print_title_block.h"
#include "engine/session.h"
#include "engine/surface.h"
#include "engine/window_view.h"

namespace qora::output {

namespace {

using engine::Colour;
constexpr Colour White = 0xFFFFFF;

Colour printColour(const engine::Session &s, data::DisplayColor c) {
  const Colour colour = Colour(std::uint32_t(c)) & White;
  return s.data.settings.ColorPrint != 0 && colour != White ? colour : 0;
}

void selectStyle(engine::Session &s, const data::DisplayStyle &st) {
  engine::SelectDrawFont(s.draw, engine::FontHorizontal, st.FontName, st.FontSize, st.FontBold != 0,
                         st.FontItalic != 0, st.FontStrikethru != 0, st.FontUnderline != 0);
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

  // Title and case line, as the caption block also finds them.
  const engine::PrintTitleBlock block = engine::LayOutPrintTitleBlock(s, p);
  // The figure-name lines and the legends sit below the title area
  // whether or not a title is printed, so its height is taken either way.
  s.PrintLineHeight = float(block.title.charHeight);
  if (block.large) ctx.LegendAnchor = block.legendAnchor;
  if (block.title.printed) {
    const data::DisplayStyle &ts = st.TitleStyle;
    p.setForeColour(printColour(s, ts.Color));
    const double sizeBefore = p.baseFontSize();
    engine::SelectDrawFont(ctx, engine::FontHorizontal, ts.FontName, float(block.title.size),
                           ts.FontBold != 0, ts.FontItalic != 0, ts.FontStrikethru != 0,
                           ts.FontUnderline != 0);
    writeAt(p, block.title.x, block.title.y, block.title.text);
    engine::RestoreDrawFont(ctx);
    p.setBaseFont(p.baseFontName(), sizeBefore);
  }

  // Load-case or mode line.
  if (block.caseLine) {
    const data::DisplayStyle &cs = st.LoadCaseStyle;
    p.setForeColour(printColour(s, cs.Color));
    const double sizeBefore = p.baseFontSize();
    selectStyle(s, cs);
    writeAt(p, block.caseX, block.caseY, block.caseText);
    engine::RestoreDrawFont(ctx);
    p.setBaseFont(p.baseFontName(), sizeBefore);
  }

  p.setBaseFont("ＭＳ ゴシック", 8);
  const float digit = float(std::fabs(p.textWidth("0")));
  ctx.DigitWidth[1] = ctx.PrintScale[1] > 0 ? digit / ctx.PrintScale[1] : 0.0f;
}

} // namespace qora::output
