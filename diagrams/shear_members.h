#pragma once
// The member walk both shear renderers share: which elements and which of
// their two shear directions are drawn, and the values of a direction.
#include <cstdint>
#include <vector>

#include "diagrams/curve_geometry.h"
#include "diagrams/curve_render.h"

namespace qora::diagrams {

// Stored positions of one shear direction.
struct ShearColumns {
  int endI, endJ; // values of the end forces
  int start, end; // columns of a station's start and end value
};
inline constexpr ShearColumns ShearDirection[3] = {{0, 0, 0, 0}, {2, 7, 2, 7}, {3, 8, 3, 8}};

// Set-up of a shear pass.
struct ShearPass {
  const engine::ValueOutputOptions *record = nullptr;
  float scale = 0;
  engine::Colour colour = 0;
  std::int16_t decimals = 0;
  // Where the values go (the settings' shear label options).
  bool automatic = false, posEnd = false, posCentre = false, posSpot = false, parallel = false;
};
// Marks the lists (unless the set is automatic), scale, colour, decimals and
// the label options.
ShearPass PrepareShearPass(engine::Session &s);

// One element and the directions to visit: 1, 2 or 3 (both); 0 skips it.
struct ShearElement {
  int directions = 0;
  Vec3 axis1{}, axis2{};
};
ShearElement ShearElementDirections(engine::Session &s, int element, std::int16_t code,
                                    std::int16_t listMode, int beams, int trussEnd);

// The end values of one direction of an element (|v| below 1e-6 as 0) and
// its ends, their projected coordinates below 0.001 in size as 0.
struct ShearDirectionEnds {
  float Qi = 0, Qj = 0;
  MemberEnds ends;
};
// False when the element's ends are not known.
bool ProjectShearDirection(const engine::Session &s, int element, const ShearColumns &col,
                           const data::MemberStressEntry &entry, ShearDirectionEnds &out);

// Visits the shear directions to draw of each element of the window, in
// order: `draw(element, direction, entry, el)` returns false to leave the
// rest of that element.
template <class Draw>
void ForEachShearDirection(engine::Session &s, const std::vector<std::int16_t> &codes,
                           std::int16_t listMode, Draw &&draw) {
  const engine::ModelCounts c = engine::SafeCounts(s.data.model);
  const int trussEnd = c.beams + c.trusses, total = trussEnd + c.walls;
  for (int e = 1; e <= total; ++e) {
    const ShearElement el =
        ShearElementDirections(s, e, codes[std::size_t(e)], listMode, c.beams, trussEnd);
    if (el.directions == 0) continue;
    const data::MemberStressEntry *entry = WindowStressEntry(s, e);
    if (!entry) continue;
    for (int n = 1; n <= 2; ++n) {
      if (n == 1 && !(el.directions == 1 || el.directions == 3)) continue;
      if (n == 2 && !(el.directions == 2 || el.directions == 3)) continue;
      if (!draw(e, n, *entry, el)) break;
    }
  }
}

// |v| below 1e-6 counts as 0.
inline float ShearZeroed(float v) {
  return v > -0.000001f && v < 0.000001f ? 0.0f : v;
}
// Projected coordinates below 0.001 in size count as 0.
inline float ShearCoordinate(float v) {
  return v > -0.001f && v < 0.001f ? 0.0f : v;
}

} // namespace qora::diagrams
