#pragma once
// The Windows faces that the package's settings name, and the installed
// Japanese faces (Debian's IPA fonts) that stand in for them here.
#include <array>
#include <string_view>

namespace qora::platform {

struct FontSubstitute {
  std::string_view face;      // as the settings hold it
  std::string_view installed; // the face that draws it
};

inline constexpr std::array<FontSubstitute, 9> FontSubstitutes{{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},
}};

// The face that draws text for faces this table does not know.
inline constexpr std::string_view FallbackJapaneseFace = "IPAGothic";

} // namespace qora::platform
