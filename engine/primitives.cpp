#include "engine/primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/draw_font.h"
#include "engine/stroke_font.h"
#include "platform/cp932.h"

namespace qora::engine {

namespace {

// The drawing code's pi and the angles derived from it.
constexpr float QuarterPi = 0.7853975f;
constexpr float FiveSixthsPi = 2.6179917f;
constexpr double Pi = 3.14159;
// Direction of the moment arrowhead, 1.33 pi.
constexpr float MomentHeadAngle = 4.1783147f;
constexpr double TwipsPerCentimetre = 567.0;

struct Box {
  float xmin, xmax, ymin, ymax;
};

Box printArea(const DrawContext &ctx) {
  const auto &b = ctx.PrintAreaBox;
  return {std::min(b[0], b[1]), std::max(b[0], b[1]), std::min(b[2], b[3]), std::max(b[2], b[3])};
}

Surface *surfaceOf(const DrawContext &ctx, std::int16_t device) {
  return device == DeviceScreen ? ctx.screen : device == DevicePrinter ? ctx.printer : nullptr;
}

// A coordinate within the noise of single precision is drawn as 0.
float snapToZero(float v) {
  return std::abs(v) <= 0.00001f ? 0.0f : v;
}

// Device pixel of a paper position, as the platform's 16-bit text output
// takes it; false when it does not fit.
bool paperToPixel(double paper, double twipsPerPixel, double &pixel) {
  if (twipsPerPixel <= 0) return false;
  const double p = std::nearbyint(paper * TwipsPerCentimetre / twipsPerPixel);
  if (!(p >= std::numeric_limits<std::int16_t>::min() &&
        p <= std::numeric_limits<std::int16_t>::max()))
    return false;
  pixel = p;
  return true;
}

// Platform text on the printer: a font made from the label record for this
// one text, at the device pixel of the paper point; the printer's own label
// font and current position are left as they were.
void printerText(DrawContext &ctx, Surface &printer, std::string_view text, float X, float Y) {
  double px, py;
  if (!paperToPixel(X, printer.twipsPerPixelX(), px) ||
      !paperToPixel(Y, printer.twipsPerPixelY(), py))
    return;
  const UserScale us = printer.userScale();
  const int pw = printer.pixelWidth(), ph = printer.pixelHeight();
  if (pw <= 0 || ph <= 0) return;
  const LabelFont *selected = printer.labelFont();
  const std::optional<LabelFont> previous =
      selected ? std::optional<LabelFont>(*selected) : std::nullopt;
  double cx, cy;
  printer.currentPosition(cx, cy);

  printer.selectLabelFont(SelectedLabelFont(ctx));
  printer.setCurrentPosition(us.left + px * us.width / pw, us.top + py * us.height / ph);
  // The text goes out in the package's code page, whole.
  printer.print(platform::cp932ToUtf8(platform::utf8ToCp932(text)));

  if (previous)
    printer.selectLabelFont(*previous);
  else
    printer.clearLabelFont();
  printer.setCurrentPosition(cx, cy);
}

} // namespace

void MapToPaper(const DrawContext &ctx, float x, float y, float &X, float &Y) {
  const float s = ctx.PrintScale[1];
  X = x * s + ctx.PrintOffsetX;
  Y = -(y * s) + ctx.PrintOffsetY;
}

bool PointVisible(const DrawContext &ctx, std::int16_t device, float x, float y) {
  if (device == DeviceScreen) {
    const auto &r = ctx.VisibleRange;
    return r[0] <= x && x <= r[1] && r[2] <= y && y <= r[3];
  }
  if (device == DevicePrinter) {
    float X, Y;
    MapToPaper(ctx, x, y, X, Y);
    const Box b = printArea(ctx);
    return b.xmin <= X && X <= b.xmax && b.ymin <= Y && Y <= b.ymax;
  }
  return false;
}

void DrawPointCircle(const DrawContext &ctx, std::int16_t device, float x, float y, float radius,
                     Colour colour) {
  Surface *s = surfaceOf(ctx, device);
  if (!s || !PointVisible(ctx, device, x, y)) return;
  if (device == DeviceScreen) {
    s->circle(x, y, radius, colour);
  } else {
    float X, Y;
    MapToPaper(ctx, x, y, X, Y);
    s->circle(X, Y, radius, colour);
  }
}

void DrawMomentCircle(const DrawContext &ctx, std::int16_t device, float x, float y, float radius,
                      float arcStart, float arcEnd, std::int16_t arrowOn, Colour colour) {
  Surface *s = surfaceOf(ctx, device);
  if (!s || !PointVisible(ctx, device, x, y)) return;
  if (device == DeviceScreen) {
    s->arc(x, y, radius, arcStart, arcEnd, colour);
  } else {
    float X, Y;
    MapToPaper(ctx, x, y, X, Y);
    s->arc(X, Y, radius * ctx.PrintScale[1], arcStart, arcEnd, colour);
  }
  if (arrowOn != 1) return;
  const float tx = float(x + radius * std::cos(double(QuarterPi)));
  const float ty = float(y - radius * std::sin(double(QuarterPi)));
  const float phi1 = float(MomentHeadAngle - Pi / 6);
  const float phi2 = float(MomentHeadAngle + Pi / 6);
  DrawClippedLine(ctx, device, tx, ty, float(tx - radius * std::cos(double(phi1))),
                  float(ty - radius * std::sin(double(phi1))), colour);
  DrawClippedLine(ctx, device, tx, ty, float(tx - radius * std::cos(double(phi2))),
                  float(ty - radius * std::sin(double(phi2))), colour);
}

void DrawClippedLine(const DrawContext &ctx, std::int16_t device, float x1, float y1, float x2,
                     float y2, Colour colour) {
  Surface *s = surfaceOf(ctx, device);
  if (!s) return;
  x1 = snapToZero(x1);
  y1 = snapToZero(y1);
  x2 = snapToZero(x2);
  y2 = snapToZero(y2);
  Box b;
  if (device == DeviceScreen) {
    const UserScale us = s->userScale();
    const float left = float(us.left), right = float(us.left + us.width);
    const float top = float(us.top), bottom = float(us.top + us.height);
    b = {std::min(left, right), std::max(left, right), std::min(top, bottom),
         std::max(top, bottom)};
  } else {
    b = printArea(ctx);
    MapToPaper(ctx, x1, y1, x1, y1);
    MapToPaper(ctx, x2, y2, x2, y2);
  }
  if (ClipLineToRect(x1, y1, x2, y2, b.xmin, b.xmax, b.ymin, b.ymax)) return;
  s->line(x1, y1, x2, y2, colour);
}

bool ClipLineToRect(float &x1, float &y1, float &x2, float &y2, float xmin, float xmax, float ymin,
                    float ymax) {
  if ((x1 < xmin && x2 < xmin) || (y1 < ymin && y2 < ymin) || (x1 > xmax && x2 > xmax) ||
      (y1 > ymax && y2 > ymax))
    return true;

  auto clampY = [&] {
    if (y1 > ymax) y1 = ymax;
    if (y2 > ymax) y2 = ymax;
    if (y1 < ymin) y1 = ymin;
    if (y2 < ymin) y2 = ymin;
  };
  auto clampX = [&] {
    if (x1 > xmax) x1 = xmax;
    if (x2 > xmax) x2 = xmax;
    if (x1 < xmin) x1 = xmin;
    if (x2 < xmin) x2 = xmin;
  };
  if (float(std::abs(double(x1) - double(x2))) < 0.0001f) {
    clampY();
    return false;
  }
  if (float(std::abs(double(y1) - double(y2))) < 0.0001f) {
    clampX();
    return false;
  }

  const float a = (y2 - y1) / (x2 - x1);
  const float b = y1 - a * x1;
  if (a == 0 || !std::isfinite(a) || !std::isfinite(b)) {
    // A slope too flat or too steep for single precision: the segment is
    // as good as horizontal or vertical.
    if (a == 0)
      clampX();
    else
      clampY();
    return false;
  }
  const float ai = 1 / a;
  const float bi = -b / a;
  auto yAt = [&](float x) { return a * x + b; };
  auto xAt = [&](float y) { return ai * y + bi; };
  // Moves each end (P1 first) that passes the test to (nx, ny).
  auto moveEnds = [&](auto test, float nx, float ny) {
    if (test(x1, y1)) x1 = nx, y1 = ny;
    if (test(x2, y2)) x2 = nx, y2 = ny;
  };
  auto below = [&](float, float y) { return y < ymin; };
  auto above = [&](float, float y) { return y > ymax; };
  auto leftOf = [&](float x, float) { return x < xmin; };
  auto rightOf = [&](float x, float) { return x > xmax; };

  const float yL = yAt(xmin);
  if (yL < ymin) {
    const float xB = xAt(ymin);
    if (xB < xmin || xB > xmax) return true;
    moveEnds(below, xB, ymin);
    const float yR = yAt(xmax);
    if (yR < ymax) {
      moveEnds(rightOf, xmax, yR);
    } else {
      const float xT = xAt(ymax);
      moveEnds(above, xT, ymax);
    }
  } else if (yL > ymax) {
    const float xT = xAt(ymax);
    if (xT < xmin || xT > xmax) return true;
    moveEnds(above, xT, ymax);
    const float yR = yAt(xmax);
    if (yR > ymin) {
      moveEnds(rightOf, xmax, yR);
    } else {
      const float xB = xAt(ymin);
      moveEnds(below, xB, ymin);
    }
  } else {
    moveEnds(leftOf, xmin, yL);
    const float yR = yAt(xmax);
    if (yR < ymin) {
      moveEnds(below, xAt(ymin), ymin);
    } else if (yR > ymax) {
      moveEnds(above, xAt(ymax), ymax);
    } else {
      moveEnds(rightOf, xmax, yR);
    }
  }
  return false;
}

void DrawLabelledArrow(DrawContext &ctx, std::int16_t device, float length, float headLength,
                       float x, float y, float angle, std::int16_t labelOn, Colour colour,
                       std::string_view text, std::int16_t adjust) {
  // Only devices with a digit width can place the label; the others draw
  // nothing anyway.
  if (device < 0 || device > 3) return;
  const double ux = std::cos(double(angle)), uy = std::sin(double(angle));
  float p0x = x, p0y = y;
  float p1x = float(x + length * ux), p1y = float(y + length * uy);
  float h1x = float(p1x + headLength * std::cos(double(angle + FiveSixthsPi)));
  float h1y = float(p1y + headLength * std::sin(double(angle + FiveSixthsPi)));
  float h2x = float(p1x + headLength * std::cos(double(angle - FiveSixthsPi)));
  float h2y = float(p1y + headLength * std::sin(double(angle - FiveSixthsPi)));
  float lx = float(x + 1.2 * length * ux), ly = float(y + 1.2 * length * uy);
  if (adjust != 0) {
    AdjustDrawPoint(p0x, p0y);
    AdjustDrawPoint(p1x, p1y);
    AdjustDrawPoint(h1x, h1y);
    AdjustDrawPoint(h2x, h2y);
    AdjustDrawPoint(lx, ly);
  }
  lx = float(lx - 0.5 * ctx.DigitWidth[device]);
  ly = float(ly + 1.2 * ctx.DigitWidth[device]);

  DrawClippedLine(ctx, device, p0x, p0y, p1x, p1y, colour);
  DrawClippedLine(ctx, device, p1x, p1y, h1x, h1y, colour);
  DrawClippedLine(ctx, device, p1x, p1y, h2x, h2y, colour);

  if (labelOn != 1) return;
  Surface *s = device == DeviceScreen ? ctx.screen : ctx.printer;
  if (!s) return;
  const Colour before = s->foreColour();
  s->setForeColour(colour);
  const std::string &name = s->baseFontName();
  const float size = float(s->baseFontSize());
  SelectDrawFont(ctx, FontHorizontal, name, size, false, false, false, false);
  DrawTextAt(ctx, device, text, lx, ly);
  RestoreDrawFont(ctx);
  s->setForeColour(before);
}

void DrawTextAt(DrawContext &ctx, std::int16_t device, std::string_view text, float x, float y) {
  if (device == DeviceScreen) {
    if (!ctx.screen || !PointVisible(ctx, device, x, y)) return;
    ctx.screen->setCurrentPosition(x, y);
    ctx.screen->print(text);
    return;
  }
  if (device != DevicePrinter || !ctx.printer || !PointVisible(ctx, device, x, y)) return;
  float X, Y;
  MapToPaper(ctx, x, y, X, Y);
  Surface &printer = *ctx.printer;
  if (PrintsAsStrokes(ctx, text)) {
    const float size = float(printer.textHeight("0"));
    DrawStrokeText(printer, ctx.strokeFont, ctx.TextAlignCode, X, Y, size, ctx.TextAngle, text, 0,
                   printer.foreColour(), 1);
  } else {
    printerText(ctx, printer, text, X, Y);
  }
}

bool PrintsAsStrokes(const DrawContext &ctx, std::string_view text) {
  return ctx.PrintMode == 2 && StrokeFontDraws(ctx.strokeFont, text);
}

} // namespace qora::engine
