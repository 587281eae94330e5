#pragma once
// The support-reaction layer: per node of the chosen range the reaction
// forces as arrows along the global axes, the moments as an arc with a head,
// the values in a column beside the node, and a legend of the directions.
#include <array>
#include <cstdint>
#include <string>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Draws the Reactions layer of the current window on the current device.
void DrawSupportReactions(engine::Session &s);

// The legend of the ticked directions (X, Y, Z, θx, θy, θz), e.g.
// "Ｘ，Ｚ，θｙ"; empty when none is ticked.
std::string ReactionLegend(const std::array<std::int16_t, 6> &directions);

} // namespace qora::diagrams
