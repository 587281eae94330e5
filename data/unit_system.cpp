#include "data/unit_system.h"

namespace qora::data {

std::int16_t unitSystemFromDataUnitCode(std::int32_t code) {
  if (code == 0) return 0;
  if (code == 2 || code == 3 || (code >= 5 && code <= 11)) return static_cast<std::int16_t>(code);
  return 1;
}

} // namespace qora::data
