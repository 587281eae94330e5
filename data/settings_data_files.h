#pragma once
// Sections "Data File" and "Calcurate Condition" of the settings block.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/data_kind.h"
#include "data/drawing_settings.h"
#include "platform/variant.h"

namespace qora::platform {
class SettingsStore;
}

namespace qora::data {

// "MONO" 1, "2D" 2, "3D1" 3, "3D2" 4, "G" 5 (exact); anything else 0.
std::int16_t SectionDesignTypeFromText(std::string_view text);
// Codes 1 to 5 to their text, any other code to the empty string.
std::string SectionDesignTypeText(std::int16_t code);
// "yes" -> "  1", "no" -> "  0", anything else -> three blanks.
std::string VintarApplicationFromText(std::string_view text);
// "  1" -> "yes", "  0" -> "no", anything else -> "".
std::string VintarApplicationText(std::string_view value);

void LoadDataFileSections(const platform::SettingsStore &store, Variant variant, DataKind kind,
                          std::string_view programFolder, DrawingSettings &settings);
void SaveDataFileSections(platform::SettingsStore &store, Variant variant, DataKind kind,
                          DrawingSettings &settings);

} // namespace qora::data
