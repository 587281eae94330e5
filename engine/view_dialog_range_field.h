#pragma once
// The from/to number fields of the range dialogs: what a field shows for a
// stored number, the check when the focus leaves it, and the number it gives
// on OK. A field keeps two texts: the one displayed and the one it accepted
// last; 0 is never displayed.
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::engine {

constexpr int RangeFieldMaxLength = 5;
constexpr std::int32_t RangeFieldLowest = -99999;
constexpr std::int32_t RangeFieldHighest = 99999;

// The text a stored number is loaded as ("" for 0).
std::string RangeFieldLoadText(std::int32_t value);

struct RangeFieldCheck {
  bool accepted = true;
  // When accepted: the text that becomes both the displayed and the accepted
  // text. When refused: the texts stay as they are.
  std::string text;
};

// The check when the focus leaves a field: an unchanged text passes as it
// is; an empty one is accepted as blank; a text that is not a number, or
// whose rounded value lies outside -99999..99999, is refused; any other is
// accepted in its shortest form ("007" -> "7", "0" -> "").
RangeFieldCheck CheckRangeFieldText(std::string_view displayed, std::string_view acceptedText);

// The number a field gives on OK: its leading number rounded (halves to
// even); empty text 0. Kept within -99999..99999.
std::int32_t RangeFieldValue(std::string_view displayed);

} // namespace qora::engine
