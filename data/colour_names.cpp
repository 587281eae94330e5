#include "data/colour_names.h"

namespace qora::data {

std::int32_t ColorNameToRgb(std::string_view name, bool &missed) {
  for (const auto &row : ColorNameTable) {
    if (row.name == name) {
      missed = false;
      return row.value;
    }
  }
  missed = true;
  return 0xFFFFFF;
}

std::string RgbToColorName(std::int32_t rgb, bool &missed) {
  for (const auto &row : ColorNameTable) {
    if (row.value == rgb) {
      missed = false;
      return std::string(row.name);
    }
  }
  missed = true;
  return "White";
}

} // namespace qora::data
