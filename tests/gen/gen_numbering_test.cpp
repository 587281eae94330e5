// Numbering schemes as the files carry them: node and member numbers read
// back by hand from the drawing file and the input program's work files,
// and the records that refer to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/gen/gen_bytes.h"
#include "tools/gen/frame_gen.h"

namespace qora::gen {
namespace {

using namespace test;

// Record sizes of the drawing file's model block (long forms).
constexpr std::size_t ModelStart = 1 + 130 + 42;
constexpr std::size_t SectionBytes = 27, NodeBytes = 22, BeamBytes = 54, TrussBytes = 38,
                      WallBytes = 90;

struct FileNumbers {
  std::vector<std::int32_t> nodes, beams, trusses, walls;
  std::vector<unsigned char> results; // every case record, as written
};

// The numbers of a drawing file, read field by field: the header byte, then
// records that each open with a marker byte; the counts follow the analysis
// kind in the control record.
FileNumbers readPltNumbers(const std::vector<unsigned char> &b) {
  FileNumbers out;
  const int counts[] = {i32At(b, 2 + 4), i32At(b, 2 + 8), i32At(b, 2 + 12), i32At(b, 2 + 16)};
  std::size_t at = ModelStart + SectionBytes * std::size_t(i32At(b, 2 + 20));
  std::vector<std::int32_t> *tables[] = {&out.nodes, &out.beams, &out.trusses, &out.walls};
  const std::size_t sizes[] = {NodeBytes, BeamBytes, TrussBytes, WallBytes};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < counts[t]; ++i, at += sizes[t])
      tables[t]->push_back(i32At(b, at + 1));
  out.results.assign(b.begin() + std::ptrdiff_t(at), b.end());
  return out;
}

std::vector<std::int32_t> i32Column(const std::vector<unsigned char> &b, std::size_t first,
                                    std::size_t stride) {
  std::vector<std::int32_t> out;
  for (std::size_t at = first; at + 4 <= b.size(); at += stride)
    out.push_back(i32At(b, at));
  return out;
}

std::vector<std::int32_t> head(const std::vector<std::int32_t> &v, std::size_t n) {
  return {v.begin(), v.begin() + std::ptrdiff_t(std::min(n, v.size()))};
}

struct Scheme {
  const char *name;
  Numbering numbering;
  std::vector<std::int32_t> nodes, firstFloorNodes, beams, storey2Beams, walls;
};

// The default 3 x 2 bay, four-storey frame: 12 nodes a floor; a storey has
// 12 columns, 9 girders along x and 8 beams along y, 4 walls.
const Scheme schemes[] = {
    {"level", Numbering::LevelNodes, {1, 2, 3, 4, 5}, {101, 102}, {1, 2, 3}, {30, 31}, {1, 2, 3}},
    {"sequential", Numbering::Sequential, {1, 2, 3, 4, 5}, {13, 14}, {1, 2, 3}, {30, 31}, {1, 2}},
    {"floor",
     Numbering::ByFloor,
     {101, 102, 103, 104, 105},
     {201, 202},
     {101, 102},
     {201, 202},
     {101, 102, 103, 104, 201}},
    {"gaps",
     Numbering::Gaps,
     {101, 102, 103, 104, 111},
     {201, 202},
     {101, 102},
     {201, 202},
     {101, 102, 111, 112, 201}},
};

TEST(GenNumbering, DrawingFileCarriesTheNumbersOfEveryScheme) {
  auto dir = tempFolder("numbering");
  std::vector<unsigned char> tidyResults;
  for (const Scheme &s : schemes) {
    SCOPED_TRACE(s.name);
    FrameShape shape;
    shape.numbering = s.numbering;
    Frame f;
    ASSERT_TRUE(buildFrame(shape, f).ok);
    auto path = dir / (std::string(s.name) + ".PLT");
    ASSERT_TRUE(writePlt(path.string(), f).ok);
    FileNumbers n = readPltNumbers(readAll(path));
    ASSERT_EQ(n.nodes.size(), 60u);
    EXPECT_EQ(head(n.nodes, s.nodes.size()), s.nodes);
    EXPECT_EQ(std::vector<std::int32_t>(n.nodes.begin() + 12, n.nodes.begin() + 14),
              s.firstFloorNodes);
    EXPECT_EQ(head(n.beams, s.beams.size()), s.beams);
    EXPECT_EQ(std::vector<std::int32_t>(n.beams.begin() + 29, n.beams.begin() + 31),
              s.storey2Beams);
    EXPECT_EQ(head(n.walls, s.walls.size()), s.walls);
    // Every table ascends within 1..99999, as the program's lookups need.
    for (const auto *t : {&n.nodes, &n.beams, &n.trusses, &n.walls}) {
      ASSERT_FALSE(t->empty());
      EXPECT_GE(t->front(), 1);
      EXPECT_LE(t->back(), 99999);
      EXPECT_TRUE(std::is_sorted(t->begin(), t->end(), std::less_equal<>()));
      EXPECT_TRUE(std::adjacent_find(t->begin(), t->end()) == t->end());
    }
    // Results are per record position, so the numbering leaves them as they are.
    if (tidyResults.empty())
      tidyResults = n.results;
    else
      EXPECT_TRUE(n.results == tidyResults);
  }
  std::filesystem::remove_all(dir);
}

TEST(GenNumbering, GapsLeaveFreeNumbersBetweenGridLinesAndMemberGroups) {
  FrameShape shape;
  shape.numbering = Numbering::Gaps;
  Frame f;
  ASSERT_TRUE(buildFrame(shape, f).ok);
  auto dir = tempFolder("gaps");
  ASSERT_TRUE(writePlt((dir / "G.PLT").string(), f).ok);
  FileNumbers n = readPltNumbers(readAll(dir / "G.PLT"));
  // Storey 1: columns 101-112, girders along x 121-129, along y 131-138.
  std::vector<std::int32_t> storey1(n.beams.begin(), n.beams.begin() + 29);
  EXPECT_EQ(storey1[11], 112);
  EXPECT_EQ(storey1[12], 121);
  EXPECT_EQ(storey1[20], 129);
  EXPECT_EQ(storey1[21], 131);
  EXPECT_EQ(storey1[28], 138);
  EXPECT_EQ(n.nodes.back(), 524); // roof, last grid line, last column
  std::filesystem::remove_all(dir);
}

TEST(GenNumbering, WorkFilesReferToTheNumbersOfTheirModel) {
  for (Numbering scheme : {Numbering::Sequential, Numbering::Gaps}) {
    SCOPED_TRACE(int(scheme));
    FrameShape shape;
    shape.numbering = scheme;
    shape.baysX = 4, shape.baysY = 3, shape.storeys = 3;
    Frame f;
    ASSERT_TRUE(buildFrame(shape, f).ok);
    auto dir = tempFolder("refs");
    ASSERT_TRUE(writeInputFolder((dir / "in").string(), f).ok);
    ASSERT_TRUE(writePlm((dir / "in" / "F.PLM").string(), f).ok);
    auto nodesFile = readAll(dir / "in" / "SETTENI.WOK");
    auto beamsFile = readAll(dir / "in" / "BEAMI.WOK");
    const auto nodes = i32Column(nodesFile, 1, NodeBytes);
    const auto beams = i32Column(beamsFile, 1, BeamBytes);
    const std::set<std::int32_t> nodeSet(nodes.begin(), nodes.end()),
        beamSet(beams.begin(), beams.end());
    EXPECT_EQ(nodes.front(), scheme == Numbering::Gaps ? 101 : 1);
    // Nodal loads (28-byte records), forced displacements and temperatures
    // (8 bytes) name nodes; CMQ entries and member loads (12 bytes) beams.
    auto nodal = i32Column(readAll(dir / "in" / "NODEF.WOK"), 0, 28);
    auto forced = i32Column(readAll(dir / "in" / "DISPF.WOK"), 0, 28);
    auto temps = i32Column(readAll(dir / "in" / "TEMPF.WOK"), 0, 8);
    auto cmq = i32Column(readAll(dir / "in" / "CMQF.WOK"), 0, 4);
    auto typed = i32Column(readAll(dir / "in" / "TYPEF.WOK"), 0, 12);
    for (const auto *refs : {&nodal, &forced, &temps}) {
      ASSERT_FALSE(refs->empty());
      for (std::int32_t v : *refs)
        EXPECT_TRUE(nodeSet.count(v)) << v;
    }
    for (const auto *refs : {&cmq, &typed}) {
      ASSERT_FALSE(refs->empty());
      for (std::int32_t v : *refs)
        EXPECT_TRUE(beamSet.count(v)) << v;
    }
    // The check values: one record per beam after the count record, each
    // opening with a zero byte and the member number.
    auto plm = readAll(dir / "in" / "F.PLM");
    const std::size_t record = (plm.size() - 1) / (beams.size() + 1);
    ASSERT_EQ(1 + record * (beams.size() + 1), plm.size());
    auto members = i32Column(plm, 1 + record + 1, record);
    EXPECT_EQ(members, beams);
    std::filesystem::remove_all(dir);
  }
}

TEST(GenNumbering, FloorNumbersThatPass99999AreRefused) {
  // 20 x 20 bays: 1281 beams a storey, so storey 10 would begin at 100001.
  FrameShape big;
  big.baysX = 20, big.baysY = 20, big.storeys = 10;
  big.numbering = Numbering::ByFloor;
  Frame f;
  GenResult r = buildFrame(big, f);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("99999"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("beams"), std::string::npos) << r.error;
  big.storeys = 9;
  EXPECT_TRUE(buildFrame(big, f).ok);
  EXPECT_EQ(f.beams.back().number, 91281);
  // Numbering nodes by level falls back to 1, 2, 3 ... when a level would pass.
  FrameShape tall;
  tall.baysX = 1, tall.baysY = 1, tall.storeys = 1000;
  ASSERT_TRUE(buildFrame(tall, f).ok);
  EXPECT_EQ(f.nodes[4].number, 5);
  EXPECT_EQ(f.nodes.back().number, 4004);
}

} // namespace
} // namespace qora::gen
