#pragma once
// The global axes symbol (three labelled arrows in the lower left corner)
// and the local y and z axes of the listed beams. Screen and printer only.
#include <array>

#include "engine/session.h"

namespace qora::engine {

void DrawGlobalAxes(Session &s);
void DrawMemberLocalAxes(Session &s);

// Columns: local x, y and z of a beam in model coordinates.
using MemberAxisMatrix = std::array<std::array<float, 3>, 3>;

// Fills the local axes of beam `beam` (table position). False when the beam
// has no length or its orientation leaves no local z axis; the matrix is then
// not usable.
bool ComputeMemberLocalAxes(const data::ModelTables &m, int beam, MemberAxisMatrix &matrix);

// Angle of a projected direction as the axes layers take it: straight up or
// down within `threshold` of the vertical, otherwise the arc tangent turned
// by pi for a direction to the left.
float AxisArrowAngle(float dx, float dy, float threshold, bool snapHorizontal);

} // namespace qora::engine
