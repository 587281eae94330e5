#pragma once
// The axial-force layer in its two forms: a band offset sideways from each
// chosen member whose ordinate is the scaled axial force, or double-headed
// arrows beside the member.
namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// The band form (the arrow setting off).
void DrawAxialForceDiagram(engine::Session &s);
// The arrow form (the arrow setting on).
void DrawAxialForceArrows(engine::Session &s);

} // namespace qora::diagrams
