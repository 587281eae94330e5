#include "engine/view_dialog_range_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/view_dialog_common.h"

namespace qora::engine {

std::string RangeFieldLoadText(std::int32_t value) {
  return value == 0 ? std::string() : std::to_string(value);
}

RangeFieldCheck CheckRangeFieldText(std::string_view displayed, std::string_view acceptedText) {
  if (displayed == acceptedText) return {true, std::string(displayed)};
  if (displayed.empty()) return {true, std::string()};
  if (!IsNumericText(displayed)) return {false, {}};
  const double x = LeadingNumberValue(displayed);
  const double r = RoundHalfEven(x);
  // Any size, infinities included, is refused outside the bounds.
  if (!std::isfinite(r) || r < RangeFieldLowest || r > RangeFieldHighest) return {false, {}};
  if (x == 0) return {true, std::string()};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", x);
  return {true, buf};
}

std::int32_t RangeFieldValue(std::string_view displayed) {
  const double r = RoundHalfEven(LeadingNumberValue(displayed));
  if (!std::isfinite(r)) return r > 0 ? RangeFieldHighest : RangeFieldLowest;
  return std::int32_t(std::clamp(r, double(RangeFieldLowest), double(RangeFieldHighest)));
}

} // namespace qora::engine
