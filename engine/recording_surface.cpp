#include "engine/recording_surface.h"

#include <cmath>

namespace qora::engine {

namespace {
// Characters of a UTF-8 text (continuation bytes do not count).
int charCount(std::string_view text) {
  int n = 0;
  for (unsigned char b : text)
    if ((b & 0xC0) != 0x80) ++n;
  return n;
}
} // namespace

RecordingSurface::RecordingSurface(int width, int height, double twipsPerPixel)
    : width_(width), height_(height), twips_(twipsPerPixel) {
  scale_ = {0, 0, double(width), double(height)};
}

std::vector<RecordedCall> RecordingSurface::callsOf(RecordedCall::Kind kind) const {
  std::vector<RecordedCall> out;
  for (const auto &c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

RecordedCall RecordingSurface::base(RecordedCall::Kind kind) const {
  RecordedCall c;
  c.kind = kind;
  c.lineStyle = style_;
  c.lineWidth = width_px_;
  c.drawMode = mode_;
  return c;
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour col) {
  RecordedCall c = base(RecordedCall::Kind::Line);
  c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.colour = col;
  calls_.push_back(std::move(c));
}

void RecordingSurface::circle(double x, double y, double r, Colour col) {
  RecordedCall c = base(RecordedCall::Kind::Circle);
  c.x1 = x, c.y1 = y, c.radius = r, c.colour = col;
  calls_.push_back(std::move(c));
}

void RecordingSurface::arc(double x, double y, double r, double start, double end, Colour col) {
  RecordedCall c = base(RecordedCall::Kind::Arc);
  c.x1 = x, c.y1 = y, c.radius = r, c.start = start, c.end = end, c.colour = col;
  calls_.push_back(std::move(c));
}

void RecordingSurface::clear(Colour col) {
  RecordedCall c = base(RecordedCall::Kind::Clear);
  c.colour = col;
  calls_.push_back(std::move(c));
}

void RecordingSurface::setBaseFont(const std::string &name, double points, bool, bool, bool, bool) {
  fontName_ = name;
  fontSize_ = points;
}

void RecordingSurface::print(std::string_view text) {
  RecordedCall c = base(RecordedCall::Kind::Text);
  c.x1 = cx_, c.y1 = cy_;
  c.colour = fore_;
  c.text = text;
  c.align = align_;
  c.labelFont = label_;
  c.baseFontName = fontName_;
  c.baseFontSize = fontSize_;
  calls_.push_back(std::move(c));
}

double RecordingSurface::textWidth(std::string_view text) const {
  const double heightPx = fontSize_ * 20 / twips_;
  return charCount(text) * heightPx / 2 * std::abs(scale_.width) / width_;
}

double RecordingSurface::textHeight(std::string_view) const {
  const double heightPx = fontSize_ * 20 / twips_;
  return heightPx * std::abs(scale_.height) / height_;
}

} // namespace qora::engine
