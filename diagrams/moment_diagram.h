#pragma once
// The bending-moment layer: per drawn beam and wall the moment curve of one
// or both bending directions, offset in the member's local plane, with the
// moment values at the ends, the centre, the intermediate points and the
// largest point value.
namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Draws the Moment layer of the current window on the current device.
void DrawMomentDiagram(engine::Session &s);

} // namespace qora::diagrams
