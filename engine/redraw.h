#pragma once
// Redraw of a window layer by layer: the view is recomputed when dirty, the
// kept layers are repainted when something drawn changed, and newly asked
// layers are drawn over the picture. One dispatcher in a fixed layer order
// serves the screen, the printer and the DXF export.
#include <cstdint>

namespace qora::engine {

struct Session;

// Passes of the dispatcher.
constexpr std::int16_t PassNew = 1;
constexpr std::int16_t PassKept = 100;

// Brings the picture of CurrentWindow up to date.
void RefreshView(Session &s);
// Draws every layer of CurrentWindow whose word equals `pass` (1 or 100),
// marks it kept, then sets the window caption and draws the caption block.
void DrawWindowLayers(Session &s, std::int16_t pass);
// Back to the bare frame: picture cleared, layers off but the frame (to be
// drawn) and the node marks (as they were), caption lines removed.
void ClearViewLayers(Session &s);

// Layer switches of the option dialogs (no redraw).
void EnableSupportConditionLayer(Session &s);
void EnableSectionNameLayer(Session &s);
void EnableMemberEndLayer(Session &s);
void EnableMemberAxesLayer(Session &s);
// The global-axes switch redraws itself.
void EnableGlobalAxesLayer(Session &s);

// Asks for a layer again: a word already kept sets RepaintNeeded first.
void RequestLayer(Session &s, std::int16_t &word);

} // namespace qora::engine
