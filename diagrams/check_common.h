#pragma once
// Small pieces the check-ratio and calculation-group layers share: the beam
// a user number names exactly, and a beam's line redrawn in a colour.
#include <cstdint>

#include "engine/surface.h"

namespace qora::data {
struct ModelTables;
}
namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Beams the tables really hold (BeamCount clamped to BeamTable).
int BeamTableCount(const data::ModelTables &m);

// Index of the beam that carries `number`; 0 when no beam carries exactly
// that number (a number between two beams, 0 or below, 99999).
int ExactBeamIndex(const data::ModelTables &m, std::int32_t number);

// The line of beam `index` between its two projected end nodes, clipped, in
// `colour` on `device`; nothing for a beam with a node outside the table.
void DrawBeamLine(engine::Session &s, std::int16_t device, int index, engine::Colour colour);

} // namespace qora::diagrams
