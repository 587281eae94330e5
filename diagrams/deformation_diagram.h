#pragma once
// The deformation layer: every drawn member in its displaced (or mode-shape)
// position, and for a static result the displacement values of the chosen
// nodes beside their displaced points.
namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Draws the Deformation layer of the current window on the current device.
void DrawDeformation(engine::Session &s);

} // namespace qora::diagrams
