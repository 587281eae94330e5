#pragma once
// What the load renderers share: the window's rows and the device, the range
// flags of a load layer and the per-window records they read.
#include <cstdint>
#include <vector>

#include "engine/layer_common.h"
#include "engine/session.h"

namespace qora::diagrams {

// Pi as the drawing code has always taken it.
inline constexpr float LoadPi = 3.14159f;

// The device and window a load layer draws on; `ok` false when there is
// nothing to draw on (DXF, no surface, no window rows).
struct LoadLayerDevice {
  bool ok = false;
  std::int16_t device = 0;
  engine::Surface *surface = nullptr;
  engine::WindowRows rows;
};
LoadLayerDevice PrepareLoadLayerDevice(engine::Session &s);

// Flags of the layer's from/to range in the window's scratch row (1 .. the
// count of the kind). False when the range names an item the model does not
// have; the layer then draws nothing.
bool ExpandLoadRange(engine::Session &s, const LoadLayerDevice &d, int kind, std::int32_t from,
                     std::int32_t to);

// Entry `entry` of the window's decimals record (1 when the window has none).
std::int16_t LoadDecimals(const engine::Session &s, int entry);

// The count of `kind` (0 nodal, 1 CMQ, 2 member) of the case the window
// chose for that kind, limited to what the window's cache row holds.
std::int32_t WindowCaseCount(const engine::Session &s, int kind, std::size_t rowEntries);

// Height and width of "0" in drawing units: on the printer divided by the
// print scale.
float DigitHeightUnits(const engine::Session &s, const LoadLayerDevice &d);
float DigitWidthUnits(const engine::Session &s, const LoadLayerDevice &d);

// The free-node rule of the node load layers: a loaded node with no member
// inside the range is listed while the node marks are on and it lies inside
// the drawing range box; a node is drawn when listed, on a drawn member, or
// when the model has no members, and its range flag is set.
bool NodeLoadVisible(engine::Session &s, const LoadLayerDevice &d, int nodeIndex);

// Node index of a user number, 0 when the model has no such node.
int LoadNodeIndex(const data::ModelTables &m, std::int32_t number);
// Beam index of a user number, 0 when the model has no such beam.
int LoadBeamIndex(const data::ModelTables &m, std::int32_t number);

} // namespace qora::diagrams
