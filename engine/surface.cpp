#include "engine/surface.h"

#include <algorithm>
#include <cmath>

namespace qora::engine {

namespace {
constexpr double TwoPi = 6.283185307179586;
constexpr int AlignRight = 2, AlignCenter = 6, AlignBottom = 8, AlignBaseline = 24;
} // namespace

TextAlign textAlignFromFlags(int flags) {
  TextAlign a;
  switch (flags & AlignCenter) {
  case AlignCenter:
    a.h = HAlign::Center;
    break;
  case AlignRight:
    a.h = HAlign::Right;
    break;
  default:
    a.h = HAlign::Left;
    break;
  }
  switch (flags & AlignBaseline) {
  case AlignBaseline:
    a.v = VAlign::Baseline;
    break;
  case AlignBottom:
    a.v = VAlign::Bottom;
    break;
  default:
    a.v = VAlign::Top;
    break;
  }
  return a;
}

int textAlignFlags(TextAlign a) {
  int f = a.h == HAlign::Center ? AlignCenter : a.h == HAlign::Right ? AlignRight : 0;
  f |= a.v == VAlign::Baseline ? AlignBaseline : a.v == VAlign::Bottom ? AlignBottom : 0;
  return f;
}

void Surface::arc(double x, double y, double r, double start, double end, Colour c) {
  // Fallback for surfaces without an arc of their own: a fine polyline. The
  // angles run counterclockwise as seen, so a Y-down scale flips their sine;
  // the vertical radius keeps the circle round when the scale's units differ.
  const UserScale s = userScale();
  const double ySign = s.height < 0 ? 1.0 : -1.0;
  double ry = r;
  if (pixelWidth() > 0 && pixelHeight() > 0 && s.width != 0)
    ry = r * (std::abs(s.height) / pixelHeight()) / (std::abs(s.width) / pixelWidth());
  auto at = [&](double a, double &px, double &py) {
    px = x + r * std::cos(a);
    py = y + ySign * ry * std::sin(a);
  };
  if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(r)) return;
  const double a0 = std::fmod(std::abs(start), TwoPi), a1 = std::fmod(std::abs(end), TwoPi);
  double px, py;
  if (start < 0) {
    at(a0, px, py);
    line(x, y, px, py, c);
  }
  if (end < 0) {
    at(a1, px, py);
    line(x, y, px, py, c);
  }
  double sweep = a1 - a0;
  while (sweep <= 0)
    sweep += TwoPi;
  int steps = std::max(8, int(sweep / (TwoPi / 72)));
  at(a0, px, py);
  for (int i = 1; i <= steps; ++i) {
    double nx, ny;
    at(a0 + sweep * i / steps, nx, ny);
    line(px, py, nx, ny, c);
    px = nx;
    py = ny;
  }
}

} // namespace qora::engine
