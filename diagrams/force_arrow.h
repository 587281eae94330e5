#pragma once
// One force arrow of the shear and axial arrow diagrams: a shaft of the
// scaled projected length centred on a drawing point, with its heads, and
// the value written at the centre.
#include <cstdint>
#include <string>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Arrow styles.
enum ArrowStyle : std::int16_t {
  SingleHead = 3, // one head at the higher end (the left end when level)
  DoubleHead = 4, // a head at each end, outward for a positive length
  ShearPair = 5,  // a half barb at each end, on opposite sides
};

// Arrow kinds: the label direction follows the axial or the shear setting.
enum ArrowKind : std::int16_t { AxialArrow = 1, ShearArrow = 2 };

// Draws the arrow centred on (x, y) with shaft angle `angle` (degrees) and
// length scale × length, in `colour`; writes value / 10^exponent with
// `decimals` (none below -1) at the centre in the given font, with the text
// alignment the caller set. `counter` is handed on and not used.
void DrawStressArrow(engine::Session &s, std::int16_t kind, float x, float y, float length,
                     float value, float scale, float angle, std::int16_t exponent,
                     std::int16_t decimals, std::int16_t style, std::uint32_t colour,
                     std::int32_t counter, const std::string &fontName, float fontSize, bool bold,
                     bool italic, bool strikethru, bool underline);

} // namespace qora::diagrams
