#include "diagrams/force_arrow.h"

#include <cmath>

#include "data/drawing_settings.h"
#include "engine/draw_font.h"
#include "engine/layer_common.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/session.h"

namespace qora::diagrams {

void DrawStressArrow(engine::Session &s, std::int16_t kind, float x, float y, float length,
                     float value, float scale, float angle, std::int16_t exponent,
                     std::int16_t decimals, std::int16_t style, std::uint32_t colour,
                     std::int32_t counter, const std::string &fontName, float fontSize, bool bold,
                     bool italic, bool strikethru, bool underline) {
  (void)counter;
  engine::DrawContext &ctx = s.draw;
  const std::int16_t device = ctx.OutputDevice;
  engine::Surface *surface = engine::DeviceSurface(s, device);
  if (!surface) return;
  const engine::Colour before = surface->foreColour();

  const float theta = angle * 3.14159f / 180.0f;
  const float c = std::cos(theta), sn = std::sin(theta);
  const float L = scale * length;
  float h = L / 2;
  // An arrow with no finite extent has no place on the page.
  if (std::fabs(h) <= 1e-6f || !std::isfinite(h) || !std::isfinite(x) || !std::isfinite(y)) return;
  if (style == ShearPair) h = std::fabs(h);
  float ax = x + c * h, ay = y + sn * h;
  float bx = x - c * h, by = y - sn * h;

  // Label direction.
  ctx.TextBaselineStart = {ax, ay};
  ctx.TextBaselineEnd = {bx, by};
  const auto &opt = s.data.settings.StressLabelOptions;
  const bool across = kind == ShearArrow ? opt[data::ShearCharDirctPara] == data::SettingTrue
                                         : opt[data::AxialCharDirctPara] != data::SettingTrue;
  if (across) ctx.TextBaselineEnd = {ax - (by - ay), ay + (bx - ax)};

  const float hs = 0.4f * std::fabs(h);
  const float phi = 94.2477f / 180.0f;
  const float h1x = hs * std::cos(theta + phi), h1y = hs * std::sin(theta + phi);
  const float h2x = hs * std::cos(theta - phi), h2y = hs * std::sin(theta - phi);
  auto line = [&](float x1, float y1, float x2, float y2) {
    engine::DrawClippedLine(ctx, device, x1, y1, x2, y2, colour);
  };
  switch (style) {
  case SingleHead:
    if (length < 0) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    line(bx, by, ax, ay);
    if (ay <= by) {
      line(bx + h2x, by + h2y, bx, by);
      line(bx, by, bx + h1x, by + h1y);
    } else {
      line(ax - h1x, ay - h1y, ax, ay);
      line(ax, ay, ax - h2x, ay - h2y);
    }
    break;
  case ShearPair:
    line(ax, ay, ax - h2x, ay - h2y);
    line(ax, ay, bx, by);
    line(bx, by, bx + h2x, by + h2y);
    break;
  case DoubleHead:
    line(ax - h1x, ay - h1y, ax, ay);
    line(ax, ay, ax - h2x, ay - h2y);
    line(ax, ay, bx, by);
    line(bx + h1x, by + h1y, bx, by);
    line(bx, by, bx + h2x, by + h2y);
    break;
  default:
    line(ax, ay, bx, by);
    break;
  }

  if (decimals < -1) return;
  const float shown = value / std::pow(10.0f, float(exponent));
  std::string text;
  std::int16_t d = decimals;
  engine::FormatFixedDecimals(shown, text, d);
  surface->setForeColour(colour);
  {
    engine::DrawFontGuard font(ctx, engine::FontAlongBaseline, fontName, fontSize, bold, italic,
                               strikethru, underline);
    engine::DrawTextAt(ctx, device, text, x, y);
  }
  surface->setForeColour(before);
}

} // namespace qora::diagrams
