#include "engine/stroke_font.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace qora::engine {

// clang-format off
const char *const StrokeCharMapText[6] = {
    "    0   53    0   52   51   39   50   55   44   45   46   48   40   47   41   38",
    "    1    2    3    4    5    6    7    8    9   10    0    0    0   37    0   54",
    "    0   11   12   13   14   15   16   17   18   19   20   21   22   23   24   25",
    "   26   27   28   29   30   31   32   33   34   35   36   42    0   43    0   49",
    "    0   57   58   59   60   61   62   63   64   65   66   67   68   69   70   71",
    "   72   73   74   75   76   77   78   79   80   81   82   42   53   43    0    0",
};
const char *const StrokeGlyphText[90] = {
    "  1  9 71 21 12 14 25 75 84 82 71  0  0  0  0  0  0  0", // 1
    "  2  3 22 13 83  2 82 84  0  0  0  0  0  0  0  0  0  0", // 2
    "  1  8 21 12 14 25 35 71 81 85  0  0  0  0  0  0  0  0", // 3
    "  1 13 21 12 14 25 35 44 42 44 55 75 84 82 71  0  0  0", // 4
    "  2  4 65 61 14 84  2 83 85  0  0  0  0  0  0  0  0  0", // 5
    "  1  9 15 11 41 44 55 75 84 82 71  0  0  0  0  0  0  0", // 6
    "  1 11 25 14 12 21 71 82 84 75 55 44 41  0  0  0  0  0", // 7
    "  1  6 21 11 15 25 72 82  0  0  0  0  0  0  0  0  0  0", // 8
    "  1 16 44 35 25 14 12 21 31 42 44 55 75 84 82 71 51 42", // 9
    "  1 12 45 54 52 41 21 12 14 25 75 84 82 71  0  0  0  0", // 10
    "  2  3 81 13 85  2 62 64  0  0  0  0  0  0  0  0  0  0", // 11
    "  2 11 11 14 25 35 44 41 44 55 75 84 81  2 11 81  0  0", // 12
    "  1  8 25 14 12 21 71 82 84 75  0  0  0  0  0  0  0  0", // 13
    "  2  6 11 14 25 75 84 81  2 11 81  0  0  0  0  0  0  0", // 14
    "  2  4 15 11 81 85  2 41 44  0  0  0  0  0  0  0  0  0", // 15
    "  2  3 15 11 81  2 41 44  0  0  0  0  0  0  0  0  0  0", // 16
    "  1 10 25 14 12 21 71 82 84 75 55 53  0  0  0  0  0  0", // 17
    "  3  2 11 81  2 15 85  2 41 45  0  0  0  0  0  0  0  0", // 18
    "  3  2 12 14  2 13 83  2 82 84  0  0  0  0  0  0  0  0", // 19
    "  1  5 14 74 83 82 71  0  0  0  0  0  0  0  0  0  0  0", // 20
    "  3  2 11 81  2 15 51  2 33 85  0  0  0  0  0  0  0  0", // 21
    "  1  3 11 81 85  0  0  0  0  0  0  0  0  0  0  0  0  0", // 22
    "  1  5 81 11 43 15 85  0  0  0  0  0  0  0  0  0  0  0", // 23
    "  1  4 81 11 85 15  0  0  0  0  0  0  0  0  0  0  0  0", // 24
    "  2  9 12 21 71 82 84 75 25 14 12  2 33 15  0  0  0  0", // 25
    "  1  7 81 11 14 25 35 44 41  0  0  0  0  0  0  0  0  0", // 26
    "  2  9 84 82 71 21 12 14 25 75 84  2 63 85  0  0  0  0", // 27
    "  2  7 81 11 14 25 35 44 41  2 43 85  0  0  0  0  0  0", // 28
    "  1 12 25 14 12 21 31 42 44 55 75 84 82 71  0  0  0  0", // 29
    "  2  2 11 15  2 13 83  0  0  0  0  0  0  0  0  0  0  0", // 30
    "  1  6 11 71 82 84 75 15  0  0  0  0  0  0  0  0  0  0", // 31
    "  1  3 11 83 15  0  0  0  0  0  0  0  0  0  0  0  0  0", // 32
    "  1  5 11 82 33 84 15  0  0  0  0  0  0  0  0  0  0  0", // 33
    "  2  2 11 85  2 15 81  0  0  0  0  0  0  0  0  0  0  0", // 34
    "  2  3 11 53 15  2 53 83  0  0  0  0  0  0  0  0  0  0", // 35
    "  1  4 11 15 81 85  0  0  0  0  0  0  0  0  0  0  0  0", // 36
    "  2  2 41 45  2 71 75  0  0  0  0  0  0  0  0  0  0  0", // 37
    "  1  2 15 81  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 38
    "  3  5 11 21 22 12 11  2 15 81  5 74 84 85 75 74  0  0", // 39
    "  1  6 73 72 62 63 73 82  0  0  0  0  0  0  0  0  0  0", // 40
    "  1  5 72 73 83 82 72  0  0  0  0  0  0  0  0  0  0  0", // 41
    "  1  9  5  4 13 33 42 53 73 84 85  0  0  0  0  0  0  0", // 42
    "  1  9  1  2 13 33 44 53 73 82 81  0  0  0  0  0  0  0", // 43
    "  1  6 13 22 41 51 72 83  0  0  0  0  0  0  0  0  0  0", // 44
    "  1  6 13 24 45 55 74 83  0  0  0  0  0  0  0  0  0  0", // 45
    "  3  2 31 75  2 71 35  2 33 73  0  0  0  0  0  0  0  0", // 46
    "  1  2 51 55  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 47
    "  2  2 51 55  2 33 73  0  0  0  0  0  0  0  0  0  0  0", // 48
    "  1  2 81 85  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 49
    "  1  9 85 32 22 13 24 61 72 74 65  0  0  0  0  0  0  0", // 50
    "  2  8 25 22 31 42 44 55 64 61  2 13 83  0  0  0  0  0", // 51
    "  4  2 31 35  2 51 55  2 22 62  2 24 64  0  0  0  0  0", // 52
    "  2  2 23 63  2 73 83  0  0  0  0  0  0  0  0  0  0  0", // 53
    "  2  8 21 12 14 25 35 44 43 63  4 73 84 82 73  0  0  0", // 54
    "  1  2 24 42  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 55
    "  2  2 13 31  2 15 33  0  0  0  0  0  0  0  0  0  0  0", // 56
    "  2  5 41 43 54 74 85  8 64 53 52 61 71 82 83 74  0  0", // 57
    "  2  2 11 81  8 51 42 43 54 74 83 82 71  0  0  0  0  0", // 58
    "  1  8 54 43 42 51 71 82 83 74  0  0  0  0  0  0  0  0", // 59
    "  2  2 14 84  8 54 43 42 51 71 82 83 74  0  0  0  0  0", // 60
    "  1 10 61 64 54 43 42 51 71 82 83 74  0  0  0  0  0  0", // 61
    "  2  3 14 23 83  2 42 44  0  0  0  0  0  0  0  0  0  0", // 62
    "  1 12 64 73 72 61 51 42 43 54 84 93 92 81  0  0  0  0", // 63
    "  2  2 11 81  5 51 42 43 54 84  0  0  0  0  0  0  0  0", // 64
    "  3  5 22 23 33 32 22  3 42 43 83  2 82 84  0  0  0  0", // 65
    "  2  5 22 23 33 32 22  5 42 43 83 92 91  0  0  0  0  0", // 66
    "  3  2 11 81  2 44 61  2 62 84  0  0  0  0  0  0  0  0", // 67
    "  2  3 12 13 83  2 82 84  0  0  0  0  0  0  0  0  0  0", // 68
    "  1 10 41 81 51 42 53 83 53 44 55 85  0  0  0  0  0  0", // 69
    "  1  7 41 81 51 42 43 54 84  0  0  0  0  0  0  0  0  0", // 70
    "  1  9 51 42 43 54 74 83 82 71 51  0  0  0  0  0  0  0", // 71
    "  2  2 41 91  8 51 42 43 54 64 73 72 61  0  0  0  0  0", // 72
    "  2  8 64 73 72 61 51 42 43 54  2 44 94  0  0  0  0  0", // 73
    "  2  2 41 81  3 61 43 54  0  0  0  0  0  0  0  0  0  0", // 74
    "  1 10 54 43 42 51 62 63 74 83 82 71  0  0  0  0  0  0", // 75
    "  2  4 32 72 83 74  2 41 44  0  0  0  0  0  0  0  0  0", // 76
    "  2  5 41 71 82 83 74  2 44 84  0  0  0  0  0  0  0  0", // 77
    "  1  3 41 83 45  0  0  0  0  0  0  0  0  0  0  0  0  0", // 78
    "  1  5 41 82 43 84 45  0  0  0  0  0  0  0  0  0  0  0", // 79
    "  2  2 41 84  2 44 81  0  0  0  0  0  0  0  0  0  0  0", // 80
    "  2  2 41 73  3 45 92 91  0  0  0  0  0  0  0  0  0  0", // 81
    "  1  4 41 44 81 84  0  0  0  0  0  0  0  0  0  0  0  0", // 82
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 83
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 84
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 85
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 86
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 87
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 88
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 89
    "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", // 90
};

// clang-format on

namespace {

// The number in a fixed-width field; blanks only read as 0.
std::int16_t fieldValue(const char *line, std::size_t pos, std::size_t width) {
  std::string field;
  for (std::size_t i = 0; i < width && line[pos + i] != '\0'; ++i)
    field += line[pos + i];
  return std::int16_t(std::atoi(field.c_str()));
}

// Next character of a UTF-8 text as its code point (a malformed byte counts
// as one character of its own).
char32_t nextChar(std::string_view text, std::size_t &i) {
  unsigned char b = static_cast<unsigned char>(text[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t c = b & (0x3F >> extra);
  for (; extra > 0 && i < text.size(); --extra) {
    unsigned char n = static_cast<unsigned char>(text[i]);
    if ((n & 0xC0) != 0x80) break;
    c = (c << 6) | (n & 0x3F);
    ++i;
  }
  return c;
}

bool anchoredBelow(std::int16_t code) {
  return code == 1 || code == 3 || code == 5 || code == 8 || code == 10;
}

} // namespace

bool StrokeFontDraws(const StrokeFont &font, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = nextChar(text, i);
    if (code == ' ') continue;
    const int g = code > 32 && code <= 127 ? font.StrokeCharMap[code - 32] : 0;
    if (g < 1 || g > 82) return false;
  }
  return true;
}

void BuildStrokeFont(StrokeFont &font) {
  for (int line = 0; line < 6; ++line)
    for (int k = 0; k < 16; ++k)
      font.StrokeCharMap[line * 16 + k] = fieldValue(StrokeCharMapText[line], k * 5, 5);
  for (int g = 0; g < 90; ++g)
    for (int k = 0; k < 18; ++k)
      font.StrokeGlyphTable[g][k] = fieldValue(StrokeGlyphText[g], k * 3, 3);
}

void DrawStrokeText(Surface &printer, const StrokeFont &font, std::int16_t alignCode, float x,
                    float y, float size, float angle, std::string_view text, std::int16_t lineStyle,
                    Colour colour, std::int16_t lineWidth) {
  printer.setLineStyle(static_cast<LineStyle>(lineStyle >= 0 && lineStyle <= 4 ? lineStyle : 0));
  printer.setLineWidth(lineWidth);

  const float w4 = size * 4 / 7;
  const float w2 = size * 2 / 7;
  const float theta = float(angle * 3.1415926 / 180);
  const float s = float(std::sin(theta));
  const float c = float(std::cos(theta));
  int n = 0;
  for (std::size_t i = 0; i < text.size();) {
    nextChar(text, i);
    ++n;
  }
  const float L = (n - 1) * w2 + n * w4;

  float X = x, Y = y;
  switch (alignCode) {
  case 1:
    break;
  case 2:
    Y = y + size;
    break;
  case 3:
    X = x - L;
    break;
  case 4:
    X = x - L, Y = y + size;
    break;
  case 5:
    X = x - L / 2;
    break;
  case 6:
    X = x - L / 2, Y = y + size;
    break;
  case 7:
    X = x + s * size, Y = y + c * size;
    break;
  case 8:
    X = x - L * c, Y = y + L * s;
    break;
  case 9:
    X = x - L * c + s * size, Y = y + L * s + c * size;
    break;
  case 10:
    X = x - 0.5f * L * c, Y = y + 0.5f * L * s;
    break;
  case 11:
    X = x - 0.5f * L * c + s * size, Y = y + 0.5f * L * s + c * size;
    break;
  default:
    break;
  }
  const int rowBase = anchoredBelow(alignCode) ? 9 : 7;

  for (std::size_t i = 0; i < text.size();) {
    char32_t code = nextChar(text, i);
    int g = code >= 32 && code <= 127 ? font.StrokeCharMap[code - 32] : 0;
    if (g >= 1 && g <= 82) {
      const auto &glyph = font.StrokeGlyphTable[g - 1];
      int k = 1;
      for (int p = 0; p < glyph[0] && k < 18; ++p) {
        int count = glyph[k++];
        float px = 0, py = 0;
        for (int q = 0; q < count && k < 18; ++q) {
          int pointCode = glyph[k++];
          int row = pointCode / 10;
          int column = pointCode - 10 * row;
          float dx = (column - 1) * w4 / 4;
          float dy = (rowBase - row) * size / 7;
          float nx = X + dx * c - dy * s;
          float ny = Y - dx * s - dy * c;
          if (q > 0) printer.line(px, py, nx, ny, colour);
          px = nx;
          py = ny;
        }
      }
    }
    X = X + (w4 + w2) * c;
    Y = Y - (w4 + w2) * s;
  }
}

} // namespace qora::engine
