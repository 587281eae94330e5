#pragma once
// The 16 colour names of the settings store and their values.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::data {

struct ColorNameEntry {
  std::string_view name;
  std::int32_t value; // &H00BBGGRR, red in the low byte
};

// In the order in which the names are tested.
inline constexpr std::array<ColorNameEntry, 16> ColorNameTable{{
    {"White", 0xFFFFFF},
    {"Red", 0x0000FF},
    {"Blue", 0xFF0000},
    {"Yellow", 0x00FFFF},
    {"Green", 0x00FF00},
    {"Cyan", 0xFFFF00},
    {"Magenta", 0xFF00FF},
    {"Black", 0x000000},
    {"Brawn", 0x000080},
    {"DarkGreen", 0x008000},
    {"Olive", 0x008080},
    {"NavyBlue", 0x800000},
    {"DarkMagenta", 0x800080},
    {"BlueGreen", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
}};

// The value of the row whose name equals `name` exactly (letter case
// included), `missed` false; otherwise white (&HFFFFFF) with `missed` true.
std::int32_t ColorNameToRgb(std::string_view name, bool &missed);
// The name of the row whose value equals `rgb`, `missed` false; otherwise
// "White" with `missed` true.
std::string RgbToColorName(std::int32_t rgb, bool &missed);

} // namespace qora::data
