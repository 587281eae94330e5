#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/recording_surface.h"
#include "engine/stroke_font.h"

using namespace qora::engine;
using Kind = RecordedCall::Kind;

namespace {

struct Stroke {
  double x1, y1, x2, y2;
};

struct StrokeFixture : ::testing::Test {
  StrokeFont font;
  RecordingSurface printer;
  StrokeFixture() { BuildStrokeFont(font); }

  std::vector<Stroke> draw(std::int16_t code, float x, float y, float size, float angle,
                           const char *text) {
    printer.clearCalls();
    DrawStrokeText(printer, font, code, x, y, size, angle, text, 0, rgb(1, 2, 3), 1);
    std::vector<Stroke> out;
    for (const auto &c : printer.calls()) {
      EXPECT_EQ(c.kind, Kind::Line);
      EXPECT_EQ(c.colour, rgb(1, 2, 3));
      out.push_back({c.x1, c.y1, c.x2, c.y2});
    }
    return out;
  }
};

void expectStrokes(const std::vector<Stroke> &got, const std::vector<Stroke> &want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "stroke " << i);
    EXPECT_NEAR(got[i].x1, want[i].x1, 1e-5);
    EXPECT_NEAR(got[i].y1, want[i].y1, 1e-5);
    EXPECT_NEAR(got[i].x2, want[i].x2, 1e-5);
    EXPECT_NEAR(got[i].y2, want[i].y2, 1e-5);
  }
}

std::vector<std::int16_t> glyph(const StrokeFont &f, int g) {
  const auto &row = f.StrokeGlyphTable[g - 1];
  return {row.begin(), row.end()};
}

} // namespace

TEST_F(StrokeFixture, CharacterMapNamesTheGlyphs) {
  auto map = [&](char c) { return font.StrokeCharMap[c - 32]; };
  EXPECT_EQ(map('0'), 1);
  EXPECT_EQ(map('9'), 10);
  EXPECT_EQ(map('A'), 11);
  EXPECT_EQ(map('Z'), 36);
  EXPECT_EQ(map('a'), 57);
  EXPECT_EQ(map('z'), 82);
  EXPECT_EQ(map('='), 37);
  EXPECT_EQ(map('/'), 38);
  EXPECT_EQ(map('['), 42);
  EXPECT_EQ(map('{'), 42);
  EXPECT_EQ(map('}'), 43);
  EXPECT_EQ(map('|'), 53);
  EXPECT_EQ(map('!'), 53);
  EXPECT_EQ(map('?'), 54);
  EXPECT_EQ(map('\''), 55);
  EXPECT_EQ(map('_'), 49);
  EXPECT_EQ(map('%'), 39);
  EXPECT_EQ(map(' '), 0);
  EXPECT_EQ(map(':'), 0);
  EXPECT_EQ(map('@'), 0);
  EXPECT_EQ(map('~'), 0);
  EXPECT_EQ(font.StrokeCharMap[127 - 32], 0);
}

TEST_F(StrokeFixture, GlyphTableHoldsThePolylines) {
  using V = std::vector<std::int16_t>;
  // "8": one polyline of sixteen points fills the row.
  EXPECT_EQ(glyph(font, 9),
            (V{1, 16, 44, 35, 25, 14, 12, 21, 31, 42, 44, 55, 75, 84, 82, 71, 51, 42}));
  // "O" with its inner stroke.
  EXPECT_EQ(glyph(font, 25), (V{2, 9, 12, 21, 71, 82, 84, 75, 25, 14, 12, 2, 33, 15, 0, 0, 0, 0}));
  // "%": three polylines.
  EXPECT_EQ(glyph(font, 39), (V{3, 5, 11, 21, 22, 12, 11, 2, 15, 81, 5, 74, 84, 85, 75, 74, 0, 0}));
  // "[": single-digit codes of row 0.
  EXPECT_EQ(glyph(font, 42), (V{1, 9, 5, 4, 13, 33, 42, 53, 73, 84, 85, 0, 0, 0, 0, 0, 0, 0}));
  // The unmapped glyph and "a".
  EXPECT_EQ(glyph(font, 56), (V{2, 2, 13, 31, 2, 15, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(glyph(font, 57),
            (V{2, 5, 41, 43, 54, 74, 85, 8, 64, 53, 52, 61, 71, 82, 83, 74, 0, 0}));
  EXPECT_EQ(glyph(font, 82), (V{1, 4, 41, 44, 81, 84, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  for (int g = 83; g <= 90; ++g)
    EXPECT_EQ(glyph(font, g), V(18, 0));
  // Every glyph's polylines fit its row.
  for (int g = 1; g <= 82; ++g) {
    auto v = glyph(font, g);
    std::size_t k = 1;
    for (int p = 0; p < v[0]; ++p)
      k += 1 + v[k];
    EXPECT_LE(k, 18u) << "glyph " << g;
    EXPECT_GT(v[0], 0) << "glyph " << g;
  }
}

TEST_F(StrokeFixture, CapitalAAnchoredBelowAndAbove) {
  expectStrokes(draw(1, 0, 0, 7, 0, "A"), {{0, -1, 2, -8}, {2, -8, 4, -1}, {1, -3, 3, -3}});
  expectStrokes(draw(2, 0, 0, 7, 0, "A"), {{0, 8, 2, 1}, {2, 1, 4, 8}, {1, 6, 3, 6}});
  EXPECT_EQ(printer.calls().back().lineStyle, LineStyle::Solid);
  EXPECT_EQ(printer.calls().back().lineWidth, 1);
}

TEST_F(StrokeFixture, EveryAnchorCodePlacesTheFirstPoint) {
  // "A" of size 7 (u = 1, L = 4) at (10, 20); its first point is row 8,
  // column 1.
  struct Case {
    std::int16_t code;
    float angle;
    double x, y;
  } cases[] = {
      {1, 0, 10, 19}, {2, 0, 10, 28},  {3, 0, 6, 19},   {4, 0, 6, 28},    {5, 0, 8, 19},
      {6, 0, 8, 28},  {7, 0, 10, 28},  {8, 0, 6, 19},   {9, 0, 6, 28},    {10, 0, 8, 19},
      {11, 0, 8, 28}, {0, 0, 10, 21},  {12, 0, 10, 21}, {1, 90, 9, 20},   {2, 90, 11, 27},
      {3, 90, 5, 20}, {4, 90, 7, 27},  {5, 90, 7, 20},  {6, 90, 9, 27},   {7, 90, 18, 20},
      {8, 90, 9, 24}, {9, 90, 18, 24}, {10, 90, 9, 22}, {11, 90, 18, 22},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " angle " << c.angle);
    auto s = draw(c.code, 10, 20, 7, c.angle, "A");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(s[0].x1, c.x, 1e-5);
    EXPECT_NEAR(s[0].y1, c.y, 1e-5);
  }
}

TEST_F(StrokeFixture, RightAnchorEndsTheTextAtThePoint) {
  auto s = draw(3, 20, 5, 7, 0, "AB");
  double right = -1e9;
  for (const auto &k : s)
    right = std::max({right, k.x1, k.x2});
  EXPECT_NEAR(right, 20, 1e-5);
  EXPECT_NEAR(s[0].x1, 10, 1e-5); // L = 2 * 4u + 2u
}

TEST_F(StrokeFixture, BlanksUnmappedAndDoubleByteCharactersOnlyAdvance) {
  for (const char *text : {"A A", "A:A", "AあA",
                           "A\x7f"
                           "A"}) {
    SCOPED_TRACE(text);
    auto s = draw(1, 0, 0, 7, 0, text);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[3].x1, 12, 1e-5); // third character: 2 * 6u
  }
}

TEST_F(StrokeFixture, TurnedTextRunsUpThePaper) {
  auto s = draw(1, 0, 0, 7, 90, "-A");
  // "-" at the start point: row 5 from column 1 to 5 becomes a vertical
  // stroke 4u long, going up the paper (Y decreasing).
  EXPECT_NEAR(s[0].x1, -4, 1e-5);
  EXPECT_NEAR(s[0].y1, 0, 1e-5);
  EXPECT_NEAR(s[0].y2, -4, 1e-5);
  // "A" starts 6u further up.
  EXPECT_NEAR(s[1].x1, -1, 1e-5);
  EXPECT_NEAR(s[1].y1, -6, 1e-5);
}
