#pragma once
// The unit system of captions and print scales, derived from the data set's
// unit code at every model load.
#include <cstdint>

namespace qora::data {

// 0 gives 0; 2, 3 and 5 to 11 give themselves; 1, 4 and anything outside 0
// to 11 give 1.
std::int16_t unitSystemFromDataUnitCode(std::int32_t dataUnitCode);

} // namespace qora::data
