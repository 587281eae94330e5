// The shared force-curve geometry and the member marks of the stress lists.
#include <cmath>

#include "diagrams/curve_geometry.h"
#include "diagrams/curve_marks.h"
#include "engine/projection.h"
#include "tests/diagrams/diagram_fixture.h"

namespace diagrams_test {
namespace {

using qora::diagrams::CurveTables;
using qora::diagrams::Vec3;
namespace dg = qora::diagrams;

class CurveGeometry : public DiagramFixture {
protected:
  void SetUp() override {
    node(1, 0, 0, 0);
    node(2, 6, 0, 0);
    beam(1, 1, 2);
    ready();
  }
};

TEST_F(CurveGeometry, ElevationMapsModelXAndZToTheDrawing) {
  float X, Y;
  ProjectPoint(s, 2, 0, 3, X, Y);
  EXPECT_NEAR(X, 2, 1e-5);
  EXPECT_NEAR(Y, 3, 1e-5);
}

TEST_F(CurveGeometry, MemberDirectionGivesUnitAxes) {
  Vec3 x, v, w;
  s.data.model.ElementAxisTable[1] = {0, 0, 1};
  ASSERT_TRUE(dg::ComputeMemberDirection(s, 1, x, v, w));
  EXPECT_EQ(x, (Vec3{1, 0, 0}));
  EXPECT_EQ(v, (Vec3{0, 0, 1}));
  EXPECT_NEAR(w[0], 0, 1e-7);
  EXPECT_NEAR(w[1], -1, 1e-7);
  EXPECT_NEAR(w[2], 0, 1e-7);
}

TEST_F(CurveGeometry, ProjectedLengthsCompareWithATolerance) {
  // In elevation y vanishes, so z is longer; x against z is a tie.
  EXPECT_EQ(dg::CompareProjectedLengths(s, {0, 0, 1}, {0, 1, 0}), 1);
  EXPECT_EQ(dg::CompareProjectedLengths(s, {0, 1, 0}, {0, 0, 1}), 2);
  EXPECT_EQ(dg::CompareProjectedLengths(s, {1, 0, 0}, {0, 0, 1}), 3);
  // Squared lengths 1.000 and 1.001 tie, 1.0 and 1.1 do not.
  EXPECT_EQ(dg::CompareProjectedLengths(s, {1, 0, 0}, {0, 0, std::sqrt(1.001f)}), 3);
  EXPECT_EQ(dg::CompareProjectedLengths(s, {1, 0, 0}, {0, 0, std::sqrt(1.1f)}), 2);
}

TEST_F(CurveGeometry, ParabolaAndStraightLine) {
  CurveTables t;
  t.sizeStations(5);
  const Vec3 i{0, 0, 0}, j{6, 0, 0}, up{0, 0, 1};
  // C = 0 with A = -B: a straight line of two points.
  EXPECT_EQ(dg::ComputeMomentCurvePoints(s, t, 2, -2, 0, 5, i, j, up, 11), 2);
  EXPECT_NEAR(t.CurvePoints[1][1], 2, 1e-6);
  EXPECT_NEAR(t.CurvePoints[2][0], 6, 1e-5);
  EXPECT_NEAR(t.CurvePoints[2][1], -2, 1e-6);
  // A = B = 0, C = 1: 11 symmetric points rising to 1 at the centre.
  ASSERT_EQ(dg::ComputeMomentCurvePoints(s, t, 0, 0, 1, 5, i, j, up, 11), 11);
  EXPECT_NEAR(t.CurvePoints[6][0], 3, 1e-5);
  EXPECT_NEAR(t.CurvePoints[6][1], 1, 1e-5);
  for (int p = 1; p <= 11; ++p) {
    const float u = float(p - 1) / 10;
    EXPECT_NEAR(t.CurvePoints[p][0], 6 * u, 1e-4) << p;
    EXPECT_NEAR(t.CurvePoints[p][1], 4 * u - 4 * u * u, 1e-5) << p;
    EXPECT_NEAR(t.CurvePoints[p][1], t.CurvePoints[12 - p][1], 1e-5) << p;
  }
  // Equal signs at the ends keep the parabola even with C = 0.
  EXPECT_EQ(dg::ComputeMomentCurvePoints(s, t, 1, 1, 0, 5, i, j, up, 11), 11);
  EXPECT_EQ(dg::ComputeMomentCurvePoints(s, t, 0, -1, 0, 5, i, j, up, 11), 11);
}

TEST_F(CurveGeometry, PolylineTakesTheCentreIntoItsStations) {
  const Vec3 i{0, 0, 0}, j{6, 0, 0}, up{0, 0, 1};
  struct Case {
    float second; // position of the second filled station
    int expected;
    float centreX; // X of the point that carries C
    int centrePoint;
  };
  // Stations 2..5 at 1, s, s, 5 (two points): a station at 3 is replaced, a
  // station beyond the tolerance pushes the later ones up.
  for (const Case c : {Case{3.0f, 8, 3.0f, 3}, Case{3.01f, 9, 3.0f, 3}, Case{2.0f, 9, 3.0f, 5}}) {
    CurveTables t;
    t.sizeStations(9);
    t.CurveStations[2] = {1, 0.1f};
    t.CurveStations[3] = {c.second, 0.2f};
    t.CurveStations[4] = {c.second, 0.3f};
    t.CurveStations[5] = {5, 0.4f};
    t.CurveStations[6] = {5.5f, 0.45f};
    t.CurveStations[7] = {5.8f, 0.5f};
    const int r = dg::ComputeMomentCurvePoints(s, t, -1, 2, 9, 9, i, j, up, 11);
    EXPECT_EQ(r, c.expected) << c.second;
    EXPECT_NEAR(t.CurvePoints[1][1], -1, 1e-6);
    EXPECT_NEAR(t.CurvePoints[r][0], 6, 1e-5);
    EXPECT_NEAR(t.CurvePoints[r][1], 2, 1e-6);
    EXPECT_NEAR(t.CurvePoints[c.centrePoint][0], c.centreX, 1e-5) << c.second;
    EXPECT_NEAR(t.CurvePoints[c.centrePoint][1], 9, 1e-5) << c.second;
  }
}

TEST_F(CurveGeometry, BandEdgeIsStraightBelowFiveStations) {
  CurveTables t;
  t.sizeStations(4);
  const Vec3 i{0, 0, 0}, j{6, 0, 0}, up{0, 0, 1};
  EXPECT_EQ(dg::ComputeAxialCurvePoints(s, t, 1, -2, 4, i, j, up), 2);
  EXPECT_NEAR(t.CurvePoints[1][1], 1, 1e-6);
  EXPECT_NEAR(t.CurvePoints[2][1], -2, 1e-6);
  t.sizeStations(6);
  for (int k = 1; k <= 6; ++k)
    t.CurveStations[k] = {float(k), float(k) / 10};
  ASSERT_EQ(dg::ComputeAxialCurvePoints(s, t, 9, 9, 6, i, j, up), 6);
  EXPECT_NEAR(t.CurvePoints[4][0], 4, 1e-5);
  EXPECT_NEAR(t.CurvePoints[4][1], 0.4f, 1e-6);
}

TEST_F(CurveGeometry, ArrowGeometryCarriesTheSignInItsLength) {
  float length = 0, angle = 0;
  dg::ComputeForceArrowGeometry(s, length, angle, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1);
  EXPECT_NEAR(length, 2, 1e-5);
  EXPECT_NEAR(angle, 90, 1e-4);
  dg::ComputeForceArrowGeometry(s, length, angle, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, -2, 1);
  EXPECT_NEAR(length, -2, 1e-5);
  EXPECT_NEAR(angle, 90, 1e-4);
  dg::ComputeForceArrowGeometry(s, length, angle, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, -3, 2);
  EXPECT_NEAR(length, -3 * std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(angle, 45, 1e-3);
  // A direction that vanishes in the view has no angle.
  dg::ComputeForceArrowGeometry(s, length, angle, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, 5, 1);
  EXPECT_NEAR(length, 0, 1e-6);
  EXPECT_EQ(angle, 0);
}

// Nine beams and two walls: the marks of the moment lists.
class Marks : public DiagramFixture {
protected:
  void SetUp() override {
    for (int n = 1; n <= 11; ++n)
      node(n, float(n), 0, 0);
    for (int b = 1; b <= 9; ++b)
      beam(b, b, b + 1);
    wall(1, {1, 2, 3, 4});
    wall(2, {2, 3, 4, 5});
    ready();
  }
  std::vector<int> codes() {
    std::vector<int> out;
    for (int e = 1; e <= 11; ++e)
      out.push_back(s.MemberDrawCodes[0][e]);
    return out;
  }
  void list(int k, std::vector<int> entries) {
    auto &l = view().Moment.Lists[k];
    l = {};
    for (std::size_t i = 0; i < entries.size(); ++i)
      l[i] = entries[i];
  }
};

TEST_F(Marks, ListsRaiseTheCodesOfTheirMembers) {
  list(0, {3, -5});
  list(1, {4, 4});
  list(2, {2});
  s.MemberDrawCodes[0][9] = 0;  // beam 9 outside the drawing range
  s.MemberDrawCodes[0][1] = 21; // a mark of an earlier diagram
  dg::MarkStressDiagramMembers(s, dg::MomentMarks);
  EXPECT_EQ(codes(), (std::vector<int>{1, 1, 21, 31, 21, 1, 1, 1, 0, 1, 11}));
}

TEST_F(Marks, RangesAndEndMarkers) {
  struct Case {
    std::vector<int> entries;
    int kind;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{-4}, dg::MomentMarks, {21, 21, 21, 21, 1, 1, 1, 1, 1, 1, 1}},
      {{7, -5}, dg::MomentMarks, {1, 1, 1, 1, 1, 1, 21, 1, 1, 1, 1}},
      {{2, 9999, 3}, dg::MomentMarks, {1, 21, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {{99999, 3}, dg::ShearMarks, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {{99999}, dg::AxialMarks, {1, 1, 1, 1, 1, 1, 1, 1, 11, 1, 1}},
      {{8, -99999}, dg::AxialMarks, {1, 1, 1, 1, 1, 1, 1, 11, 11, 1, 1}},
      {{12}, dg::MomentMarks, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case &c : cases) {
    for (int e = 1; e <= 11; ++e)
      s.MemberDrawCodes[0][e] = 1;
    auto &layer = c.kind == dg::MomentMarks  ? view().Moment
                  : c.kind == dg::ShearMarks ? view().Shear
                                             : view().Axial;
    layer.Lists = {};
    for (std::size_t i = 0; i < c.entries.size(); ++i)
      layer.Lists[0][i] = c.entries[i];
    dg::MarkStressDiagramMembers(s, c.kind);
    EXPECT_EQ(codes(), c.expected) << c.entries[0];
  }
}

} // namespace
} // namespace diagrams_test
