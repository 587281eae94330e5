// Unpacking .PLT and .PLE drawing files into work files.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "data/records.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "fixture.h"

namespace qora::data::test {
namespace {

float f32(const Bytes &b, std::size_t at) {
  return getF32(b.data() + at);
}

TEST(BeamResultRecord, MarkersFollowEveryBlockOf128DataBytes) {
  EXPECT_EQ(beamResultRecordSize(0), 1u + 64 + 1);
  EXPECT_EQ(beamResultRecordSize(1), 1u + 128 + 1);
  EXPECT_EQ(beamResultRecordSize(2), 1u + 128 + 1 + 64 + 1);
  EXPECT_EQ(beamResultRecordSize(3), 1u + 128 + 1 + 128 + 1);
  // Point 2 starts after the marker that follows the first block.
  EXPECT_EQ(beamResultDataOffset(128), 130u);
}

TEST(UnpackResult, WritesEveryWorkFileWithTheLaidOutSizes) {
  SessionFixture fx;
  MiniFrame f = sampleFrame(3);
  Bytes plt = buildPlt(f);
  UnpackResult r = UnpackResultDrawingFile(fx.session, fx.drawingFile(plt));
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(fx.workNames(), (std::vector<std::string>{
                                "BEAM.WOK", "CONTROL.WOK", "DISP1.WOK", "DISP2.WOK", "DISP3.WOK",
                                "SETTEN.WOK", "STR21.WOK", "STR22.WOK", "STR23.WOK", "STRS1.WOK",
                                "STRS2.WOK", "STRS3.WOK", "TRUSS.WOK", "WALL.WOK"}));
  Bytes control = readFile(fx.work("CONTROL.WOK"));
  ASSERT_EQ(control.size(), 172u);
  EXPECT_TRUE(std::equal(control.begin(), control.end(), plt.begin() + 1));
  EXPECT_EQ(readFile(fx.work("SETTEN.WOK")).size(), 4 * NodeRecordSize);
  EXPECT_EQ(readFile(fx.work("BEAM.WOK")).size(), 2 * BeamRecordSize);
  EXPECT_EQ(readFile(fx.work("TRUSS.WOK")).size(), TrussRecordSize);
  EXPECT_EQ(readFile(fx.work("WALL.WOK")).size(), WallRecordSize);
  EXPECT_EQ(readFile(fx.work("DISP2.WOK")).size(), 4 * DispRecordSize);
  EXPECT_EQ(readFile(fx.work("STRS1.WOK")).size(), 4 * StrsRecordSize);
  // Only beam 1 has points: its record alone makes up STR2.
  EXPECT_EQ(readFile(fx.work("STR21.WOK")).size(), Str2RecordSize);
  ASSERT_EQ(fx.session.model.SectionTable.size(), 3u);
  EXPECT_EQ(fx.session.model.SectionTable[2].name(), "C-200");
}

TEST(UnpackResult, PointCountsAreKeptPerCaseAndElement) {
  SessionFixture fx;
  MiniFrame f = sampleFrame(3); // beam 1 has 3 points in cases 1 and 3, 1 point in case 2
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
  const ResultStore &rs = fx.session.results;
  EXPECT_EQ(rs.memberPointCount(1, 1), 3);
  EXPECT_EQ(rs.memberPointCount(2, 1), 1);
  EXPECT_EQ(rs.memberPointCount(3, 1), 3);
  EXPECT_EQ(rs.memberPointCount(1, 2), 0);
  EXPECT_EQ(rs.memberPointCount(1, 3), 0); // the truss
  EXPECT_EQ(rs.memberPointCount(4, 1), 0); // no such case
  // Case 1's rows 1 to 3 are its points; rows 4 to 21 zero.
  Bytes s2 = readFile(fx.work("STR21.WOK"));
  EXPECT_FLOAT_EQ(f32(s2, 0), 1.5f);                // p1 of point 1
  EXPECT_FLOAT_EQ(f32(s2, 52 * 2 + 4), 1.0f * 133); // p2 of point 3
  EXPECT_FLOAT_EQ(f32(s2, 52 * 3), 0.0f);
}

struct ConversionCase {
  int unitCode;
  double factor;
  float expectedScale;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ForcesScaleOnlyForUnitCodes9To11) {
  const ConversionCase c = GetParam();
  SessionFixture fx;
  MiniFrame f = sampleFrame(1);
  f.control.L9 = c.unitCode;
  f.control2.ForceConversionFactor = c.factor;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
  const float k = c.expectedScale;
  Bytes disp = readFile(fx.work("DISP1.WOK"));
  EXPECT_FLOAT_EQ(f32(disp, 50 + 1), f.cases[0].d[1][0]); // d1 of node 2: never converted
  EXPECT_FLOAT_EQ(f32(disp, 50 + 25), k * 10);            // r1 of node 2
  EXPECT_FLOAT_EQ(f32(disp, 50 + 45), k * 60);            // r6
  Bytes strs = readFile(fx.work("STRS1.WOK"));
  // Beam 1: slots s1, s2, s3, s5, s6, s7, s8, s9, s11, s12, s14, s15.
  const int from[12] = {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 14, 15};
  for (int i = 0; i < 12; ++i)
    EXPECT_FLOAT_EQ(f32(strs, 4 * i), k * float(from[i])) << i;
  // Truss (element 3): t1 and t7 in slots 1 and 6.
  EXPECT_FLOAT_EQ(f32(strs, 96), k * 1000);
  EXPECT_FLOAT_EQ(f32(strs, 96 + 20), k * 1006);
  // Wall (element 4): -w2, -w1, w3, w2, w1, w4 and 0.
  const std::size_t w = 144;
  EXPECT_FLOAT_EQ(f32(strs, w + 0), -k * 501);
  EXPECT_FLOAT_EQ(f32(strs, w + 4), -k * 500);
  EXPECT_FLOAT_EQ(f32(strs, w + 16), k * 502);
  EXPECT_FLOAT_EQ(f32(strs, w + 20), k * 501);
  EXPECT_FLOAT_EQ(f32(strs, w + 24), k * 500);
  EXPECT_FLOAT_EQ(f32(strs, w + 36), k * 503);
  EXPECT_FLOAT_EQ(f32(strs, w + 44), 0.0f);
  Bytes s2 = readFile(fx.work("STR21.WOK"));
  EXPECT_FLOAT_EQ(f32(s2, 0), 1.5f);     // p1 never converted
  EXPECT_FLOAT_EQ(f32(s2, 4), k * 101);  // p2
  EXPECT_FLOAT_EQ(f32(s2, 48), k * 115); // p16
  EXPECT_FLOAT_EQ(fx.session.results.CaseMaxAxial[1], k * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    UnitCodes, Conversion,
    ::testing::Values(ConversionCase{9, 2.0, 2.0f}, ConversionCase{10, 0.5, 0.5f},
                      ConversionCase{11, 9.80665, 9.80665f}, ConversionCase{8, 2.0, 1.0f},
                      ConversionCase{6, 3.0, 1.0f}),
    [](const auto &info) { return "UnitCode" + std::to_string(info.param.unitCode); });

TEST(UnpackResult, CaseMaximaCoverEndsPointsTrussesAndWalls) {
  SessionFixture fx;
  MiniFrame f = sampleFrame(1);
  MiniCase &c = f.cases[0];
  c.beams[0].s = {};
  c.beams[0].s[1] = 5; // shear 5 at end i
  c.beams[0].points.resize(1);
  c.beams[0].points[0] = {};
  c.beams[0].points[0][2] = 10; // first shear of the point
  c.beams[0].points[0][3] = 1;
  c.beams[1].s = {};
  c.beams[1].s[13] = -42; // centre moment
  c.trusses[0] = {};
  c.trusses[0][0] = -77;
  c.walls[0] = {};
  c.walls[0][1] = 12; // wall axial
  c.d[2] = {0.01f, -0.05f, 0.02f, 9, 9, 9};
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
  const ResultStore &rs = fx.session.results;
  EXPECT_FLOAT_EQ(rs.caseMaxShear(1), 10);
  EXPECT_FLOAT_EQ(rs.caseMaxMoment(1), 42);
  EXPECT_FLOAT_EQ(rs.caseMaxAxial(1), 77);
  EXPECT_FLOAT_EQ(rs.caseMaxDisplacement(1), 0.05f);
  // A case number outside the data set has no data.
  EXPECT_EQ(rs.caseMaxMoment(0), 0);
  EXPECT_EQ(rs.caseMaxMoment(2), 0);
  EXPECT_EQ(rs.caseMaxMoment(-7), 0);
}

// Which maximum each value of a beam record feeds, whatever its place: the
// member-end values s1..s15 and p1..p16 of points 1 to 3 (the first and
// second half of a block of the record, and the block after), unconverted
// and converted. One large negative value at a time; the others are small.
TEST(UnpackResult, EachBeamValueFeedsItsOwnMaximum) {
  enum Feeds { None, Axial, Shear, Moment };
  const Feeds endFeeds[15] = {Axial, Shear, Shear,  None,   Moment, Moment, Axial, Shear,
                              Shear, None,  Moment, Moment, None,   Moment, Moment};
  const Feeds pointFeeds[16] = {None,  Axial, Shear, Shear,  None,   Moment, Moment, Axial,
                                Shear, Shear, None,  Moment, Moment, None,   Moment, Moment};
  struct Place {
    int point; // 0: the member ends
    int value;
    Feeds feeds;
  };
  std::vector<Place> places;
  for (int v = 0; v < 15; ++v)
    places.push_back({0, v, endFeeds[v]});
  for (int j = 1; j <= 3; ++j)
    for (int v = 0; v < 16; ++v)
      places.push_back({j, v, pointFeeds[v]});
  for (const auto &[unitCode, k] : {std::pair{6, 1.0f}, std::pair{9, 2.0f}})
    for (const Place &at : places) {
      SCOPED_TRACE("unit code " + std::to_string(unitCode) + " point " + std::to_string(at.point) +
                   " value " + std::to_string(at.value + 1));
      SessionFixture fx;
      MiniFrame f = sampleFrame(1);
      f.control.L9 = unitCode;
      f.control2.ForceConversionFactor = 2.0;
      MiniCase &c = f.cases[0];
      for (BeamResult &b : c.beams) {
        b.s.fill(-0.5f);
        b.points.assign(3, {});
        for (auto &p : b.points)
          p.fill(0.25f);
      }
      c.trusses[0].fill(0);
      c.walls[0].fill(0);
      (at.point == 0 ? c.beams[1].s[at.value] : c.beams[1].points[at.point - 1][at.value]) =
          -300.0f;
      ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
      const ResultStore &rs = fx.session.results;
      // The small values are 0.5 at the ends and 0.25 at the points, each
      // converted but the points' positions (p1).
      const float small = k * 0.5f;
      EXPECT_FLOAT_EQ(rs.caseMaxAxial(1), at.feeds == Axial ? k * 300 : small);
      EXPECT_FLOAT_EQ(rs.caseMaxShear(1), at.feeds == Shear ? k * 300 : small);
      EXPECT_FLOAT_EQ(rs.caseMaxMoment(1), at.feeds == Moment ? k * 300 : small);
    }
}

// The value check reads every value of a beam record in the file's byte
// order, whether it takes them four at a time or one by one: a tiny finite
// value that reads as a NaN with its bytes the other way round is taken,
// and an infinity that reads as a finite value the other way round is
// refused, at each place of the member ends and of three points.
TEST(UnpackResult, BeamValuesAreCheckedInTheFilesByteOrderAtEveryPlace) {
  const float finite = std::bit_cast<float>(0x017fffffu);   // bytes ff ff 7f 01
  const float infinite = std::bit_cast<float>(0x7f800000u); // bytes 00 00 80 7f
  ASSERT_TRUE(std::isnan(std::bit_cast<float>(0xffff7f01u)));
  ASSERT_TRUE(std::isfinite(std::bit_cast<float>(0x0000807fu)));
  std::vector<std::pair<int, int>> places; // point (0: the member ends), value
  for (int v = 0; v < 15; ++v)
    places.push_back({0, v});
  for (int j = 1; j <= 3; ++j)
    for (int v = 0; v < 16; ++v)
      places.push_back({j, v});
  for (const auto &[point, value] : places)
    for (const float x : {finite, infinite}) {
      SCOPED_TRACE("point " + std::to_string(point) + " value " + std::to_string(value + 1) +
                   (x == finite ? " finite" : " infinite"));
      SessionFixture fx;
      MiniFrame f = sampleFrame(1);
      BeamResult &b = f.cases[0].beams[1];
      b.points.assign(3, {});
      (point == 0 ? b.s[value] : b.points[point - 1][value]) = x;
      const UnpackResult r = UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f)));
      if (x == finite) {
        EXPECT_TRUE(r.ok()) << r.detail;
      } else {
        EXPECT_EQ(r.code, UnpackCode::Damaged);
      }
    }
}

TEST(UnpackResult, EigenAnalysisInAPltWritesOnlyTheModelFiles) {
  SessionFixture fx;
  MiniFrame f = sampleFrame(2);
  f.control.L1 = 4;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
  EXPECT_EQ(fx.workNames(), (std::vector<std::string>{"BEAM.WOK", "CONTROL.WOK", "SETTEN.WOK",
                                                      "TRUSS.WOK", "WALL.WOK"}));
}

TEST(UnpackResult, AFileWithoutCaseResultsLeavesNoCasesOfTheDataSetBefore) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(3)))).ok());
  ASSERT_EQ(fx.session.results.caseCount(), 3);
  MiniFrame f = sampleFrame(2);
  f.control.L1 = 4;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f), "B.PLT")).ok());
  EXPECT_EQ(fx.session.results.caseCount(), 0);
  EXPECT_EQ(fx.session.results.caseMaxAxial(1), 0);
  EXPECT_EQ(fx.session.results.memberPointCount(1, 1), 0);
}

TEST(UnpackResult, OtherDataKindsWriteNoCaseFiles) {
  SessionFixture fx(DataKind::ResultM);
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(2)))).ok());
  EXPECT_EQ(fx.workNames().size(), 5u);
}

TEST(UnpackResult, ZeroSectionsGoStraightToTheNodes) {
  SessionFixture fx;
  MiniFrame f = sampleFrame(1);
  f.sections.clear();
  for (auto &b : f.beams)
    b.section = 0;
  f.trusses[0].section = 0;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
  Bytes nodes = readFile(fx.work("SETTEN.WOK"));
  EXPECT_EQ(getI32(nodes.data() + 1), 10);
  EXPECT_EQ(fx.session.model.SectionTable.size(), 1u);
}

TEST(UnpackEigen, WritesOneModeFilePerModeAndItsMaxima) {
  SessionFixture fx(DataKind::EigenResult3D);
  MiniFrame f = sampleFrame(1);
  f.nodes.resize(2);
  f.beams.resize(1);
  f.trusses.clear();
  f.walls.clear();
  f.sections = {"A", "B", "C", "D", "E"}; // a .PLE has no section records
  f.modes = {{{0.1f, -0.8f, 0.2f}, {0.3f, 0.1f, 0.0f}},
             {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}},
             {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}};
  UnpackResult r = UnpackEigenDrawingFile(fx.session, fx.drawingFile(buildPle(f), "F.PLE"));
  ASSERT_TRUE(r.ok()) << r.detail;
  EXPECT_EQ(fx.workNames(),
            (std::vector<std::string>{"BEAM.WOK", "CONTROL.WOK", "EIGEN1.WOK", "EIGEN2.WOK",
                                      "EIGEN3.WOK", "SETTEN.WOK", "TRUSS.WOK", "WALL.WOK"}));
  EXPECT_EQ(readFile(fx.work("EIGEN1.WOK")).size(), 28u);
  EXPECT_EQ(readFile(fx.work("SETTEN.WOK")).size(), 2 * NodeRecordShortSize);
  EXPECT_EQ(getI32(readFile(fx.work("SETTEN.WOK")).data() + 1), 10);
  EXPECT_FLOAT_EQ(fx.session.results.caseMaxDisplacement(1), 0.8f);
  EXPECT_FLOAT_EQ(fx.session.results.caseMaxDisplacement(2), 0.5f);
  EXPECT_FLOAT_EQ(fx.session.results.caseMaxDisplacement(3), 1.0f);
}

// A frame without nodes cannot be drawn: the file is refused before any
// work file is written, whatever its mode count.
TEST(UnpackEigen, NoNodesIsRefusedBeforeAnythingIsWritten) {
  SessionFixture fx(DataKind::EigenResult3D);
  MiniFrame f = sampleFrame(1);
  f.nodes.clear();
  f.beams.clear();
  f.trusses.clear();
  f.walls.clear();
  f.modes = {{}, {}};
  const std::string path = fx.drawingFile(buildPle(f), "F.PLE");
  const UnpackResult r = UnpackEigenDrawingFile(fx.session, path);
  EXPECT_EQ(r.code, UnpackCode::Damaged);
  EXPECT_EQ(r.detail, path + "\r\n節点データがありません。");
  EXPECT_TRUE(fx.workNames().empty());
}

} // namespace
} // namespace qora::data::test
