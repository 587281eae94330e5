#pragma once
// The members layer: beams and trusses as lines, wall elements as a double
// centre line with their two end edges, and a circle at each node listed for
// the frame view; on the screen, the printer or as DXF entities. The DXF
// title is written right after it.
#include "engine/session.h"

namespace qora::engine {

void DrawFrameMembers(Session &s);
void WriteDxfTitle(Session &s);

// Offset of each of a wall's two centre lines from the projected centre line
// on `device`, in that device's units (paper centimetres on the printer and
// for DXF).
float MeasureWallHalfWidth(Session &s, std::int16_t device);

} // namespace qora::engine
