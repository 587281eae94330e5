#pragma once
// The shear-force layer in its two forms: a band along each marked member
// whose offset is the scaled shear force, or arrows across the member.
namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// The band form (the arrow setting off).
void DrawShearForceDiagram(engine::Session &s);
// The arrow form (the arrow setting on).
void DrawShearForceArrows(engine::Session &s);

} // namespace qora::diagrams
