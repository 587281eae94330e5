#include "engine/draw_font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/primitives.h"
#include "platform/cp932.h"

namespace qora::engine {

namespace {

constexpr double ScreenTwipsPerPixel = 15.0; // when no surface can tell

bool isCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The CP932 form of `name` as the face-name field takes it: a name longer
// than the field is cut at a character boundary so the terminator always
// fits.
std::string faceNameBytes(std::string_view name, std::size_t room) {
  std::string bytes = platform::utf8ToCp932(name);
  std::size_t n = 0;
  while (n < bytes.size()) {
    std::size_t len = isCp932LeadByte(static_cast<unsigned char>(bytes[n])) ? 2 : 1;
    if (n + len > room) break;
    n += len;
  }
  bytes.resize(std::min(n, bytes.size()));
  return bytes;
}

std::string_view faceNameField(const LogFontRecord &f) {
  return std::string_view(f.FaceName.data(), ::strnlen(f.FaceName.data(), f.FaceName.size()));
}

// Copies the face name with its terminator into the record's field; bytes
// behind the terminator are left as they were.
void copyFaceName(DrawContext &ctx, std::string_view name) {
  auto &cache = ctx.faceNameCache;
  auto &field = ctx.TextLogFont.FaceName;
  if (!cache.valid || cache.name != name) {
    cache.name.assign(name);
    cache.bytes = faceNameBytes(name, field.size() - 1);
    cache.readBack = platform::cp932ToUtf8(cache.bytes);
    cache.valid = true;
  }
  std::memcpy(field.data(), cache.bytes.data(), cache.bytes.size());
  field[cache.bytes.size()] = '\0';
}

} // namespace

const LabelFont &SelectedLabelFont(DrawContext &ctx) {
  const LogFontRecord &f = ctx.TextLogFont;
  LabelFont &l = ctx.SelectedFont;
  const std::string_view face = faceNameField(f);
  const auto &cache = ctx.faceNameCache;
  if (cache.valid && face == cache.bytes)
    l.faceName.assign(cache.readBack);
  else
    l.faceName = platform::cp932ToUtf8(face);
  l.height = f.Height;
  l.width = f.Width;
  l.escapement = f.Escapement;
  l.weight = f.Weight;
  l.italic = f.Italic != 0;
  l.underline = f.Underline != 0;
  l.strikeOut = f.StrikeOut != 0;
  return l;
}

std::int32_t DrawFontEscapement(const DrawContext &ctx, std::int16_t orientation) {
  if (orientation == FontHorizontal) return 0;
  float sx = ctx.TextBaselineStart[0], sy = ctx.TextBaselineStart[1];
  float ex = ctx.TextBaselineEnd[0], ey = ctx.TextBaselineEnd[1];
  AdjustDrawPoint(sx, sy);
  AdjustDrawPoint(ex, ey);
  const float dx = ex - sx;
  const float dy = ey - sy;
  // A baseline without a finite direction gives no angle: written level.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return 0;
  if (std::abs(dx) <= 0.00001f) return 900;
  if (std::abs(dy) <= 0.00001f) return 0;
  const float a = float(std::atan(double(dy / dx)));
  return std::int32_t(std::nearbyint(double(a) * 10 * 180 / 3.14159));
}

namespace {

double twipsPerPixelY(const DrawContext &ctx) {
  const Surface *s = ctx.OutputDevice == DevicePrinter && ctx.printer ? ctx.printer : ctx.screen;
  double t = s ? s->twipsPerPixelY() : ScreenTwipsPerPixel;
  return t > 0 ? t : ScreenTwipsPerPixel;
}

} // namespace

void InitLogFont(DrawContext &ctx) {
  LogFontRecord &f = ctx.TextLogFont;
  f.Escapement = 0;
  f.Weight = 400;
  f.Italic = 0;
  f.Underline = 0;
  f.StrikeOut = 0;
  f.CharSet = 1;
  f.OutPrecision = 0;
  f.ClipPrecision = 0;
  f.Quality = 0;
  f.PitchAndFamily = 0;
}

void SelectDrawFont(DrawContext &ctx, std::int16_t orientation, std::string_view fontName,
                    float fontSize, bool bold, bool italic, bool strikethru, bool underline) {
  // One bracket at a time: a forgotten restore must not leave its font behind.
  if (ctx.CreatedFontHandle != 0) RestoreDrawFont(ctx);

  copyFaceName(ctx, fontName);
  if (ctx.printer)
    ctx.printer->setBaseFont(ctx.faceNameCache.name, fontSize, bold, italic, strikethru, underline);

  const std::int32_t e = DrawFontEscapement(ctx, orientation);
  if (ctx.OutputDevice == DevicePrinter && ctx.PrintMode == 2) ctx.TextAngle = float(e) / 10;

  LogFontRecord &f = ctx.TextLogFont;
  f.Escapement = e;
  // A size beyond any real font is held to a height the record can carry.
  const double height = std::nearbyint(double(fontSize) * 20 / twipsPerPixelY(ctx));
  f.Height = std::isfinite(height) ? std::int32_t(std::clamp(height, -1.0e6, 1.0e6)) : 0;
  f.Width = std::int32_t(std::nearbyint(f.Height * 0.5));
  f.Weight = bold ? 700 : 400;
  f.Italic = italic ? 1 : 0;
  f.StrikeOut = strikethru ? 1 : 0;
  f.Underline = underline ? 1 : 0;

  Surface *dc = ctx.OutputDevice == DevicePrinter ? ctx.printer : ctx.screen;
  if (!dc) return; // no device: the text falls back to the current font
  const LabelFont *before = dc->labelFont();
  ctx.HasPreviousFont = before != nullptr;
  if (before) ctx.PreviousFont = *before;
  dc->selectLabelFont(SelectedLabelFont(ctx));
  ctx.FontSurface = dc;
  if (++ctx.FontSerial <= 0) ctx.FontSerial = 1;
  ctx.CreatedFontHandle = ctx.FontSerial;
}

void RestoreDrawFont(DrawContext &ctx) {
  if (ctx.CreatedFontHandle != 0 && ctx.FontSurface) {
    if (ctx.HasPreviousFont)
      ctx.FontSurface->selectLabelFont(ctx.PreviousFont);
    else
      ctx.FontSurface->clearLabelFont();
  }
  ctx.CreatedFontHandle = 0;
  ctx.FontSurface = nullptr;
  ctx.HasPreviousFont = false;
}

} // namespace qora::engine
