#pragma once
// The member marks of the stress diagrams: the members named in the
// window's diagram lists get their draw code raised (tens digit 1, 2 or 3).
namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Marks kinds of the stress renderers.
enum StressMarkKind : int { MomentMarks = 1, ShearMarks = 2, AxialMarks = 3 };

// Marks the current window's members for the moment, shear or axial lists.
void MarkStressDiagramMembers(engine::Session &s, int kind);

} // namespace qora::diagrams
