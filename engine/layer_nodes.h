#pragma once
// Node marks (a circle at the independent nodes, or at every node) and node
// numbers, on the screen, the printer or as DXF entities.
#include "engine/session.h"

namespace qora::engine {

void DrawNodeMarks(Session &s);
void DrawNodeNumbers(Session &s);

} // namespace qora::engine
