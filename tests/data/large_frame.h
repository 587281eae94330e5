#pragma once
// Large frames for the node-count tests, kept small in everything else.
#include "fixture.h"

namespace qora::data::test {

// `floors` floors of `perFloor` nodes in a line along x (1 m apart, 3 m a
// floor), numbered by floor: 101, 102, ... then 201, ...; columns and
// girders of one section, the ground floor fixed; one static case.
MiniFrame floorFrame(int floors, int perFloor);

// `count` free nodes numbered 1 to count, no members, no case.
MiniFrame nodeCloud(int count);

} // namespace qora::data::test
