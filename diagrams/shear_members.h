#pragma once
// The member walk both shear renderers share: which elements and which of
// their two shear directions are drawn, and the values of a direction.
#include <cstdint>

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
};
// Marks the lists (unless the set is automatic), scale, colour and decimals.
ShearPass PrepareShearPass(engine::Session &s);

// One element and the directions to visit: 1, 2 or 3 (both); 0 skips it.
struct ShearElement {
  int directions = 0;
  Vec3 axis1{}, axis2{};
};
ShearElement ShearElementDirections(engine::Session &s, int element, std::int16_t code,
                                    std::int16_t listMode, int beams, int trussEnd);

// |v| below 1e-6 counts as 0.
inline float ShearZeroed(float v) {
  return v > -0.000001f && v < 0.000001f ? 0.0f : v;
}
// Projected coordinates below 0.001 in size count as 0.
inline float ShearCoordinate(float v) {
  return v > -0.001f && v < 0.001f ? 0.0f : v;
}

} // namespace qora::diagrams
