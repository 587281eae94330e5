#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw_font.h"
#include "engine/primitives.h"
#include "engine/recording_surface.h"

using namespace qora::engine;
using Kind = RecordedCall::Kind;

namespace {

// A window showing 0..10 x 0..10 (Y up) and a printer page with the drawing
// origin at (2, 20) cm, half a centimetre per drawing unit.
struct PrimitivesFixture : ::testing::Test {
  RecordingSurface screen{100, 100, 15};
  RecordingSurface printer{4000, 6000, 1.2};
  DrawContext ctx;
  PrimitivesFixture() {
    screen.setUserScale({0, 10, 10, -10});
    printer.setUserScale({0, 0, 4000 * 1.2 / 567, 6000 * 1.2 / 567});
    ctx.screen = &screen;
    ctx.printer = &printer;
    ctx.VisibleRange = {0, 10, 0, 10};
    ctx.DigitWidth = {0.5f, 0.25f, 0, 0};
    ctx.PrintScale[1] = 0.5f;
    ctx.PrintOffsetX = 2;
    ctx.PrintOffsetY = 20;
    ctx.PrintAreaBox = {1, 28, 1, 19};
    InitLogFont(ctx);
  }
};

} // namespace

TEST_F(PrimitivesFixture, CircleOnlyWhenItsCentreIsVisible) {
  DrawPointCircle(ctx, DeviceScreen, 10, 5, 3, 0);      // on the bound
  DrawPointCircle(ctx, DeviceScreen, 10.001f, 5, 3, 0); // just outside
  DrawPointCircle(ctx, DeviceScreen, 5, -0.001f, 3, 0); // just below
  DrawPointCircle(ctx, DeviceScreen, 0, 0, 3, 0);       // corner
  DrawPointCircle(ctx, DeviceDxf, 5, 5, 3, 0);          // draws nothing
  auto circles = screen.callsOf(Kind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].x1, 10);
  EXPECT_EQ(circles[1].x1, 0);
  EXPECT_TRUE(printer.calls().empty());
}

TEST_F(PrimitivesFixture, PrinterCircleKeepsItsRadiusMomentCircleScalesIt) {
  DrawPointCircle(ctx, DevicePrinter, 4, 6, 0.3f, 0);
  DrawMomentCircle(ctx, DevicePrinter, 4, 6, 2, 0, 3.14159f, 0, 0);
  DrawPointCircle(ctx, DevicePrinter, 4, -1, 0.3f, 0); // paper Y 20.5: outside
  ASSERT_EQ(printer.calls().size(), 2u);
  const auto &c = printer.calls()[0];
  EXPECT_EQ(c.kind, Kind::Circle);
  EXPECT_FLOAT_EQ(float(c.x1), 4);
  EXPECT_FLOAT_EQ(float(c.y1), 17);
  EXPECT_FLOAT_EQ(float(c.radius), 0.3f);
  const auto &a = printer.calls()[1];
  EXPECT_EQ(a.kind, Kind::Arc);
  EXPECT_FLOAT_EQ(float(a.radius), 1.0f);
}

TEST_F(PrimitivesFixture, MomentArrowheadBarbsAreRadiusLongFromTheTip) {
  const float r = 2;
  DrawMomentCircle(ctx, DeviceScreen, 5, 5, r, 0.5f, 4.0f, 1, rgb(9, 9, 9));
  const auto &calls = screen.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::Arc);
  EXPECT_FLOAT_EQ(float(calls[0].start), 0.5f);
  EXPECT_FLOAT_EQ(float(calls[0].end), 4.0f);
  const double tipX = 5 + 0.7071072 * r, tipY = 5 - 0.7071063 * r;
  const double barbAngles[] = {3.6547163, 4.7019129};
  for (int i = 0; i < 2; ++i) {
    const auto &l = calls[1 + i];
    ASSERT_EQ(l.kind, Kind::Line);
    EXPECT_NEAR(l.x1, tipX, 1e-5);
    EXPECT_NEAR(l.y1, tipY, 1e-5);
    EXPECT_NEAR(l.x2, tipX - r * std::cos(barbAngles[i]), 1e-5);
    EXPECT_NEAR(l.y2, tipY - r * std::sin(barbAngles[i]), 1e-5);
    EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), r, 1e-5);
  }
  // The barbs leave the tip upwards and to the right.
  EXPECT_GT(calls[1].x2, calls[1].x1);
  EXPECT_GT(calls[2].y2, calls[2].y1);

  screen.clearCalls();
  DrawMomentCircle(ctx, DeviceScreen, 5, 5, r, 0.5f, 4.0f, 2, 0);  // no arrow
  DrawMomentCircle(ctx, DeviceScreen, 11, 5, r, 0.5f, 4.0f, 1, 0); // centre hidden
  ASSERT_EQ(screen.calls().size(), 1u);
  EXPECT_EQ(screen.calls()[0].kind, Kind::Arc);
}

TEST_F(PrimitivesFixture, LabelledArrowWithoutLabelDrawsThreeLines) {
  DrawLabelledArrow(ctx, DeviceScreen, 4, 1, 1, 1, 0, 0, rgb(0, 0, 255), "X", 1);
  const auto &calls = screen.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NEAR(calls[0].x1, 1, 1e-6);
  EXPECT_NEAR(calls[0].x2, 5, 1e-6); // tip
  EXPECT_NEAR(calls[0].y2, 1, 1e-6);
  // Head strokes 150 degrees either side of the shaft.
  EXPECT_NEAR(calls[1].x2, 5 - std::cos(0.5235983), 1e-5);
  EXPECT_NEAR(calls[1].y2, 1 + 0.5, 1e-5);
  EXPECT_NEAR(calls[2].y2, 1 - 0.5, 1e-5);
  for (const auto &c : calls)
    EXPECT_EQ(c.colour, rgb(0, 0, 255));
}

TEST_F(PrimitivesFixture, LabelledArrowLabelLiesBeyondTheTipInTheDeviceFont) {
  screen.setBaseFont("ＭＳ ゴシック", 10);
  screen.setForeColour(rgb(1, 1, 1));
  const float angle = 1.570795f; // upwards
  DrawLabelledArrow(ctx, DeviceScreen, 3, 1, 2, 2, angle, 1, rgb(0, 128, 0), "Y", 0);
  auto texts = screen.callsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].x1, 2 - 0.5 * 0.5, 1e-5);
  EXPECT_NEAR(texts[0].y1, 2 + 1.2 * 3 + 1.2 * 0.5, 1e-5);
  EXPECT_EQ(texts[0].colour, rgb(0, 128, 0));
  ASSERT_TRUE(texts[0].labelFont);
  EXPECT_EQ(texts[0].labelFont->escapement, 0);
  EXPECT_EQ(texts[0].labelFont->faceName, "ＭＳ ゴシック");
  EXPECT_EQ(texts[0].labelFont->height, 13); // 10 pt at 15 twips per pixel
  EXPECT_EQ(screen.foreColour(), rgb(1, 1, 1));
  EXPECT_EQ(screen.labelFont(), nullptr);
  EXPECT_EQ(ctx.CreatedFontHandle, 0);
  EXPECT_EQ(screen.callsOf(Kind::Line).size(), 3u);
}

TEST_F(PrimitivesFixture, TextOnScreenOnlyAtVisiblePoints) {
  screen.setTextAlign(textAlignFromFlags(10));
  DrawTextAt(ctx, DeviceScreen, "12", 3, 4);
  DrawTextAt(ctx, DeviceScreen, "13", 3, 10.5f);
  DrawTextAt(ctx, DeviceDxf, "14", 3, 4);
  auto texts = screen.callsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "12");
  EXPECT_EQ(texts[0].x1, 3);
  EXPECT_EQ(texts[0].y1, 4);
  EXPECT_EQ(texts[0].align, (TextAlign{HAlign::Right, VAlign::Bottom}));
}

TEST_F(PrimitivesFixture, PrinterTextGoesToTheDevicePixelInTheLabelRecordFont) {
  ctx.OutputDevice = DevicePrinter;
  ctx.PrintMode = 1;
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ 明朝", 9, true, false, false, false);
  const LabelFont selected = *printer.labelFont();
  printer.setCurrentPosition(1, 1);
  DrawTextAt(ctx, DevicePrinter, "断面記号Ｈ", 4, 6); // paper (4, 17)
  DrawTextAt(ctx, DevicePrinter, "外", 4, -2);        // paper Y 21: outside
  RestoreDrawFont(ctx);
  auto texts = printer.callsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "断面記号Ｈ");
  // 4 cm = 1890 pixels at 1.2 twips per pixel, back in centimetres.
  EXPECT_NEAR(texts[0].x1, 1890 * 1.2 / 567, 1e-9);
  EXPECT_NEAR(texts[0].y1, std::nearbyint(17 * 567 / 1.2) * 1.2 / 567, 1e-9);
  ASSERT_TRUE(texts[0].labelFont);
  EXPECT_EQ(*texts[0].labelFont, selected);
  EXPECT_EQ(texts[0].labelFont->height, 150); // 9 pt at 1.2 twips per pixel
  EXPECT_EQ(texts[0].labelFont->weight, 700);
  double cx, cy;
  printer.currentPosition(cx, cy);
  EXPECT_EQ(cx, 1);
  EXPECT_EQ(cy, 1);
  EXPECT_EQ(printer.labelFont(), nullptr);
}

TEST_F(PrimitivesFixture, PrinterTextBeyondTheSixteenBitPixelRangeIsSkipped) {
  // At 0.05 twips per pixel paper X 4 cm is pixel 45360, Y 15 cm pixel
  // 170100: beyond what the platform's text output takes.
  RecordingSurface fine{30000, 30000, 0.05};
  ctx.printer = &fine;
  ctx.OutputDevice = DevicePrinter;
  ctx.PrintMode = 1;
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 9, false, false, false, false);
  DrawTextAt(ctx, DevicePrinter, "12", 4, 10);  // paper (4, 15)
  DrawTextAt(ctx, DevicePrinter, "13", -2, 19); // paper (1, 10.5): only X fits
  RestoreDrawFont(ctx);
  EXPECT_TRUE(fine.callsOf(Kind::Text).empty());
  EXPECT_EQ(fine.labelFont(), nullptr);
}

TEST_F(PrimitivesFixture, PlotterTextIsDrawnAsStrokes) {
  BuildStrokeFont(ctx.strokeFont);
  ctx.OutputDevice = DevicePrinter;
  ctx.PrintMode = 2;
  ctx.TextAlignCode = 1;
  printer.setForeColour(rgb(200, 0, 0));
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 9, false, false, false, false);
  DrawTextAt(ctx, DevicePrinter, "T", 4, 6); // paper (4, 17)
  RestoreDrawFont(ctx);
  EXPECT_TRUE(printer.callsOf(Kind::Text).empty());
  auto lines = printer.callsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 2u); // "T": 11 15 / 13 83
  const double size = printer.textHeight("0");
  const double u = size / 7;
  EXPECT_NEAR(lines[0].x1, 4, 1e-5);
  EXPECT_NEAR(lines[0].y1, 17 - 8 * u, 1e-5);
  EXPECT_NEAR(lines[0].x2, 4 + 4 * u, 1e-5);
  EXPECT_EQ(lines[0].colour, rgb(200, 0, 0));
}

// The stroke font has ASCII glyphs only: a label it cannot draw whole is
// printed in the printer's font at the same paper point, as in printer mode,
// instead of losing its characters.
TEST_F(PrimitivesFixture, PlotterLabelsWithoutStrokeGlyphsUseThePrinterFont) {
  BuildStrokeFont(ctx.strokeFont);
  ctx.OutputDevice = DevicePrinter;
  ctx.PrintMode = 2;
  ctx.TextAlignCode = 1;
  struct Case {
    const char *text;
    bool strokes;
  } cases[] = {
      {"-12.5", true},       {"C2 101", true}, {"H-300x150", true},
      {"断面記号Ｈ", false}, {"G1梁", false},  {"12:30", false}, // no glyph for ':'
      {"ﾓｰﾒﾝﾄ", false},      {"Ｇ１", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    printer.clearCalls();
    SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 9, false, false, false, false);
    DrawTextAt(ctx, DevicePrinter, c.text, 4, 6); // paper (4, 17)
    RestoreDrawFont(ctx);
    const auto texts = printer.callsOf(Kind::Text);
    if (c.strokes) {
      EXPECT_TRUE(texts.empty());
      EXPECT_FALSE(printer.callsOf(Kind::Line).empty());
      continue;
    }
    EXPECT_TRUE(printer.callsOf(Kind::Line).empty());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_NEAR(texts[0].x1, 4, 0.01);
    EXPECT_NEAR(texts[0].y1, 17, 0.01);
    ASSERT_TRUE(texts[0].labelFont);
    EXPECT_EQ(texts[0].labelFont->height, 150); // 9 pt at 1.2 twips per pixel
  }
}

TEST(TextAlignFlags, PlatformFlagsRoundTrip) {
  struct Case {
    int flags;
    TextAlign align;
  } cases[] = {
      {0, {HAlign::Left, VAlign::Top}},       {2, {HAlign::Right, VAlign::Top}},
      {6, {HAlign::Center, VAlign::Top}},     {8, {HAlign::Left, VAlign::Bottom}},
      {10, {HAlign::Right, VAlign::Bottom}},  {14, {HAlign::Center, VAlign::Bottom}},
      {24, {HAlign::Left, VAlign::Baseline}}, {30, {HAlign::Center, VAlign::Baseline}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(textAlignFromFlags(c.flags), c.align) << c.flags;
    EXPECT_EQ(textAlignFlags(c.align), c.flags);
  }
}

namespace {
// A recording surface that draws arcs with the base class's polyline.
struct PolylineArcSurface : RecordingSurface {
  using RecordingSurface::RecordingSurface;
  void arc(double x, double y, double r, double start, double end, Colour c) override {
    Surface::arc(x, y, r, start, end, c);
  }
};
} // namespace

TEST(SurfaceArcFallback, PolylineRunsCounterclockwiseAsSeen) {
  for (double height : {-100.0, 100.0}) { // Y up, then Y down
    SCOPED_TRACE(height);
    PolylineArcSurface s(100, 100, 15);
    s.setUserScale({0, height < 0 ? 100.0 : 0.0, 100, height});
    s.arc(50, 50, 10, 0, 1.570795, 0);
    const auto &calls = s.calls();
    ASSERT_GE(calls.size(), 8u);
    EXPECT_NEAR(calls.front().x1, 60, 1e-9);
    EXPECT_NEAR(calls.front().y1, 50, 1e-9);
    // Ends at the top as seen: larger y with Y up, smaller with Y down.
    EXPECT_NEAR(calls.back().x2, 50, 1e-4);
    EXPECT_NEAR(calls.back().y2, height < 0 ? 60 : 40, 1e-4);
    for (const auto &l : calls)
      EXPECT_NEAR(std::hypot(l.x2 - 50, l.y2 - 50), 10, 1e-9);
  }
  PolylineArcSurface s(100, 100, 15);
  s.arc(50, 50, 10, -0.5, -1.0, 0); // negative ends draw their radii first
  ASSERT_GE(s.calls().size(), 2u);
  EXPECT_EQ(s.calls()[0].x1, 50);
  EXPECT_EQ(s.calls()[1].x1, 50);
}
