#pragma once
// Support-condition codes: at every supported node of the drawn frame, the
// characters of its fixity code for the degrees of freedom the window shows.
#include <array>
#include <cstdint>
#include <string>

#include "engine/session.h"

namespace qora::engine {

void DrawSupportConditions(Session &s);

// The shown part of a six-character fixity code and how many of its shown
// characters are fixed (neither "0" nor a blank).
std::string ShownSupportCode(const std::string &code, const std::array<std::int16_t, 6> &dofShown,
                             int &fixedCount);

} // namespace qora::engine
