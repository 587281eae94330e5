#pragma once
// User numbers of a built frame's nodes, beams, trusses and walls after the
// frame's numbering scheme. Only the numbers change: member ends, wall
// corners and results keep referring to positions in the tables.
#include "tools/gen/frame_gen.h"

namespace qora::gen {

// Numbers every item of `frame` (whose topology is built) after
// frame.shape.numbering. Fails when a numbering by floor would pass 99999.
GenResult numberFrame(Frame &frame);

// The scheme a command-line name stands for ("level", "sequential",
// "floor", "gaps"); false for any other name.
bool numberingNamed(const std::string &name, Numbering &out);

} // namespace qora::gen
