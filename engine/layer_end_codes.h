#pragma once
// Member-end condition codes: for the listed beams, the i-end code at the
// i end and the j-end code at the j end, written along the member; on the
// screen, the printer or as DXF text.
#include <string_view>

#include "engine/session.h"

namespace qora::engine {

void DrawMemberEndConditions(Session &s);

// The first three characters of `code` at (x, y) on the current device.
void DrawMemberEndText(Session &s, float x, float y, std::string_view code);

// One DXF TEXT of an end code at model point (x, y, z): side 1 the text
// starts at the point, otherwise it ends there. The text holds one "1" per
// fixed character of the code's first three.
void WriteMemberEndDxfText(Session &s, float x, float y, float z, std::string_view code,
                           std::int16_t side);

} // namespace qora::engine
