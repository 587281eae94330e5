#pragma once
// The plotter's stroke font: every character a few straight strokes on a
// 5-column by 10-row grid, drawn on the printer surface at a paper position
// (centimetres, Y down), size, angle and anchor.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/surface.h"

namespace qora::engine {

struct StrokeFont {
  // Glyph number (1 to 90, 0 none) per character code 32 to 127.
  std::array<std::int16_t, 96> StrokeCharMap{};
  // Per glyph: polyline count, then per polyline its point count and point
  // codes (row * 10 + column); zeros after the last polyline.
  std::array<std::array<std::int16_t, 18>, 90> StrokeGlyphTable{};
};

// The fixed texts the tables are built from: six map lines of 16 fields of
// 5 characters, 90 glyph lines of 18 fields of 3 characters.
extern const char *const StrokeCharMapText[6];
extern const char *const StrokeGlyphText[90];

// Parses the fixed texts into the tables.
void BuildStrokeFont(StrokeFont &font);

// Whether every character of `text` (UTF-8) is a blank or has a glyph. The
// glyphs cover ASCII only, so a Japanese text, or one with an ASCII sign the
// font leaves out, would lose characters on the paper.
bool StrokeFontDraws(const StrokeFont &font, std::string_view text);

// Draws `text` (UTF-8) as strokes on `printer`. (x, y) is the given point in
// paper centimetres, `alignCode` (1 to 11) the anchor of the text relative to
// it, `size` the height of a capital in centimetres and `angle` degrees
// counterclockwise as seen on the paper. Sets the surface's line style and
// width and leaves them so. Characters outside codes 32 to 127 or without a
// glyph draw nothing but still take their place.
void DrawStrokeText(Surface &printer, const StrokeFont &font, std::int16_t alignCode, float x,
                    float y, float size, float angle, std::string_view text, std::int16_t lineStyle,
                    Colour colour, std::int16_t lineWidth);

} // namespace qora::engine
