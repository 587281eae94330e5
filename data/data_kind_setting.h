#pragma once
// The data kind to draw, named by the package's other programs in the
// settings store ("Calcurate Condition", "DrawingType").
#include <string_view>

#include "data/data_kind.h"

namespace qora::platform {
class SettingsStore;
}

namespace qora::data {

// "3DInput" 1, "3DResult" 4, "3DEResult" 6, "MInput" 11, "MResult" 14,
// compared exactly (letter case included); anything else gives Unknown.
DataKind DataKindFromDrawingType(std::string_view text);

// Reads "DrawingType" (a missing key reads as the empty string). Unknown
// means the program cannot run: start-up ends it without a message.
DataKind ReadDrawingType(const platform::SettingsStore &store);

} // namespace qora::data
