#pragma once
// The section-check ratio layer of the M result kind: the largest M and/or Q
// ratio of each beam at its midpoint, two decimals, in a look that tells the
// ratio against 1.0 and against the window's warning level; beams at or
// above the level are drawn over in that look.
#include <cstdint>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Ratios below this are not drawn (they would print as 0.00).
constexpr float SmallestDrawnRatio = 0.005f;

// Marks the beams of the current window's M list (which 0) or Q list (1):
// codes of 10 or more go back to code mod 10 first, then listed beams drawn
// in the window (code exactly 1) get code 11.
void MarkCheckRatioMembers(engine::Session &s, std::int16_t which);

// Layer renderer of CheckRatios for the current window, on the screen or the
// printer.
void DrawCheckRatios(engine::Session &s);

} // namespace qora::diagrams
