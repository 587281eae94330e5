#pragma once
// Label text of a value with the chosen number of decimals.
#include <cstdint>
#include <string>

namespace qora::engine {

// decimals -1: a whole number; 0: a whole number followed by "."; 1 to 6:
// that many decimals. Above 6 is lowered to 6 (in the caller's variable too);
// below -1 leaves `text` as it was.
void FormatFixedDecimals(float value, std::string &text, std::int16_t &decimals);

// The same as a function result; `fallback` for decimals below -1.
std::string FormatFixedDecimals(float value, int decimals, const std::string &fallback = {});

} // namespace qora::engine
