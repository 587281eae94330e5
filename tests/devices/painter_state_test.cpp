// The screen surface keeps pens, fonts and text extents between calls so a
// redraw does not rebuild them for every label. Whatever it carries over, a
// drawing must come out as it does on a fresh surface.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "engine/painter_surface.h"
#include "gui_app.h"

using namespace qora::engine;

namespace {

constexpr int Width = 420, Height = 320;
const Colour red = rgb(255, 0, 0), blue = rgb(0, 0, 255), black = rgb(0, 0, 0);

LabelFont gothic(int height, int escapement, int weight = 400) {
  LabelFont f;
  f.faceName = "ＭＳ ゴシック";
  f.height = height;
  f.width = height / 2;
  f.escapement = escapement;
  f.weight = weight;
  return f;
}

// One drawing in a region of its own; it sets every state it relies on.
struct Step {
  const char *what;
  std::function<void(PainterSurface &)> draw;
};

void printAt(PainterSurface &s, double x, double y, int alignFlags, const std::string &text,
             Colour colour) {
  s.setForeColour(colour);
  s.setTextAlign(textAlignFromFlags(alignFlags));
  s.setCurrentPosition(x, y);
  s.print(text);
}

const std::vector<Step> &steps() {
  static const std::vector<Step> all = {
      {"dashed red line",
       [](PainterSurface &s) {
         s.setLineStyle(LineStyle::Dash);
         s.line(10, 10, 200, 10, red);
       }},
      {"red text after a dashed red pen",
       [](PainterSurface &s) { printAt(s, 10, 20, 0, "8888", red); }},
      {"solid red line",
       [](PainterSurface &s) {
         s.setLineStyle(LineStyle::Solid);
         s.line(10, 50, 200, 50, red);
       }},
      {"red text after a solid red pen",
       [](PainterSurface &s) { printAt(s, 10, 60, 0, "8888", red); }},
      {"blue text after red text", [](PainterSurface &s) { printAt(s, 10, 85, 0, "8888", blue); }},
      {"turned label, right end at the point",
       [](PainterSurface &s) {
         s.selectLabelFont(gothic(16, 450));
         printAt(s, 300, 100, 10, "123", black);
         s.clearLabelFont();
       }},
      {"same label font level, right end at the point",
       [](PainterSurface &s) {
         s.selectLabelFont(gothic(16, 0));
         printAt(s, 400, 130, 10, "123", black);
         printAt(s, 400, 150, 6, "123", black); // centred
         s.clearLabelFont();
       }},
      {"bold label of the same size",
       [](PainterSurface &s) {
         s.selectLabelFont(gothic(16, 0, 700));
         printAt(s, 400, 195, 10, "123", black);
         s.clearLabelFont();
       }},
      {"label of height 0 at the base size 9",
       [](PainterSurface &s) {
         s.setBaseFont("ＭＳ ゴシック", 9);
         s.selectLabelFont(gothic(0, 0));
         printAt(s, 10, 205, 0, "WWW", black);
         s.clearLabelFont();
       }},
      {"label of height 0 at the base size 16",
       [](PainterSurface &s) {
         s.setBaseFont("ＭＳ ゴシック", 16);
         s.selectLabelFont(gothic(0, 0));
         printAt(s, 10, 235, 0, "WWW", black);
         s.clearLabelFont();
       }},
      {"base font again, right end at the point",
       [](PainterSurface &s) {
         s.setBaseFont("ＭＳ ゴシック", 9);
         printAt(s, 400, 300, 10, "WWW", black);
       }},
  };
  return all;
}

bool isWhite(QRgb p) {
  return p == qRgb(255, 255, 255);
}

} // namespace

TEST(PainterState, RunOfDrawingsMatchesEachDrawnOnAFreshSurface) {
  qora::testing::ensureGuiApp();
  PainterSurface run(Width, Height);
  for (const auto &step : steps())
    step.draw(run);
  const QImage &together = run.image();

  // The drawings do not overlap, so the run must equal the fresh pictures
  // laid over each other.
  QImage expected(Width, Height, together.format());
  expected.fill(Qt::white);
  for (const auto &step : steps()) {
    PainterSurface fresh(Width, Height);
    step.draw(fresh);
    const QImage &alone = fresh.image();
    bool inked = false;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        if (!isWhite(alone.pixel(x, y))) {
          EXPECT_TRUE(isWhite(expected.pixel(x, y)))
              << step.what << " overlaps at " << x << "," << y;
          expected.setPixel(x, y, alone.pixel(x, y));
          inked = true;
        }
    EXPECT_TRUE(inked) << step.what << " drew nothing";
  }
  int differing = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (together.pixel(x, y) != expected.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST(PainterState, TextWidthFollowsTheBaseFont) {
  qora::testing::ensureGuiApp();
  PainterSurface s(200, 100);
  s.setBaseFont("ＭＳ ゴシック", 9);
  const double nine = s.textWidth("0000");
  s.setBaseFont("ＭＳ ゴシック", 9); // the same font again
  EXPECT_EQ(s.textWidth("0000"), nine);
  s.setBaseFont("ＭＳ ゴシック", 18);
  EXPECT_NEAR(s.textWidth("0000"), 2 * nine, 0.1 * nine);
  s.setBaseFont("ＭＳ ゴシック", 9, true);
  EXPECT_EQ(s.baseFontSize(), 9);
  EXPECT_GE(s.textWidth("0000"), nine);
}
