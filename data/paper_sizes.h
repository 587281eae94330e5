#pragma once
// Plotter paper sizes: the codes stored under "PlotterPaperSize" and their
// index (also the position in the plotter paper list of the paper dialog).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/drawing_settings.h"

namespace qora::platform {
class SettingsStore;
}

namespace qora::data {

inline constexpr std::array<std::string_view, 11> PaperSizeCodes{
    "A0", "A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5", "Free"};
inline constexpr std::int16_t FreePaperSizeIndex = 10;

// Index of a stored code (exact comparison), 0 when it names no size.
std::int16_t PaperSizeIndexFromCode(std::string_view code);
// Code of an index; an index outside 0 to 10 gives the empty string.
std::string PaperSizeCode(std::int16_t index);

// Reads "PlotterPaperSize" (default "A2") and returns its index.
std::int16_t ReadPaperSize(const platform::SettingsStore &store);

// Mode 1 saves `settings.PlotterPaperSizeIndex` under "PlotterPaperSize" and
// returns 0; any other mode reads the key (default "A2") and returns its index.
std::int16_t ReadOrSavePaperSize(platform::SettingsStore &store, const DrawingSettings &settings,
                                 int mode);

} // namespace qora::data
