// Loading one case's results into a window's caches.
#include <gtest/gtest.h>

#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "tests/support/result_caches.h"

namespace qora::data::test {
namespace {

struct Loaded : SessionFixture {
  explicit Loaded(int cases = 5) {
    MiniFrame f = sampleFrame(cases);
    f.combinations = 2;
    EXPECT_TRUE(UnpackResultDrawingFile(session, drawingFile(buildPlt(f))).ok());
    EXPECT_TRUE(LoadModelFromWorkFiles(session).ok);
    session.results.resizeWindows(2);
    session.results.startWindow(0);
    session.results.startWindow(1);
  }
};

TEST(CaseIds, FileNumbers) {
  const struct {
    const char *id;
    std::int16_t basic, k;
  } table[] =
      {
          {"-1   ", 4, 1},  {" -1  ", 4, 1},    {"3    ", 4, 3},
          {"12   ", 4, 12}, {"c2   ", 4, 6},    {"c10  ", 4, 14},
          {"c2", 4, 6},     {"c1234", 0, 1234}, {"c1   ", 32767, 0}, // past 16 bits: no case
          {"C2   ", 4, 0}, // only a lower-case c names a combination
          {"     ", 4, 0},  {"x", 4, 0},
      };
  for (const auto &c : table)
    EXPECT_EQ(CaseIdToFileNumber(c.id, c.basic), c.k) << '"' << c.id << '"';
}

TEST(ResultLoaders, DisplacementsAndReactionsOfTheWindowsCase) {
  Loaded fx;
  fx.session.results.WindowCaseIds[1] = "c1   "; // 3 basic cases: case file 4
  ASSERT_TRUE(ReadNodeDisplacements(fx.session, 1).ok());
  ASSERT_TRUE(ReadSupportReactions(fx.session, 1).ok());
  EXPECT_EQ(fx.session.results.WindowCaseFileNumbers[1], 4);
  const auto &d = fx.session.results.DisplacementCache[1];
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[3].node, 3);
  EXPECT_FLOAT_EQ(d[3].x, 0.001f * 4 * 2);
  EXPECT_FLOAT_EQ(d[3].y, -0.002f * 4);
  const auto &r = fx.session.results.ReactionCache[1];
  EXPECT_FLOAT_EQ(r[2].r[0], 40);
  EXPECT_FLOAT_EQ(r[2].r[5], 240);
  // A new window ("-1") reads case 1.
  ASSERT_TRUE(ReadNodeDisplacements(fx.session, 0).ok());
  EXPECT_EQ(fx.session.results.WindowCaseFileNumbers[0], 1);
  EXPECT_FLOAT_EQ(fx.session.results.DisplacementCache[0][2].x, 0.001f);
}

TEST(ResultLoaders, StressesUseThePointCountsOfTheirOwnCase) {
  Loaded fx;
  ResultStore &rs = fx.session.results;
  rs.WindowCaseIds[0] = "2    "; // beam 1 has one point in even cases
  ASSERT_TRUE(LoadStressResults(fx.session, 0).ok());
  auto &c = rs.StressCache[0];
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[1].element, 1);
  EXPECT_FLOAT_EQ(c[1].forces[0], 2);      // s1 of case 2
  EXPECT_FLOAT_EQ(c[1].points[0][1], 202); // p2 of point 1
  EXPECT_FLOAT_EQ(c[1].points[1][1], 0);   // no second point in this case
  rs.WindowCaseIds[0] = "3    ";
  ASSERT_TRUE(LoadStressResults(fx.session, 0).ok());
  EXPECT_FLOAT_EQ(c[1].points[2][1], 3 * 133);
  // A truss fills its forces only; a wall its slots.
  EXPECT_FLOAT_EQ(c[3].forces[0], 3000);
  EXPECT_FLOAT_EQ(c[3].forces[5], 3006);
  EXPECT_FLOAT_EQ(c[3].forces[1], 0);
  EXPECT_FLOAT_EQ(c[4].forces[0], -1501);
  // Loading twice gives the same content.
  auto before = c;
  ASSERT_TRUE(LoadStressResults(fx.session, 0).ok());
  for (std::size_t e = 1; e < c.size(); ++e) {
    EXPECT_EQ(c[e].forces, before[e].forces);
    EXPECT_EQ(c[e].points, before[e].points);
  }
}

// Without intermediate points the STR2 file of a case is empty: the forces
// are read all the same and no point row is taken from it.
TEST(ResultLoaders, StressesOfACaseWithoutIntermediatePoints) {
  SessionFixture fx;
  MiniFrame f = sampleFrame(1);
  for (MiniCase &c : f.cases)
    for (BeamResult &b : c.beams)
      b.points.clear();
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(f))).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  EXPECT_TRUE(readFile(fx.work("STR21.WOK")).empty());
  ResultStore &rs = fx.session.results;
  rs.resizeWindows(1);
  rs.startWindow(0);
  ASSERT_TRUE(LoadStressResults(fx.session, 0).ok());
  const auto &c = rs.StressCache[0];
  ASSERT_EQ(c.size(), 5u);
  EXPECT_FLOAT_EQ(c[2].forces[0], -1);   // s1 of beam 2
  EXPECT_FLOAT_EQ(c[3].forces[0], 1000); // the truss
  EXPECT_FLOAT_EQ(c[2].points[0][0], 0); // no point row
}

TEST(ResultLoaders, CaseOutsideTheDataSetHasNoData) {
  Loaded fx;
  for (const char *id : {"6    ", "0    ", "c3   ", "-3   ", "abc  ", "     "}) {
    SCOPED_TRACE(id);
    fx.session.results.WindowCaseIds[0] = id;
    EXPECT_EQ(ReadNodeDisplacements(fx.session, 0).code, ResultLoadCode::NoData);
    EXPECT_EQ(LoadStressResults(fx.session, 0).code, ResultLoadCode::NoData);
    EXPECT_EQ(fx.session.results.caseMaxMoment(fx.session.results.WindowCaseFileNumbers[0]), 0);
  }
  EXPECT_EQ(ReadNodeDisplacements(fx.session, -1).code, ResultLoadCode::NoData);
}

TEST(ResultLoaders, MissingOrShortCaseFilesAreFileErrors) {
  Loaded fx;
  std::filesystem::remove(fx.work("DISP2.WOK"));
  fx.session.results.WindowCaseIds[0] = "2    ";
  ResultLoadStatus st = ReadSupportReactions(fx.session, 0);
  EXPECT_EQ(st.code, ResultLoadCode::FileError);
  EXPECT_EQ(st.message,
            fx.work("DISP2.WOK") + "\r\nNo such file or directory\r\nﾌｧｲﾙが開けません。");
  EXPECT_FALSE(std::filesystem::exists(fx.work("DISP2.WOK")));
  Bytes s2 = readFile(fx.work("STR23.WOK"));
  s2.resize(s2.size() - 4);
  writeFile(fx.work("STR23.WOK"), s2);
  fx.session.results.WindowCaseIds[0] = "3    ";
  st = LoadStressResults(fx.session, 0);
  EXPECT_EQ(st.code, ResultLoadCode::FileError);
  EXPECT_EQ(st.message, fx.work("STR23.WOK") + "\r\nﾌｧｲﾙが途中で終わっています。");
}

TEST(ResultLoaders, EigenModes) {
  SessionFixture fx(DataKind::EigenResult3D);
  ASSERT_TRUE(
      UnpackEigenDrawingFile(fx.session, fx.drawingFile(buildPle(sampleFrame(1)), "F.PLE")).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  fx.session.results.startWindow(0);
  fx.session.results.WindowCaseIds[0] = "2    ";
  ASSERT_TRUE(ReadEigenModeFile(fx.session, 0).ok());
  EXPECT_EQ(fx.session.results.WindowCaseFileNumbers[0], 2);
  EXPECT_FLOAT_EQ(fx.session.results.DisplacementCache[0][3].x, 0.1f * 2 * 2);
  fx.session.results.WindowCaseIds[0] = "4    ";
  EXPECT_EQ(ReadEigenModeFile(fx.session, 0).code, ResultLoadCode::NoData);
}

TEST(ResultStoreWindows, GrowClearAndDiscardKeepOtherWindows) {
  ResultStore rs;
  rs.resizeWindows(3);
  for (int w = 0; w < 3; ++w) {
    rs.startWindow(w);
    qora::test_support::sizeWindowCaches(rs, w, 4, 2);
    rs.DisplacementCache[w][1].x = float(w + 1);
    rs.ReactionCache[w][1].r[0] = float(w + 1);
  }
  rs.clearWindow(1);
  EXPECT_EQ(rs.WindowCaseIds[1], "     ");
  // The displacements and stresses are given back: a cache not read stands
  // for zeros. Reactions stay.
  EXPECT_TRUE(rs.DisplacementCache[1].empty());
  EXPECT_TRUE(rs.StressCache[1].empty());
  EXPECT_EQ(rs.ReactionCache[1][1].r[0], 2);
  rs.resizeWindows(1);
  EXPECT_EQ(rs.windowSlots(), 1);
  EXPECT_EQ(rs.DisplacementCache[0][1].x, 1);
  rs.discardWindows();
  EXPECT_EQ(rs.windowSlots(), 0);
}

} // namespace
} // namespace qora::data::test
