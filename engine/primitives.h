#pragma once
// The device primitives every renderer draws through: a circle, a moment
// symbol, a clipped line, a labelled arrow and a text. Points are drawing
// coordinates (Y up); on the screen they are used as they are, on the
// printer each primitive maps them to paper centimetres itself. Device 0 is
// the current window's screen surface, 1 the printer, any other draws
// nothing.
#include <cstdint>
#include <string_view>

#include "engine/draw_context.h"

namespace qora::engine {

// Full circle centred on (x, y); on the printer the radius is taken as paper
// centimetres as it is. Skipped when the centre is not visible.
void DrawPointCircle(const DrawContext &ctx, std::int16_t device, float x, float y, float radius,
                     Colour colour);

// Arc from arcStart to arcEnd (radians) and, with arrowOn = 1, an arrowhead
// on the circle 45 degrees below its rightmost point. On the printer the
// radius is scaled to paper. Skipped when the centre is not visible.
void DrawMomentCircle(const DrawContext &ctx, std::int16_t device, float x, float y, float radius,
                      float arcStart, float arcEnd, std::int16_t arrowOn, Colour colour);

// The part of the segment inside the screen surface's scale rectangle or the
// printable area of the page.
void DrawClippedLine(const DrawContext &ctx, std::int16_t device, float x1, float y1, float x2,
                     float y2, Colour colour);

// Clips the segment to the box in place; returns true (and leaves the ends as
// they were) when the segment lies outside.
bool ClipLineToRect(float &x1, float &y1, float &x2, float &y2, float xmin, float xmax, float ymin,
                    float ymax);

// Arrow from (x, y) along `angle` (radians) with a two-stroke head and, with
// labelOn = 1, `text` beyond its tip in the device's own font. With adjust
// not 0 its points pass through AdjustDrawPoint.
void DrawLabelledArrow(DrawContext &ctx, std::int16_t device, float length, float headLength,
                       float x, float y, float angle, std::int16_t labelOn, Colour colour,
                       std::string_view text, std::int16_t adjust);

// Text at a drawing point, placed by the device's text alignment in the label
// font selected on it; on the printer in plotter mode as stroke text when the
// stroke font can draw it.
void DrawTextAt(DrawContext &ctx, std::int16_t device, std::string_view text, float x, float y);

// Whether a text printed now goes out as strokes: in plotter mode, when the
// stroke font has every character of it. Any other text is printed in the
// printer's font, as in printer mode, so that nothing of it is lost.
bool PrintsAsStrokes(const DrawContext &ctx, std::string_view text);

// Hook every drawn point passes through; leaves the point unchanged.
inline void AdjustDrawPoint(float &x, float &y) {}

// The printer mapping of a drawing point to paper centimetres.
void MapToPaper(const DrawContext &ctx, float x, float y, float &X, float &Y);
// Whether a point passes the visibility test of `device`.
bool PointVisible(const DrawContext &ctx, std::int16_t device, float x, float y);

} // namespace qora::engine
