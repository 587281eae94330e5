#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/draw_font.h"
#include "engine/recording_surface.h"

using namespace qora::engine;

namespace {

struct DrawFontFixture : ::testing::Test {
  RecordingSurface screen{800, 600, 15};
  RecordingSurface printer{4000, 6000, 1.2};
  DrawContext ctx;
  DrawFontFixture() {
    ctx.screen = &screen;
    ctx.printer = &printer;
    InitLogFont(ctx);
  }
  void select(std::int16_t orientation, const char *name = "ＭＳ ゴシック", float size = 9,
              bool bold = false) {
    SelectDrawFont(ctx, orientation, name, size, bold, false, false, false);
  }
};

} // namespace

TEST_F(DrawFontFixture, EscapementFollowsTheBaseline) {
  // The last three: a baseline whose ends overflowed (an arrow of a force near
  // the top of the float range) has no direction and is written level.
  constexpr float Inf = std::numeric_limits<float>::infinity();
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float sx, sy, ex, ey;
    int escapement;
  } cases[] = {
      {0, 0, 1, 1, 450},         {0, 0, -1, 1, -450}, {0, 0, 0, 5, 900}, {0, 0, 5, 0, 0},
      {0, 0, 0.000005f, 3, 900}, {2, 2, 2, 2, 900},   {1, 1, 0, 0, 450}, {0, 0, 3, 0.000005f, 0},
      {0, 0, 2, 1, 266},         {0, 0, -2, -1, 266}, {5, 5, 5, 1, 900}, {0, 0, Inf, Inf, 0},
      {Inf, 1, Inf, 2, 0},       {0, 0, NaN, 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey);
    ctx.TextBaselineStart = {c.sx, c.sy};
    ctx.TextBaselineEnd = {c.ex, c.ey};
    select(FontAlongBaseline);
    EXPECT_EQ(ctx.TextLogFont.Escapement, c.escapement);
    EXPECT_EQ(screen.labelFont()->escapement, c.escapement);
    RestoreDrawFont(ctx);
    select(FontHorizontal);
    EXPECT_EQ(ctx.TextLogFont.Escapement, 0);
    RestoreDrawFont(ctx);
  }
}

TEST_F(DrawFontFixture, HeightWidthAndWeightFromSizeAndDevice) {
  struct Case {
    float size;
    bool bold;
    std::int16_t device;
    int height, width, weight;
  } cases[] = {
      {9, false, DeviceScreen, 12, 6, 400},
      {10, true, DeviceScreen, 13, 6, 700}, // 6.5 goes to the even neighbour
      {6.75f, false, DeviceScreen, 9, 4, 400},
      {9, false, DevicePrinter, 150, 75, 400},
      {10, false, DeviceDxf, 13, 6, 400}, // DXF measures on the screen
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " pt on device " << c.device);
    ctx.OutputDevice = c.device;
    select(FontHorizontal, "ＭＳ ゴシック", c.size, c.bold);
    EXPECT_EQ(ctx.TextLogFont.Height, c.height);
    EXPECT_EQ(ctx.TextLogFont.Width, c.width);
    EXPECT_EQ(ctx.TextLogFont.Weight, c.weight);
    EXPECT_EQ(ctx.TextLogFont.CharSet, 1);
    RestoreDrawFont(ctx);
  }
}

TEST_F(DrawFontFixture, FaceNameIsTerminatedAndKeepsTheTailBehindIt) {
  select(FontHorizontal, "Courier New Bold Extra");
  RestoreDrawFont(ctx);
  select(FontHorizontal, "ＭＳ 明朝");
  const auto &face = ctx.TextLogFont.FaceName;
  EXPECT_STREQ(face.data(), "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9"); // CP932
  EXPECT_EQ(face[10], 'w');                                          // the old name's tail is kept
  EXPECT_EQ(screen.labelFont()->faceName, "ＭＳ 明朝");
  RestoreDrawFont(ctx);

  // Longer than the field: cut on a character boundary, always terminated.
  select(FontHorizontal, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱ");
  EXPECT_EQ(std::strlen(face.data()), 32u);
  EXPECT_EQ(screen.labelFont()->faceName, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ");
  RestoreDrawFont(ctx);
}

TEST_F(DrawFontFixture, FaceNamesComeBackWholeWhateverCameBefore) {
  // A name met again after others, and the same name twice running.
  struct Case {
    const char *name;
    const char *bytes; // CP932
  } cases[] = {
      {"ＭＳ 明朝", "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9"},
      {"Arial", "Arial"},
      {"ＭＳ 明朝", "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9"},
      {"ＭＳ 明朝", "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9"},
      {"Courier New", "Courier New"},
      {"Arial", "Arial"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    select(FontHorizontal, c.name);
    EXPECT_STREQ(ctx.TextLogFont.FaceName.data(), c.bytes);
    EXPECT_EQ(screen.labelFont()->faceName, c.name);
    EXPECT_EQ(printer.baseFontName(), c.name);
    RestoreDrawFont(ctx);
  }
}

TEST_F(DrawFontFixture, PrinterGetsTheFontEvenWhenDrawingOnTheScreen) {
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ Ｐゴシック", 11, true, false, false, true);
  EXPECT_EQ(printer.baseFontName(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(printer.baseFontSize(), 11);
  EXPECT_EQ(printer.labelFont(), nullptr);
  ASSERT_NE(screen.labelFont(), nullptr);
  EXPECT_TRUE(screen.labelFont()->underline);
  RestoreDrawFont(ctx);
  EXPECT_EQ(screen.labelFont(), nullptr);
}

TEST_F(DrawFontFixture, PlotterPrintHandsTheAngleToTheStrokeFont) {
  ctx.TextBaselineStart = {0, 0};
  ctx.TextBaselineEnd = {1, 1};
  ctx.TextAngle = 7;
  select(FontAlongBaseline); // screen: angle untouched
  RestoreDrawFont(ctx);
  EXPECT_EQ(ctx.TextAngle, 7);
  ctx.OutputDevice = DevicePrinter;
  ctx.PrintMode = 2;
  select(FontAlongBaseline);
  EXPECT_EQ(ctx.TextAngle, 45);
  EXPECT_NE(printer.labelFont(), nullptr); // the platform font is still made
  RestoreDrawFont(ctx);
  EXPECT_EQ(printer.labelFont(), nullptr);
}

TEST_F(DrawFontFixture, BracketRestoresWhatWasSelectedBefore) {
  LabelFont outer;
  outer.faceName = "outer";
  outer.height = 20;
  screen.selectLabelFont(outer);
  {
    DrawFontGuard guard(ctx, FontHorizontal, "inner", 9, false, false, false, false);
    EXPECT_EQ(screen.labelFont()->faceName, "inner");
    EXPECT_NE(ctx.CreatedFontHandle, 0);
    // A second select closes the first bracket instead of nesting.
    select(FontHorizontal, "second");
    EXPECT_EQ(screen.labelFont()->faceName, "second");
  }
  ASSERT_NE(screen.labelFont(), nullptr);
  EXPECT_EQ(*screen.labelFont(), outer);
  EXPECT_EQ(ctx.CreatedFontHandle, 0);
  RestoreDrawFont(ctx); // nothing open: harmless
  EXPECT_EQ(*screen.labelFont(), outer);
}

TEST_F(DrawFontFixture, NoSurfaceMeansNoFontSelected) {
  ctx.screen = nullptr;
  select(FontHorizontal);
  EXPECT_EQ(ctx.CreatedFontHandle, 0);
  EXPECT_EQ(ctx.TextLogFont.Height, 12); // 15 twips per pixel assumed
  RestoreDrawFont(ctx);
}
