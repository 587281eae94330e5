#pragma once
// Label fonts: a logical-font record built from a face, a size and the
// label's baseline, selected on the current surface (the window's picture or,
// while printing, the printer) for one label at a time.
#include <cstdint>
#include <string_view>

#include "engine/draw_context.h"

namespace qora::engine {

// Orientation of a label font: along the x axis, or along the baseline
// (`TextBaselineStart` to `TextBaselineEnd`).
enum : std::int16_t { FontHorizontal = 1, FontAlongBaseline = 0 };

// Sets the fixed fields of `TextLogFont`; once at start-up.
void InitLogFont(DrawContext &ctx);

// Gives the printer surface the font, fills `TextLogFont` (escapement from the
// baseline, height and width from the size) and selects it as the label font
// of the current surface. An open bracket is closed first.
void SelectDrawFont(DrawContext &ctx, std::int16_t orientation, std::string_view fontName,
                    float fontSize, bool bold, bool italic, bool strikethru, bool underline);

// Closes the bracket: the surface's previous label font is selected again.
void RestoreDrawFont(DrawContext &ctx);

// The label font a surface draws for a logical-font record.
LabelFont labelFontFromLogFont(const LogFontRecord &f);

// SelectDrawFont for the lifetime of the guard, RestoreDrawFont at its end.
class DrawFontGuard {
public:
  DrawFontGuard(DrawContext &ctx, std::int16_t orientation, std::string_view fontName,
                float fontSize, bool bold, bool italic, bool strikethru, bool underline)
      : ctx_(ctx) {
    SelectDrawFont(ctx, orientation, fontName, fontSize, bold, italic, strikethru, underline);
  }
  ~DrawFontGuard() { RestoreDrawFont(ctx_); }
  DrawFontGuard(const DrawFontGuard &) = delete;
  DrawFontGuard &operator=(const DrawFontGuard &) = delete;

private:
  DrawContext &ctx_;
};

} // namespace qora::engine
