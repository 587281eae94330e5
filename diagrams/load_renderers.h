#pragma once
// The five load layers of the 3D input kind, drawn on the current window's
// picture or, while printing, on the printer (never into DXF): nodal loads
// and forced displacements as axis arrows and moment symbols at the nodes,
// CMQ marks and member-load labels on the beams, and temperature circles.
#include <array>
#include <cstdint>
#include <string>

namespace qora::engine {
struct Session;
struct DrawContext;
} // namespace qora::engine

namespace qora::diagrams {

// The projected global axes of the current window: the drawing length of
// each axis arrow (root-sum-square `size`, foreshortened in proportion) and
// its direction in radians from the drawing's X axis (index 0 X, 1 Y, 2 Z).
void ProjectGlobalAxes(const engine::Session &s, float size, std::array<float, 3> &lengths,
                       std::array<float, 3> &angles);

// Direction of the current text baseline, above -pi/2 and at most pi/2.
float GetMemberScreenAngle(const engine::DrawContext &ctx);

// The ticked direction names joined, "Ｘ，Ｙ，θｚ"; empty when none is ticked.
std::string DirectionLegend(const std::array<std::int16_t, 6> &directions);

// The three-character member-load label: type, "-", the direction letter.
std::string MemberLoadLabel(std::int32_t loadType, std::int32_t direction);

void DrawNodalLoads(engine::Session &s);
void DrawForcedDisplacements(engine::Session &s);
void DrawCmqMarks(engine::Session &s);
void DrawMemberLoads(engine::Session &s);
void DrawTemperatureLoads(engine::Session &s);

} // namespace qora::diagrams
