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

// Escapement in tenths of a degree (-900 to 900) of a label font of
// `orientation`: 0 for horizontal labels, else the angle of the baseline
// `TextBaselineStart` to `TextBaselineEnd`, read so that no label is upside
// down.
std::int32_t DrawFontEscapement(const DrawContext &ctx, std::int16_t orientation);

// Sets the fixed fields of `TextLogFont`; once at start-up.
void InitLogFont(DrawContext &ctx);

// Gives the printer surface the font, fills `TextLogFont` (escapement from the
// baseline, height and width from the size) and selects it as the label font
// of the current surface. An open bracket is closed first.
void SelectDrawFont(DrawContext &ctx, std::int16_t orientation, std::string_view fontName,
                    float fontSize, bool bold, bool italic, bool strikethru, bool underline);

// Closes the bracket: the surface's previous label font is selected again.
void RestoreDrawFont(DrawContext &ctx);

// The label font a surface draws for `TextLogFont`, built in the context's
// `SelectedFont` (valid until the next call); a face name converted just
// before is not converted again.
const LabelFont &SelectedLabelFont(DrawContext &ctx);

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
