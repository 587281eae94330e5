// The bending-moment layer on a recording surface: curve points, which
// directions each list mode draws, value labels, scale and colours.
#include <cmath>

#include "tests/diagrams/diagram_fixture.h"

namespace diagrams_test {
namespace {

// A beam along x seen in elevation: v = +z shows, w = -y vanishes.
class Moment : public DiagramFixture {
protected:
  void SetUp() override {
    node(1, 0, 0, 0);
    node(2, 6, 0, 0);
    node(3, 6, 0, 4);
    beam(1, 1, 2);
    beam(2, 2, 3, "", "000", "000", {1, 0, 0}); // column
    ready();
    s.data.model.ElementAxisTable[1] = {0, 0, 1};
    s.data.model.ElementAxisTable[2] = {1, 0, 0};
    view().Moment.Order = LayerState::Pending;
    auto &rec = s.MomentOutput[0];
    rec.ListMode = 3;
    rec.ShowValues = 1;
    setOption(data::MomCharAutoDisp, -1);
    // Beam 1, direction 2 (about the member's y): ends -30, centre 15.
    force(1, 5, -30);
    force(1, 10, -30);
    force(1, 12, 15);
  }
};

TEST_F(Moment, ParabolaThroughTheScaledEndAndCentreValues) {
  const auto calls = lines(draw(LayerRenderer::MomentDiagram));
  // Scale 0.5 * 0.1 * 20 / 100 = 0.01: A' = -0.3, B' = 0.3, C' = -0.15.
  ASSERT_EQ(calls.size(), 12u);
  const float A = -0.3f, B = 0.3f, C = -0.15f;
  auto U = [&](float t) { return A + (4 * C - 3 * A - B) * t + (2 * A + 2 * B - 4 * C) * t * t; };
  EXPECT_NEAR(calls[0].x1, 0, 1e-5);
  EXPECT_NEAR(calls[0].y1, 0, 1e-5);
  EXPECT_NEAR(calls[0].y2, U(0), 1e-5);
  for (int p = 1; p <= 10; ++p) {
    const float t = float(p) / 10;
    EXPECT_NEAR(calls[std::size_t(p)].x2, 6 * t, 1e-4) << p;
    EXPECT_NEAR(calls[std::size_t(p)].y2, U(t), 1e-5) << p;
  }
  EXPECT_NEAR(calls[11].x2, 6, 1e-5);
  EXPECT_NEAR(calls[11].y2, 0, 1e-5);
  EXPECT_EQ(calls[5].colour, 0x0000C0u);
}

TEST_F(Moment, AutomaticLabelsOfAFlatBeam) {
  const auto t = texts(draw(LayerRenderer::MomentDiagram));
  ASSERT_EQ(t.size(), 3u);
  struct Expect {
    const char *text;
    double x;
    TextAlign align;
  };
  const Expect e[] = {{"-30.0", 0.75, {HAlign::Left, VAlign::Bottom}},
                      {"-30.0", 5.25, {HAlign::Right, VAlign::Top}},
                      {"15.0", 3.0, {HAlign::Center, VAlign::Bottom}}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(t[k].text, e[k].text);
    EXPECT_NEAR(t[k].x1, e[k].x, 1e-5);
    EXPECT_NEAR(t[k].y1, 0, 1e-5);
    EXPECT_EQ(t[k].align, e[k].align) << k;
    EXPECT_EQ(t[k].colour, 0x0000C0u);
    ASSERT_TRUE(t[k].labelFont.has_value());
  }
  // The device gets its alignment back.
  EXPECT_EQ(screen.textAlign(), TextAlign{});
}

TEST_F(Moment, DecimalsAndValuesOff) {
  s.DecimalOptions[0][1] = 0;
  force(1, 12, 123.4f);
  auto t = texts(draw(LayerRenderer::MomentDiagram));
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[2].text, "123.");
  s.DecimalOptions[0][1] = -1;
  t = texts(draw(LayerRenderer::MomentDiagram));
  EXPECT_EQ(t[2].text, "123");
  s.MomentOutput[0].ShowValues = 0;
  const auto calls = draw(LayerRenderer::MomentDiagram);
  EXPECT_TRUE(texts(calls).empty());
  EXPECT_FALSE(lines(calls).empty());
}

TEST_F(Moment, ScaleFactorDoublesTheOffsets) {
  s.MomentOutput[0].ScaleFactor = 2;
  auto calls = lines(draw(LayerRenderer::MomentDiagram));
  EXPECT_NEAR(calls[0].y2, -0.6f, 1e-5);
  // A factor of 0 without a changed scale leaves the scale alone.
  s.MomentOutput[0].ScaleFactor = 0;
  calls = lines(draw(LayerRenderer::MomentDiagram));
  EXPECT_NEAR(calls[0].y2, -0.3f, 1e-5);
  // A largest moment of 0 gives the scale 0.5.
  s.data.results.CaseMaxMoment[1] = 0;
  force(1, 5, -3), force(1, 10, -3), force(1, 12, 1.5f);
  calls = lines(draw(LayerRenderer::MomentDiagram));
  EXPECT_NEAR(calls[0].y2, -1.5, 1e-5);
}

TEST_F(Moment, ListModesChooseTheDirections) {
  // Direction 1 (about z, offset along w, which vanishes in elevation).
  force(1, 4, 10);
  force(1, 9, 20);
  force(1, 11, 5);
  s.MomentOutput[0].ShowValues = 0;
  struct Case {
    std::int16_t listMode;
    std::int16_t code;
    std::size_t lines;
  };
  // Both directions: 12 + 12 lines (direction 1 has A, B of one sign).
  const Case cases[] = {{3, 1, 12},  {0, 1, 24},  {4, 1, 24}, {2, 21, 12},
                        {2, 11, 12}, {2, 31, 24}, {2, 1, 0}};
  for (const Case &c : cases) {
    s.MomentOutput[0].ListMode = c.listMode;
    view().Moment.Lists = {};
    if (c.listMode == 2) {
      if (c.code == 21 || c.code == 31) view().Moment.Lists[0][0] = 1;
      if (c.code == 11 || c.code == 31) view().Moment.Lists[1][0] = 1;
    }
    s.MemberDrawCodes[0][1] = 1;
    const auto calls = lines(draw(LayerRenderer::MomentDiagram));
    EXPECT_EQ(calls.size(), c.lines) << c.listMode << " " << c.code;
    if (c.listMode == 2 && c.code == 21) {
      // Direction 1 only: its curve lies on the member line in this view.
      for (const auto &l : calls)
        EXPECT_NEAR(l.y2, 0, 1e-5);
    }
  }
}

TEST_F(Moment, ColumnLabelsByUpperAndLowerEnd) {
  // The column: direction 2 offset along v = +x; end values only.
  force(1, 5, 0), force(1, 10, 0), force(1, 12, 0);
  force(2, 5, 8);
  force(2, 10, -6);
  force(2, 12, 1);
  const auto t = texts(draw(LayerRenderer::MomentDiagram));
  ASSERT_EQ(t.size(), 2u);
  // End j (z = 4) is the upper end.
  EXPECT_EQ(t[0].text, "-6.0");
  EXPECT_NEAR(t[0].y1, 3.5, 1e-5);
  EXPECT_EQ(t[0].align, (TextAlign{HAlign::Left, VAlign::Top}));
  EXPECT_EQ(t[1].text, "8.0");
  EXPECT_NEAR(t[1].y1, 0.5, 1e-5);
  EXPECT_EQ(t[1].align, (TextAlign{HAlign::Right, VAlign::Bottom}));
  // Horizontal text on a column under the automatic direction.
  EXPECT_EQ(t[0].labelFont->escapement, 0);
}

TEST_F(Moment, StationsPolylineAndManualLabels) {
  // Three points at 2, 3 and 4: a stretch of -30..-10, then 5, then 10..-30.
  points(1, 3);
  point(1, 1, 2, 5, -30, -10);
  point(1, 2, 3, 5, -10, 5);
  point(1, 3, 4, 5, 5, -12);
  setOption(data::MomCharAutoDisp, 0);
  setOption(data::MomCharPosiMax, -1);
  auto calls = draw(LayerRenderer::MomentDiagram);
  // 2m + 3 = 9 stations; the centre replaces the station at 3: 8 points.
  EXPECT_EQ(lines(calls).size(), 9u);
  auto t = texts(calls);
  // Largest point value: -30, first group of point 1, written 10 per cent
  // into the stretch from end i.
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "-30.0");
  EXPECT_NEAR(t[0].x1, 0.2, 1e-5);
  setOption(data::MomCharPosiMax, 0);
  setOption(data::MomCharPosiSpot, -1);
  t = texts(draw(LayerRenderer::MomentDiagram));
  ASSERT_EQ(t.size(), 6u);
  const char *expected[] = {"-30.0", "-10.0", "-10.0", "5.0", "5.0", "-12.0"};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(t[k].text, expected[k]) << k;
  EXPECT_NEAR(t[1].x1, 2 - 0.2, 1e-5);
  EXPECT_NEAR(t[2].x1, 2 + 0.1, 1e-5);
}

TEST_F(Moment, PrinterColourRule) {
  auto calls = draw(LayerRenderer::MomentDiagram, DevicePrinter);
  ASSERT_FALSE(lines(calls).empty());
  for (const auto &c : calls)
    EXPECT_EQ(c.colour, 0u);
  s.data.settings.ColorPrint = 1;
  calls = draw(LayerRenderer::MomentDiagram, DevicePrinter);
  for (const auto &c : lines(calls))
    EXPECT_EQ(c.colour, 0x0000C0u);
  for (const auto &c : texts(calls))
    EXPECT_EQ(c.colour, 0x0000C0u);
}

TEST_F(Moment, EmptyCacheDrawsNothing) {
  for (auto &e : s.data.results.StressCache[0])
    e.forces = {};
  EXPECT_TRUE(draw(LayerRenderer::MomentDiagram).empty());
  s.data.results.StressCache[0].clear();
  EXPECT_TRUE(draw(LayerRenderer::MomentDiagram).empty());
}

} // namespace
} // namespace diagrams_test
