// Shear bands and arrows, axial bands and arrows, and the force arrow
// itself, on a recording surface.
#include <algorithm>
#include <cmath>

#include "diagrams/force_arrow.h"
#include "tests/diagrams/diagram_fixture.h"

namespace diagrams_test {
namespace {

namespace dg = qora::diagrams;

// A beam along x (v = +z shows in elevation), a truss and a wall.
class Forces : public DiagramFixture {
protected:
  void SetUp() override {
    node(1, 0, 0, 0);
    node(2, 6, 0, 0);
    node(3, 6, 0, 4);
    node(4, 0, 0, 4);
    beam(1, 1, 2);
    truss(1, 1, 3);
    ready();
    s.data.model.ElementAxisTable[1] = {0, 0, 1};
    s.data.model.ElementAxisTable[2] = {0, 1, 0};
    for (auto *rec : {&s.ShearOutput[0], &s.AxialOutput[0]}) {
      rec->ListMode = 3;
      rec->ShowValues = 1;
    }
    s.AxialOutput[0].ListMode = 4;
    setOption(data::ShearCharAutoDisp, -1);
    setOption(data::AxialCharAutoDisp, -1);
    setOption(data::AxialCharDirctPara, -1);
  }
  static double maxY(const std::vector<RecordedCall> &ls) {
    double m = -1e9;
    for (const auto &l : ls)
      m = std::max({m, l.y1, l.y2});
    return m;
  }
};

TEST_F(Forces, ShearBandWithoutStationsIsStraight) {
  force(1, 2, 10);
  force(1, 7, 10);
  force(2, 2, 99); // the truss never gets a band
  const auto calls = draw(LayerRenderer::ShearForceDiagram);
  const auto ls = lines(calls);
  ASSERT_EQ(ls.size(), 3u);
  // Direction 1: B negated; scale 0.01.
  EXPECT_NEAR(ls[0].y2, 0.1, 1e-6);
  EXPECT_NEAR(ls[1].x2, 6, 1e-5);
  EXPECT_NEAR(ls[1].y2, -0.1, 1e-6);
  EXPECT_NEAR(ls[2].y2, 0, 1e-6);
  const auto t = texts(calls);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "10.0");
  EXPECT_NEAR(t[0].x1, 0.75, 1e-5);
  EXPECT_NEAR(t[1].x1, 5.25, 1e-5);
  EXPECT_EQ(t[0].align, (TextAlign{HAlign::Right, VAlign::Bottom}));
}

TEST_F(Forces, ShearBandStepsAtStationsAndLabelsThem) {
  force(1, 2, 10);
  force(1, 7, -20);
  points(1, 2);
  point(1, 1, 3, 2, 10, 5);
  point(1, 2, 6, 2, 7, -20);
  setOption(data::ShearCharAutoDisp, 0);
  setOption(data::ShearCharPosiSpot, -1);
  const auto calls = draw(LayerRenderer::ShearForceDiagram);
  // 2P + 2 = 6 points: 7 lines.
  const auto ls = lines(calls);
  ASSERT_EQ(ls.size(), 7u);
  EXPECT_NEAR(ls[0].y2, 0, 1e-6);   // pair 1 stays (0, 0)
  EXPECT_NEAR(ls[1].y2, 0.1, 1e-6); // start of stretch 1: +10
  EXPECT_NEAR(ls[2].x2, 3, 1e-5);   // end of stretch 1 at 3: -(5)
  EXPECT_NEAR(ls[2].y2, -0.05, 1e-6);
  EXPECT_NEAR(ls[3].y2, 0.07, 1e-6); // the step at the station
  const auto t = texts(calls);
  ASSERT_EQ(t.size(), 4u);
  // The first label of station 2 is negated, that of station 1 not.
  EXPECT_EQ(t[0].text, "10.0");
  EXPECT_EQ(t[1].text, "5.0");
  EXPECT_EQ(t[2].text, "-7.0");
  EXPECT_EQ(t[3].text, "-20.0");
  EXPECT_NEAR(t[0].x1, 0.3, 1e-5);
  EXPECT_NEAR(t[1].x1, 2.7, 1e-5);
}

TEST_F(Forces, ShearBandEndsAtTheMemberEndWhenStationsStopShort) {
  // Stations at 2 and 4 of a 6 long beam; the last stretch runs to end j.
  force(1, 2, 10);
  force(1, 7, -20);
  points(1, 2);
  point(1, 1, 2, 2, 10, 0);
  point(1, 2, 4, 2, 0, -10);
  const auto ls = lines(draw(LayerRenderer::ShearForceDiagram));
  ASSERT_EQ(ls.size(), 7u);
  EXPECT_NEAR(ls[4].x2, 4, 1e-5);
  EXPECT_NEAR(ls[4].y2, 0.1, 1e-6);
  EXPECT_NEAR(ls[5].x2, 6, 1e-5); // not back at 4
  EXPECT_NEAR(ls[5].y2, 0.2, 1e-6);
  EXPECT_NEAR(ls[6].x2, 6, 1e-5);
  EXPECT_NEAR(ls[6].y2, 0, 1e-6);
}

TEST_F(Forces, ShearArrowsUniformAndVarying) {
  force(1, 2, 10);
  force(1, 7, -10);
  auto calls = draw(LayerRenderer::ShearForceArrows);
  // Equal and opposite: one pair arrow at the midpoint showing Qj.
  auto ls = lines(calls);
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_NEAR(ls[1].x1, 3, 1e-5);
  EXPECT_NEAR(std::fabs(ls[1].y1 - ls[1].y2), 0.1, 1e-5);
  auto t = texts(calls);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "-10.0");
  EXPECT_NEAR(t[0].x1, 3, 1e-5);

  force(1, 7, 20);
  calls = draw(LayerRenderer::ShearForceArrows);
  ls = lines(calls);
  ASSERT_EQ(ls.size(), 6u);
  // Single heads at the upper end of each shaft, near i and near j.
  EXPECT_NEAR(ls[0].x1, 0.6, 1e-5);
  EXPECT_NEAR(ls[3].x1, 5.4, 1e-5);
  EXPECT_NEAR(ls[1].y2, 0.05, 1e-5);
  EXPECT_NEAR(ls[4].y2, 0.1, 1e-5);
  t = texts(calls);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].text, "20.0");

  s.ShearOutput[0].ShowValues = 0;
  EXPECT_TRUE(texts(draw(LayerRenderer::ShearForceArrows)).empty());
}

// Forces near the top of the float range, with the case maximum that makes
// their arrows as long as any other: the arrow keeps its length and its label
// instead of turning into lines and a text at no finite place.
TEST_F(Forces, ShearArrowOfAForceNearTheFloatLimitKeepsItsLength) {
  struct Case {
    float qi, qj;
    std::size_t lines;
    double shaft; // the shaft's length on the screen
  };
  // The scale 0.5 * 0.1 * 20 / max gives a shaft of length 1 for the maximum.
  const Case cases[] = {{3e33f, -3e33f, 3, 1.0}, {3e37f, -3e37f, 3, 1.0}, {3e37f, 1.5e37f, 6, 1.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.qi << " " << c.qj);
    s.data.results.CaseMaxShear[1] = std::max(std::fabs(c.qi), std::fabs(c.qj));
    force(1, 2, c.qi);
    force(1, 7, c.qj);
    const auto calls = draw(LayerRenderer::ShearForceArrows);
    const auto ls = lines(calls);
    ASSERT_EQ(ls.size(), c.lines);
    for (const auto &l : ls)
      EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                  std::isfinite(l.y2));
    // The shaft of the first arrow: the second line of a pair, the first of a single head.
    const auto &shaft = c.lines == 3 ? ls[1] : ls[0];
    EXPECT_NEAR(std::hypot(shaft.x2 - shaft.x1, shaft.y2 - shaft.y1), c.shaft, 1e-3);
    const auto t = texts(calls);
    ASSERT_EQ(t.size(), c.lines / 3);
    for (const auto &text : t)
      EXPECT_TRUE(std::isfinite(text.x1) && std::isfinite(text.y1));
  }
}

TEST_F(Forces, StressArrowStyles) {
  struct Case {
    std::int16_t style;
    float length;
    std::size_t lines;
    double headY; // y of the point the head strokes meet
  };
  // Vertical shaft of length 2 around (1, 1).
  const Case cases[] = {{dg::SingleHead, 2, 3, 2},
                        {dg::SingleHead, -2, 3, 2},
                        {dg::DoubleHead, 2, 5, 2},
                        {dg::DoubleHead, -2, 5, 0}};
  for (const Case &c : cases) {
    screen.clearCalls();
    dg::DrawStressArrow(s, dg::ShearArrow, 1, 1, c.length, 7, 1, 90, 0, -9999, c.style, 0xFF, 0,
                        "ＭＳ ゴシック", 9, false, false, false, false);
    const auto ls = lines(screen.calls());
    ASSERT_EQ(ls.size(), c.lines) << c.style;
    EXPECT_NEAR(ls[0].y2, c.headY, 1e-4) << c.style << " " << c.length;
    EXPECT_TRUE(texts(screen.calls()).empty());
  }
  // A pair keeps its barbs whatever the sign: shaft from (1, 2) to (1, 0).
  screen.clearCalls();
  dg::DrawStressArrow(s, dg::ShearArrow, 1, 1, -2, 7, 1, 90, 0, -9999, dg::ShearPair, 0xFF, 0,
                      "ＭＳ ゴシック", 9, false, false, false, false);
  auto pair = lines(screen.calls());
  ASSERT_EQ(pair.size(), 3u);
  EXPECT_NEAR(pair[1].y1, 2, 1e-4);
  EXPECT_NEAR(pair[1].y2, 0, 1e-4);
  // Horizontal single head: at the left end.
  screen.clearCalls();
  dg::DrawStressArrow(s, dg::ShearArrow, 1, 1, 2, 7, 1, 0, 0, -1, dg::SingleHead, 0xFF, 0,
                      "ＭＳ ゴシック", 9, false, false, false, false);
  const auto ls = lines(screen.calls());
  EXPECT_NEAR(ls[1].x2, 0, 1e-5);
  const auto t = texts(screen.calls());
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "7");
  // Nothing at all below the smallest half length.
  screen.clearCalls();
  dg::DrawStressArrow(s, dg::AxialArrow, 1, 1, 1e-6f, 7, 1, 0, 0, 2, dg::DoubleHead, 0xFF, 0,
                      "ＭＳ ゴシック", 9, false, false, false, false);
  EXPECT_TRUE(screen.calls().empty());
}

TEST_F(Forces, AxialBandOfAUniformForce) {
  force(1, 1, -50);
  force(1, 6, 50);
  auto calls = draw(LayerRenderer::AxialForceDiagram);
  auto ls = lines(calls);
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_NEAR(ls[0].y2, 0.5, 1e-6);
  EXPECT_NEAR(ls[1].y2, 0.5, 1e-6);
  auto t = texts(calls);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "50.0");
  EXPECT_NEAR(t[0].x1, 3, 1e-5);
  EXPECT_EQ(t[0].align, (TextAlign{HAlign::Center, VAlign::Bottom}));
  // A force of 0 at one end draws no band.
  force(1, 1, 0);
  EXPECT_TRUE(draw(LayerRenderer::AxialForceDiagram).empty());
  // ... while the arrow form still draws the other end.
  calls = draw(LayerRenderer::AxialForceArrows);
  ls = lines(calls);
  ASSERT_EQ(ls.size(), 5u);
  // Three-quarter point, offset 0.015 * 30 above the member.
  EXPECT_NEAR(ls[2].x1, 4.75, 1e-4);
  EXPECT_NEAR(ls[2].y1, 0.45, 1e-4);
  t = texts(calls);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "50.0");
}

TEST_F(Forces, AxialListsAndValues) {
  force(1, 1, -50);
  force(1, 6, 50);
  force(2, 1, 20);
  force(2, 6, -20);
  // All members: the beam and the truss.
  EXPECT_EQ(texts(draw(LayerRenderer::AxialForceArrows)).size(), 2u);
  // Listed members only: the truss (list 2).
  s.AxialOutput[0].ListMode = 2;
  view().Axial.Lists = {};
  view().Axial.Lists[1][0] = 1;
  auto t = texts(draw(LayerRenderer::AxialForceArrows));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "-20.0");
  // Values only when ShowValues is exactly 1 with arrows; not 0 in the band.
  s.AxialOutput[0].ShowValues = 2;
  EXPECT_TRUE(texts(draw(LayerRenderer::AxialForceArrows)).empty());
  EXPECT_EQ(texts(draw(LayerRenderer::AxialForceDiagram)).size(), 1u);
}

TEST_F(Forces, PrinterDrawsInBlackWithoutColourPrint) {
  force(1, 2, 10);
  force(1, 7, 20);
  force(1, 1, -50);
  force(1, 6, 40);
  for (LayerRenderer r : {LayerRenderer::ShearForceDiagram, LayerRenderer::ShearForceArrows,
                          LayerRenderer::AxialForceDiagram, LayerRenderer::AxialForceArrows}) {
    const auto calls = draw(r, DevicePrinter);
    ASSERT_FALSE(lines(calls).empty()) << int(r);
    for (const auto &c : calls)
      EXPECT_EQ(c.colour, 0u) << int(r);
  }
}

} // namespace
} // namespace diagrams_test
