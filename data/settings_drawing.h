#pragma once
// Section "3DDrawingParameter" of the settings block: the display colours
// and fonts, the value-label options and the print and plotter parameters.
#include <array>
#include <string_view>

#include "data/data_kind.h"
#include "data/drawing_settings.h"
#include "platform/variant.h"

namespace qora::platform {
class SettingsStore;
}

namespace qora::data {

// The font every element starts with ("ＭＳ ゴシック").
inline constexpr std::string_view DefaultFontName = "ＭＳ ゴシック";

// Keys of the 18 value-label options, in the order of StressLabelOptions.
inline constexpr std::array<std::string_view, StressLabelOptionCount> StressLabelOptionKeys{
    "MomCharAutoDisp",    "MomCharPosiEnd",    "MomCharPosiCent",    "MomCharPosiSpot",
    "MomCharPosiMax",     "MomCharDirct",      "ShearCharAutoDisp",  "ShearCharPosiEnd",
    "ShearCharPosiCent",  "ShearCharPosiSpot", "ShearCharDirctPara", "ShearDrawArrow",
    "AxialCharAutoDisp",  "AxialCharPosiEnd",  "AxialCharPosiCent",  "AxialCharPosiSpot",
    "AxialCharDirctPara", "AxialDrawArrow"};

// Reads the section after the data-file sections. Also sets the derived
// BackgroundColor and the unstored FrameLineWidth and DeformationLineType.
void LoadDrawingParameters(const platform::SettingsStore &store, Variant variant, DataKind kind,
                           DrawingSettings &settings);
// Writes the same keys under the same data-kind conditions.
void SaveDrawingParameters(platform::SettingsStore &store, Variant variant, DataKind kind,
                           const DrawingSettings &settings);

} // namespace qora::data
