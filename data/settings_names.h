#pragma once
// Application and section names of the settings store. Other programs of the
// package read and write the same entries, so the spelling is fixed.
#include <string_view>

namespace qora::data {

inline constexpr std::string_view SettingsApplication = "QoraWinVer5.0";
inline constexpr std::string_view DataFileSection = "Data File";
inline constexpr std::string_view CalculationSection = "Calcurate Condition";
inline constexpr std::string_view DrawingParameterSection = "3DDrawingParameter";

} // namespace qora::data
