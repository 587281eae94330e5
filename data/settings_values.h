#pragma once
// Text <-> value conversions of the settings store. Numbers are read and
// written in the C locale whatever the user's locale is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qora::data {

// A finite single-precision number; surrounding blanks and a leading '+' are
// allowed, anything else left over makes the text unparsable.
std::optional<float> parseSettingNumber(std::string_view text);
// Shortest decimal text that reads back to the same value ("2.5", "41", "0").
std::string formatSettingNumber(float value);
// "True"/"False" in any letter case.
std::optional<bool> parseSettingTruth(std::string_view text);
// A number taken to the nearest 16-bit integer, a half to the even neighbour.
std::optional<std::int16_t> parseSettingRoundedInteger(std::string_view text);

} // namespace qora::data
