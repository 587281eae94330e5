#pragma once
// Member geometry shared by the frame layers and the diagrams: the 3D end
// points of any element (a wall panel by its centre line) and the projected
// anchors of member labels, which differ between the two program variants.
#include <cstdint>

#include "data/model.h"

namespace qora::engine {

struct Session;

// Kinds of the anchor routines.
enum MemberKind : std::int16_t { BeamMember = 1, TrussMember = 2, WallMember = 3 };

// End points of global element `element`. False (outputs untouched) for a
// wall whose edges are too short or parallel, and for an element or node
// reference outside the tables.
bool GetMemberEndCoordinates(float &xi, float &yi, float &zi, float &xj, float &yj, float &zj,
                             int element, const data::ModelTables &m);

// Projected label points of table entry `index` of `kind` in the current
// window. For beams and trusses they also set TextBaselineStart/End to the
// projected ends. False, outputs untouched, for an unknown kind or index.
bool GetMemberMidPoint(Session &s, float &X, float &Y, int kind, int index);
bool GetMemberNumberPoint(Session &s, float &X, float &Y, int kind, int index);
bool GetSectionNamePoint(Session &s, float &X, float &Y, int kind, int index);

} // namespace qora::engine
