#include <gtest/gtest.h>

#include "engine/primitives.h"
#include "engine/recording_surface.h"

using namespace qora::engine;

namespace {

struct ClipCase {
  const char *name;
  float x1, y1, x2, y2;
  bool outside;
  float ex1, ey1, ex2, ey2;
};

// Box 0..10 x 0..10.
const ClipCase clipCases[] = {
    {"horizontal through both sides", -5, 5, 15, 5, false, 0, 5, 10, 5},
    {"vertical through top and bottom", 5, -3, 5, 20, false, 5, 0, 5, 10},
    {"touches the top-left corner only", -2, 8, 4, 14, false, 0, 10, 0, 10},
    {"misses the bottom-left corner", -2, 1, 1, -2, true, -2, 1, 1, -2},
    {"touches the top-right corner only", 9, 11, 11, 9, false, 10, 10, 10, 10},
    {"diagonal through two corners", -5, -5, 15, 15, false, 0, 0, 10, 10},
    {"enters through the bottom", 2, -4, 8, 8, false, 4, 0, 8, 8},
    {"bottom to right edge", -2, -1, 12, 1, false, 5, 0, 10, 1.0f / 14 * 10},
    {"misses the top-left corner", -1, 9, 1, 12, true, -1, 9, 1, 12},
    {"inside stays", 1, 2, 3, 4, false, 1, 2, 3, 4},
    {"left of the box", -3, 0, -1, 10, true, -3, 0, -1, 10},
    {"right of the box", 11, 0, 13, 10, true, 11, 0, 13, 10},
    {"below the box", 0, -3, 10, -1, true, 0, -3, 10, -1},
    {"above the box", 0, 11, 10, 13, true, 0, 11, 10, 13},
    // Nearly vertical: x is left alone even across the left edge.
    {"nearly vertical across xmin", -0.00002f, -5, 0.00003f, 15, false, -0.00002f, 0, 0.00003f, 10},
    {"nearly horizontal", -4, 3, 14, 3.00005f, false, 0, 3, 10, 3.00005f},
    {"enters from above, leaves right", 2, 14, 14, 2, false, 6, 10, 10, 6},
    {"enters from above, leaves bottom", 4, 12, 6, -8, false, 4.2f, 10, 5.2f, 0},
};

} // namespace

TEST(ClipLineToRect, CasesOfTheBox) {
  for (const auto &c : clipCases) {
    SCOPED_TRACE(c.name);
    float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    bool outside = ClipLineToRect(x1, y1, x2, y2, 0, 10, 0, 10);
    EXPECT_EQ(outside, c.outside);
    EXPECT_NEAR(x1, c.ex1, 1e-4);
    EXPECT_NEAR(y1, c.ey1, 1e-4);
    EXPECT_NEAR(x2, c.ex2, 1e-4);
    EXPECT_NEAR(y2, c.ey2, 1e-4);
  }
}

TEST(DrawClippedLine, ScreenClipsToTheUserScaleAndSnapsTinyCoordinates) {
  RecordingSurface screen;
  screen.setUserScale({0, 10, 10, -10}); // Y up, 0..10 both ways
  DrawContext ctx;
  ctx.screen = &screen;
  DrawClippedLine(ctx, DeviceScreen, 0.000008f, 5, 5, 0.00002f, rgb(1, 2, 3));
  DrawClippedLine(ctx, DeviceScreen, -5, 5, 15, 5, rgb(1, 2, 3));
  DrawClippedLine(ctx, DeviceScreen, -2, 1, 1, -2, rgb(1, 2, 3)); // outside
  DrawClippedLine(ctx, DeviceDxf, 1, 1, 2, 2, rgb(1, 2, 3));      // no device
  const auto &calls = screen.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].x1, 0.0);
  EXPECT_FLOAT_EQ(float(calls[0].y2), 0.00002f);
  EXPECT_EQ(calls[0].colour, rgb(1, 2, 3));
  EXPECT_FLOAT_EQ(float(calls[1].x1), 0);
  EXPECT_FLOAT_EQ(float(calls[1].x2), 10);
}

TEST(DrawClippedLine, PrinterMapsToPaperAndClipsToThePrintableArea) {
  RecordingSurface printer;
  DrawContext ctx;
  ctx.printer = &printer;
  ctx.PrintScale[1] = 0.5f;
  ctx.PrintOffsetX = 2;
  ctx.PrintOffsetY = 20;
  ctx.PrintAreaBox = {28, 1, 19, 1}; // pairs in either order
  // (0, 0) -> (2, 20) lies below the area; (10, 10) -> (7, 15).
  DrawClippedLine(ctx, DevicePrinter, 0, 0, 10, 10, 0);
  ASSERT_EQ(printer.calls().size(), 1u);
  const auto &l = printer.calls()[0];
  EXPECT_NEAR(l.x1, 3, 1e-5); // the paper line X + Y = 22 enters the area at Y = 19
  EXPECT_NEAR(l.y1, 19, 1e-5);
  EXPECT_NEAR(l.x2, 7, 1e-5);
  EXPECT_NEAR(l.y2, 15, 1e-5);
}
