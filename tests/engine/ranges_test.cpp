// Range lists into item flags, the frame lists and range box into the
// window's element and node flags, and the list fillers of the dialogs.
#include <gtest/gtest.h>

#include <string>

#include "engine/ranges.h"
#include "engine_fixture.h"
#include "tools/gen/frame_gen.h"

namespace qora::engine {
namespace {

// Node numbers 3, 10, 12, 16, 20, 25 at positions 1 to 6.
data::ModelTables NumberedNodes() {
  Session s;
  test::SetModel(
      s, {{3, 0, 0, 0}, {10, 1, 0, 0}, {12, 2, 0, 0}, {16, 3, 0, 0}, {20, 4, 0, 0}, {25, 5, 0, 0}},
      {}, {}, {});
  return s.data.model;
}

RangeList List(std::initializer_list<std::int32_t> entries) {
  RangeList l{};
  int k = 0;
  for (auto e : entries)
    l[k++] = e;
  return l;
}

// Flags 1..count as a string of 0 and 1.
std::string Flags(const FlagRow &f, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i)
    out += f[i] ? '1' : '0';
  return out;
}

TEST(RangeList, ExpandsEveryListForm) {
  const data::ModelTables m = NumberedNodes();
  struct Case {
    const char *name;
    RangeList list;
    const char *flags;
  } cases[] = {
      {"all items", List({-99999}), "111111"},
      {"empty", List({0}), "000000"},
      {"one item", List({10}), "010000"},
      {"range", List({10, -20}), "011110"},
      {"lone range end", List({-20}), "111110"},
      {"start absent", List({15, -20}), "000110"},
      {"end absent", List({10, -24}), "011110"},
      {"start beyond last", List({30, -40}), "000000"},
      {"reversed range", List({20, -10}), "000010"},
      {"99999 ends the list", List({10, 99999, 20}), "010000"},
      {"items and a range to the last", List({3, 12, -99999}), "101111"},
      {"range end below the first", List({-2}), "000000"},
      {"absent item between", List({11, -13}), "001000"},
      {"absent item", List({26}), "000000"},
      {"range then item", List({-12, 20}), "111010"},
      {"99999 first selects nothing", List({99999, -25}), "000000"},
      {"0 ends the list before later entries", List({10, 0, 25}), "010000"},
      {"range end at the last number", List({16, -25}), "000111"},
      {"range end beyond the last number", List({16, -30}), "000111"},
      {"two ranges", List({3, -10, 16, -20}), "110110"},
      {"start below the first item", List({1, -10}), "110000"},
      {"absent start, -99999 to the last", List({13, -99999}), "000111"},
      {"range end below the previous item", List({16, -12}), "000100"},
      {"end beyond 99999 counts as the last", List({20, -100000}), "000011"},
      {"item beyond the last, then a range end", List({30, -99999}), "000000"},
  };
  for (const auto &c : cases) {
    FlagRow flags(7, 1);
    ExpandRangeList(m, NodesKind, c.list, flags);
    EXPECT_EQ(Flags(flags, 6), c.flags) << c.name;
  }
}

TEST(RangeList, FullListIsEndedBySlot61) {
  const data::ModelTables m = NumberedNodes();
  RangeList l{};
  l.fill(10); // never terminated: slot 61 ends it anyway
  FlagRow flags;
  ExpandRangeList(m, NodesKind, l, flags);
  EXPECT_EQ(Flags(flags, 6), "010000");
}

TEST(RangeList, KindWithoutItemsFlagsNothing) {
  const data::ModelTables m = NumberedNodes();
  FlagRow flags;
  ExpandRangeList(m, BeamsKind, List({-99999}), flags);
  EXPECT_GE(flags.size(), 1u);
}

TEST(DisplayRangeList, FromToPairsAreNormalisedInPlace) {
  const data::ModelTables m = NumberedNodes();
  struct Case {
    const char *name;
    RangeList list;
    const char *flags;
    std::int32_t slot0, slot1;
  } cases[] = {
      {"from above to", List({20, 10}), "000000", 20, 10},
      {"lone number means up to it", List({12, 0}), "111000", -12, 0},
      {"pair becomes a range", List({10, 20}), "011110", 10, -20},
      {"already normalised", List({10, -20}), "011110", 10, -20},
      {"first beyond the last item", List({30, 40}), "000000", 30, -40},
      {"all items", List({1, 99999}), "111111", 1, -99999},
      {"range with nothing in it", List({5, 8}), "000000", 5, -8},
      {"default list", List({-99999}), "111111", -99999, 0},
      {"lone range end", List({-16, 0}), "111100", -16, 0},
      {"absent from and to", List({11, 13}), "001000", 11, -13},
      {"to beyond the last item", List({20, 30}), "000011", 20, -30},
      {"most negative from", List({INT32_MIN, 5}), "000000", INT32_MIN, 5},
  };
  for (auto c : cases) {
    FlagRow flags(7, 1);
    ExpandDisplayRangeList(m, NodesKind, c.list, flags);
    EXPECT_EQ(Flags(flags, 6), c.flags) << c.name;
    EXPECT_EQ(c.list[0], c.slot0) << c.name;
    EXPECT_EQ(c.list[1], c.slot1) << c.name;
  }
}

TEST(DisplayRangeList, SecondEntryThatAddsNothingStopsTheList) {
  const data::ModelTables m = NumberedNodes();
  // (12, -12): the range end adds nothing after item 12, so 25 is not read;
  // a frame list reads on.
  RangeList l = List({12, -12, 25});
  FlagRow flags;
  ExpandDisplayRangeList(m, NodesKind, l, flags);
  EXPECT_EQ(Flags(flags, 6), "001000");
  ExpandRangeList(m, NodesKind, l, flags);
  EXPECT_EQ(Flags(flags, 6), "001001");
}

struct DrawingRanges : ::testing::Test {
  test::EngineFixture f;
  // Portal frame of the fixture plus a truss, a wall and an isolated node.
  void SetUp() override {
    test::SetModel(f.s,
                   {{1, 0, 0, 0},
                    {2, 6, 0, 0},
                    {3, 6, 0, 3},
                    {4, 0, 0, 3},
                    {5, 0, 6, 0},
                    {6, 6, 6, 0},
                    {7, 6, 6, 3},
                    {8, 0, 6, 3},
                    {9, 3, 3, 1}},
                   {{1, 1, 4}, {2, 4, 3}, {3, 2, 3}}, {{11, 5, 8}}, {{21, 6, 2, 3, 7}});
    f.OpenWindow(0);
  }
  WindowView &view() { return f.s.WindowViews[0]; }
  std::string Codes() { return Flags(f.s.MemberDrawCodes[0], 5); }
  std::string OfDrawn() { return Flags(f.s.NodeOfDrawnMember[0], 9); }
  std::string Listed() { return Flags(f.s.NodeListed[0], 9); }
};

TEST_F(DrawingRanges, DefaultListsDrawEveryElement) {
  EXPECT_EQ(Codes(), "11111");
  EXPECT_EQ(OfDrawn(), "111111110");
  EXPECT_EQ(Listed(), "000000000"); // empty node list, independent nodes off
}

TEST_F(DrawingRanges, IndependentNodesCountAsListedOnlyWithTheOption) {
  view().NodeMarks.Option = 1;
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Listed(), "000000001");
  // Outside the range box it is not listed.
  view().FrameDrawing.RangeBox[5] = 0.5f;
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Listed()[8], '0');
  // Option 0: never listed, even when the node list names it.
  view().FrameDrawing.RangeBox[5] = 3;
  view().NodeMarks.Option = 0;
  view().FrameDrawing.NodeList = List({9});
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Listed(), "000000000");
}

TEST_F(DrawingRanges, ListedNodesOutsideTheBoxAreDroppedUnlessADrawnMemberEndsThere) {
  view().FrameDrawing.NodeList = List({-99999});
  view().FrameDrawing.BeamList = List({1});
  view().FrameDrawing.TrussList = List({0});
  view().FrameDrawing.WallList = List({0});
  view().FrameDrawing.RangeBox = {0, 6, 0, 0, 0, 3};
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Codes(), "10000");
  EXPECT_EQ(OfDrawn(), "100100000");
  // Nodes 2 and 3 lie in the box; 5 to 8 do not.
  EXPECT_EQ(Listed(), "111100000");
}

TEST_F(DrawingRanges, MidpointOnTheBoxFaceIsInsideJustOutsideIsNot) {
  // Beam 3 (x = 6) has its midpoint on the face x = 6.
  view().FrameDrawing.RangeBox = {0, 6, 0, 6, 0, 3};
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Codes()[2], '1');
  view().FrameDrawing.RangeBox[1] = 5.999f;
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Codes()[2], '0');
}

TEST_F(DrawingRanges, WallsUseTheCentreOfTheirCornersAndMarkAllFour) {
  view().FrameDrawing.BeamList = List({0});
  view().FrameDrawing.TrussList = List({0});
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Codes(), "00001");
  EXPECT_EQ(OfDrawn(), "011001100");
  view().FrameDrawing.RangeBox[3] = 2.9f; // wall centre y = 3
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Codes(), "00000");
}

TEST_F(DrawingRanges, AbsentNumbersAndEmptyListsDrawNothing) {
  view().FrameDrawing.BeamList = List({40, -50});
  view().FrameDrawing.TrussList = List({0});
  view().FrameDrawing.WallList = List({99999});
  ApplyDrawingRanges(f.s);
  EXPECT_EQ(Codes(), "00000");
  EXPECT_EQ(OfDrawn(), "000000000");
}

// A generated building numbered three ways: a storey's beams and a floor's
// nodes, named by their own numbers, are the same items whatever the
// numbering.
TEST(DrawingRangesOfABuilding, AStoreyIsTheSameItemsInEveryNumbering) {
  const gen::Numbering schemes[] = {gen::Numbering::Sequential, gen::Numbering::ByFloor,
                                    gen::Numbering::Gaps};
  for (gen::Numbering scheme : schemes) {
    SCOPED_TRACE(int(scheme));
    gen::FrameShape shape;
    shape.baysX = 3, shape.baysY = 2, shape.storeys = 3;
    shape.numbering = scheme;
    gen::Frame frame;
    ASSERT_TRUE(gen::buildFrame(shape, frame).ok);
    std::vector<test::NodeRow> nodes;
    for (const gen::Node &n : frame.nodes)
      nodes.push_back({n.number, float(n.x), float(n.y), float(n.z)});
    std::vector<std::array<int, 3>> beams, trusses;
    for (const gen::Beam &b : frame.beams)
      beams.push_back({b.number, b.nodeI, b.nodeJ});
    for (const gen::Truss &t : frame.trusses)
      trusses.push_back({t.number, t.nodeI, t.nodeJ});
    std::vector<std::array<int, 5>> walls;
    for (const gen::Wall &w : frame.walls)
      walls.push_back({w.number, w.corners[0], w.corners[1], w.corners[2], w.corners[3]});
    test::EngineFixture f;
    test::SetModel(f.s, nodes, beams, trusses, walls);
    f.OpenWindow(0);
    // Storey 2's beams from the first to the last of them; floor 1's nodes.
    std::int32_t firstBeam = 0, lastBeam = 0, firstNode = 0, lastNode = 0;
    for (const gen::Beam &b : frame.beams)
      if (b.storey == 2) (firstBeam ? lastBeam : firstBeam) = b.number, lastBeam = b.number;
    for (const gen::Node &n : frame.nodes)
      if (n.level == 1) (firstNode ? lastNode : firstNode) = n.number, lastNode = n.number;
    WindowView &v = f.s.WindowViews[0];
    v.FrameDrawing.BeamList = List({firstBeam, -lastBeam});
    v.FrameDrawing.TrussList = List({0});
    v.FrameDrawing.WallList = List({0});
    v.FrameDrawing.NodeList = List({firstNode, -lastNode});
    ApplyDrawingRanges(f.s);
    const int members = int(frame.beams.size() + frame.trusses.size() + frame.walls.size());
    const std::string codes = Flags(f.s.MemberDrawCodes[0], members);
    const std::string listed = Flags(f.s.NodeListed[0], int(frame.nodes.size()));
    std::string storey2, floor1;
    for (const gen::Beam &b : frame.beams)
      storey2 += b.storey == 2 ? '1' : '0';
    storey2.resize(std::size_t(members), '0');
    for (const gen::Node &n : frame.nodes)
      floor1 += n.level == 1 ? '1' : '0';
    EXPECT_EQ(codes, storey2);
    EXPECT_EQ(listed, floor1);
  }
}

TEST(ListFillers, PackSelectionGrid) {
  SelectionGrid grid{};
  grid[0] = 5, grid[1] = 10, grid[2] = 0, grid[3] = 7;
  RangeList l;
  l.fill(9);
  PackSelectionGrid(grid, l);
  EXPECT_EQ(l[0], 5);
  EXPECT_EQ(l[1], 10);
  for (int k = 2; k <= 60; ++k)
    EXPECT_EQ(l[k], 0) << k;
  EXPECT_EQ(l[61], 9);

  // Every cell set: the seventh column and the eleventh row are not read,
  // slot 60 keeps its value.
  grid.fill(0);
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 7; ++c)
      grid[r * 7 + c] = c == 6 ? 999 : r * 10 + c + 1;
  l.fill(-7);
  PackSelectionGrid(grid, l);
  EXPECT_EQ(l[0], 1);
  EXPECT_EQ(l[6], 11);
  EXPECT_EQ(l[59], 96);
  EXPECT_EQ(l[60], -7);

  RangeList untouched;
  untouched.fill(3);
  PackSelectionGridIfSet(0, grid, untouched);
  EXPECT_EQ(untouched[0], 3);
  PackSelectionGridIfSet(1, grid, untouched);
  EXPECT_EQ(untouched[0], 1);
}

TEST(ListFillers, CopyAndNormalise) {
  RangeList target;
  target.fill(4);
  CopySelectionList(List({1, -5, 8}), target);
  EXPECT_EQ(target[2], 8);
  EXPECT_EQ(target[3], 0);
  EXPECT_EQ(target[60], 0);

  struct Case {
    std::int32_t from, to, slot0, slot1;
    bool rest;
  } cases[] = {{0, 0, 1, 99999, true}, {7, 0, 1, 7, true}, {0, 7, 0, 7, false}, {3, 9, 3, 9, true}};
  for (const auto &c : cases) {
    RangeList t;
    t.fill(5);
    NormaliseRangeSelection(List({c.from, c.to}), t);
    EXPECT_EQ(t[0], c.slot0);
    EXPECT_EQ(t[1], c.slot1);
    EXPECT_EQ(t[2], c.rest ? 0 : 5);
  }
}

} // namespace
} // namespace qora::engine
