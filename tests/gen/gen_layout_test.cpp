// The generated files have the record sizes and byte positions of the
// package's formats; a few fields are read back by hand.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/gen/gen_bytes.h"
#include "tools/gen/frame_gen.h"

namespace qora::gen {
namespace {

using namespace test;

Frame built(FrameShape shape = {}) {
  Frame f;
  GenResult r = buildFrame(shape, f);
  EXPECT_TRUE(r.ok) << r.error;
  return f;
}

std::uint64_t modelBytesLong(const Frame &f) {
  return 27ull * f.sections.size() + 22ull * f.nodes.size() + 54ull * f.beams.size() +
         38ull * f.trusses.size() + 90ull * f.walls.size();
}

std::uint64_t caseBytes(const Frame &f, int k) {
  std::uint64_t n = 50ull * f.nodes.size() + 62ull * f.trusses.size() + 50ull * f.walls.size();
  for (size_t b = 1; b <= f.beams.size(); ++b)
    n += beamResultRecordSize(beamPointCount(f, int(b), k));
  return n;
}

TEST(GenLayout, BeamResultRecordSizeFollowsTheBlocksOf128Bytes) {
  // n = 0: 1+64+1; n = 1: 1+128+1; n = 2: 1+128+1+64+1; n = 3: 1+128+1+128+1.
  const std::pair<int, std::uint64_t> table[] = {{0, 66}, {1, 130}, {2, 195}, {3, 259}, {21, 1420}};
  for (auto [n, size] : table)
    EXPECT_EQ(beamResultRecordSize(n), size) << n;
}

TEST(GenLayout, PltHasTheSizeAndFieldsOfItsRecords) {
  FrameShape shape;
  shape.varyPointsByCase = true; // point counts 3, 2, 1, 0, ... by case
  Frame f = built(shape);
  auto dir = tempFolder("plt");
  auto path = dir / "FRAME.PLT";
  ASSERT_TRUE(writePlt(path.string(), f).ok);
  auto b = readAll(path);

  std::uint64_t expected = 1 + 130 + 42 + modelBytesLong(f);
  for (int k = 1; k <= f.shape.cases; ++k)
    expected += caseBytes(f, k);
  ASSERT_EQ(b.size(), expected);

  // ControlRecord at offset 1.
  const std::int32_t L[] = {1,
                            f.counts.nodes,
                            f.counts.beams,
                            f.counts.trusses,
                            f.counts.walls,
                            f.counts.sections,
                            shape.cases,
                            shape.combinations,
                            shape.unitCode};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(i32At(b, 1 + 1 + 4 * i), L[i]) << "L" << i + 1;
  EXPECT_EQ(textAt(b, 1 + 81, 8), "WIN= 5.0");
  std::string title = platform::utf8ToCp932(f.title);
  ASSERT_LE(title.size(), 40u);
  EXPECT_EQ(textAt(b, 1 + 89, 40), title + std::string(40 - title.size(), ' '));
  // ControlRecord2 at offset 131: subtitle, then the factor.
  std::string sub = platform::utf8ToCp932(f.subtitle);
  EXPECT_EQ(textAt(b, 131 + 1, 32), sub + std::string(32 - sub.size(), ' '));
  EXPECT_EQ(f64At(b, 131 + 33), shape.forceFactor);

  // Sections, then nodes.
  std::size_t at = 173;
  EXPECT_EQ(textAt(b, at + 1, 5), "C1   ");
  EXPECT_EQ(textAt(b, at + 27 * 2 + 1, 5), "G1   ");
  at += 27 * f.sections.size();
  const std::size_t nodes = at;
  const int perFloor = (shape.baysX + 1) * (shape.baysY + 1);
  EXPECT_EQ(i32At(b, nodes + 1), 1);
  EXPECT_EQ(i32At(b, nodes + 17), 111111); // fixed base
  std::size_t firstFloor = nodes + 22 * perFloor;
  EXPECT_EQ(i32At(b, firstFloor + 1), 101);
  EXPECT_EQ(f32At(b, firstFloor + 13), float(shape.storeyHeight));
  EXPECT_EQ(i32At(b, firstFloor + 17), 0);
  std::size_t secondNode = nodes + 22;
  EXPECT_EQ(f32At(b, secondNode + 5), float(shape.spanX));

  // Beams: the first is the column from node index 1 up to the first floor.
  const std::size_t beams = nodes + 22 * f.nodes.size();
  EXPECT_EQ(i32At(b, beams + 1), 1);
  EXPECT_EQ(i32At(b, beams + 5), 1);
  EXPECT_EQ(i32At(b, beams + 9), perFloor + 1);
  EXPECT_EQ(i32At(b, beams + 25), 1); // section C1
  for (const Beam &m : f.beams)
    if (m.role == MemberRole::SecondaryY) {
      std::size_t r = beams + 54 * (m.number - 1);
      EXPECT_EQ(i32At(b, r + 25), 5); // B1
      EXPECT_EQ(i32At(b, r + 29), 11);
      EXPECT_EQ(i32At(b, r + 33), 11);
      EXPECT_EQ(f32At(b, r + 21), 1.0f); // vertical orientation
      break;
    }

  // Trusses and walls.
  const std::size_t trusses = beams + 54 * f.beams.size();
  ASSERT_FALSE(f.trusses.empty());
  EXPECT_EQ(i32At(b, trusses + 1), 1);
  EXPECT_EQ(i32At(b, trusses + 5), f.trusses[0].nodeI);
  EXPECT_EQ(i32At(b, trusses + 25), 6); // V1
  const std::size_t walls = trusses + 38 * f.trusses.size();
  ASSERT_FALSE(f.walls.empty());
  EXPECT_EQ(i32At(b, walls + 1), 1);
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(i32At(b, walls + 5 + 4 * c), f.walls[0].corners[c]);
  EXPECT_EQ(f32At(b, walls + 45), 1.0f); // first row: along x
  EXPECT_EQ(textAt(b, walls + 81, 8), "EW1     ");

  // Case 1: a first-floor DispRecord, then the beam records.
  const std::size_t case1 = walls + 90 * f.walls.size();
  CaseResults r1 = caseResults(f, 1);
  auto d = dispRecordValues(r1, perFloor + 1);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(f32At(b, case1 + 50 * perFloor + 1 + 4 * i), d[i]);
  const std::size_t beamResults = case1 + 50 * f.nodes.size();
  // Find a girder with 3 points in case 1 and check its blocks by hand.
  std::size_t r = beamResults;
  for (const Beam &m : f.beams) {
    int n = beamPointCount(f, m.number, 1);
    if (m.role == MemberRole::GirderX) {
      ASSERT_EQ(n, 3);
      BeamResultValues v = beamResultValues(f, r1, m.number, 1);
      EXPECT_EQ(f32At(b, r + 1 + 4 * 5), v.header[5]); // s6
      EXPECT_EQ(i32At(b, r + 1 + 60), 3);
      EXPECT_EQ(f32At(b, r + 1 + 64), float(m.length / 4)); // p1 of point 1
      // Marker after 128 bytes, then point 2 begins.
      EXPECT_EQ(f32At(b, r + 1 + 128 + 1), float(m.length / 2));
      EXPECT_EQ(f32At(b, r + 1 + 128 + 1 + 64), float(3 * m.length / 4));
      break;
    }
    r += beamResultRecordSize(n);
  }
  std::filesystem::remove_all(dir);
}

TEST(GenLayout, PleHasShortRecordsAndOneEigenRecordPerNodeAndMode) {
  FrameShape shape;
  shape.modes = 4;
  Frame f = built(shape);
  auto dir = tempFolder("ple");
  auto path = dir / "FRAME.PLE";
  ASSERT_TRUE(writePle(path.string(), f).ok);
  auto b = readAll(path);
  const std::uint64_t model =
      18ull * f.nodes.size() + 30ull * (f.beams.size() + f.trusses.size()) + 86ull * f.walls.size();
  ASSERT_EQ(b.size(), 1 + 130 + 42 + model + 4 * 14ull * f.nodes.size());
  EXPECT_EQ(i32At(b, 2), 4);      // eigen analysis
  EXPECT_EQ(i32At(b, 1 + 21), 0); // no sections
  EXPECT_EQ(i32At(b, 1 + 25), 4); // modes
  EXPECT_EQ(textAt(b, 82, 8), "WIN= 5.0");
  const std::size_t nodes = 173;
  EXPECT_EQ(i32At(b, nodes + 18 + 1), f.nodes[1].number);
  const std::size_t beams = nodes + 18 * f.nodes.size();
  EXPECT_EQ(i32At(b, beams + 30 + 5), f.beams[1].nodeI);
  const std::size_t walls = beams + 30 * (f.beams.size() + f.trusses.size());
  EXPECT_EQ(textAt(b, walls + 81, 4), "EW1 ");
  // Mode 2, last node.
  const std::size_t modes = walls + 86 * f.walls.size();
  auto modeVectors = modeShape(f, 2);
  std::size_t last = modes + 14 * f.nodes.size() + 14 * (f.nodes.size() - 1);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(f32At(b, last + 1 + 4 * c), modeVectors.back()[c]);
  std::filesystem::remove_all(dir);
}

TEST(GenLayout, InputFolderHoldsTheSixWorkFilesWithoutHeaderByte) {
  Frame f = built();
  auto dir = tempFolder("input");
  ASSERT_TRUE(writeInputFolder((dir / "work").string(), f).ok);
  const std::pair<const char *, std::uint64_t> files[] = {
      {"CONTROLI.WOK", 172},
      {"DANMENI.WOK", 27 * f.sections.size()},
      {"SETTENI.WOK", 22 * f.nodes.size()},
      {"BEAMI.WOK", 54 * f.beams.size()},
      {"TRUSSI.WOK", 38 * f.trusses.size()},
      {"WALLI.WOK", 90 * f.walls.size()},
  };
  for (auto [name, size] : files)
    EXPECT_EQ(std::filesystem::file_size(dir / "work" / name), size) << name;
  auto control = readAll(dir / "work" / "CONTROLI.WOK");
  EXPECT_EQ(i32At(control, 1), 1);
  EXPECT_EQ(i32At(control, 5), f.counts.nodes);
  EXPECT_EQ(textAt(control, 81, 8), "WIN= 5.0");
  EXPECT_EQ(f64At(control, 130 + 33), 1.0);
  auto nodes = readAll(dir / "work" / "SETTENI.WOK");
  EXPECT_EQ(i32At(nodes, 22 + 1), f.nodes[1].number);
  auto sections = readAll(dir / "work" / "DANMENI.WOK");
  EXPECT_EQ(textAt(sections, 27 + 1, 5), "C2   ");
  std::filesystem::remove_all(dir);
}

TEST(GenLayout, TitleIsCutAtACharacterBoundary) {
  FrameShape shape;
  shape.title = std::string("A") + "架構架構架構架構架構架構架構架構架構架構"; // 1 + 40 bytes
  Frame f = built(shape);
  auto dir = tempFolder("title");
  ASSERT_TRUE(writePlt((dir / "T.PLT").string(), f).ok);
  auto b = readAll(dir / "T.PLT");
  std::string want =
      platform::utf8ToCp932(std::string("A") + "架構架構架構架構架構架構架構架構架構架");
  EXPECT_EQ(textAt(b, 90, 40), want + " ");
  EXPECT_EQ(textAt(b, 132, 32).substr(0, 1), "X");
  std::filesystem::remove_all(dir);
}

TEST(GenLayout, FailedWriteNamesTheFileAndLeavesNothing) {
  Frame f = built();
  auto dir = tempFolder("fail");
  std::string path = (dir / "missing" / "F.PLT").string();
  GenResult r = writePlt(path, f);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  // An older file of the same name survives a write that cannot start.
  Frame empty;
  std::string kept = (dir / "K.PLT").string();
  { std::ofstream(kept) << "old"; }
  EXPECT_FALSE(writePlt(kept, empty).ok);
  EXPECT_EQ(std::filesystem::file_size(kept), 3u);
  std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qora::gen
