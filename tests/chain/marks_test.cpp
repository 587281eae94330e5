// Marks of the listed members of the moment, shear and axial diagrams.
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "diagrams/value_output.h"

namespace qora::diagrams::test {
namespace {

// Beams numbered `first`, first+1, ... (nine), two trusses, two walls.
struct MarksTest : ::testing::Test, ChainFixture {
  void build(int first) {
    std::vector<engine::test::NodeRow> nodes;
    for (int i = 0; i < 12; ++i)
      nodes.push_back({i + 1, float(i), 0, float(i % 3)});
    std::vector<std::array<int, 3>> beams;
    for (int b = 0; b < 9; ++b)
      beams.push_back({first + b, b + 1, b + 2});
    engine::test::SetModel(s, nodes, beams, {{1, 1, 3}, {2, 2, 4}},
                           {{1, 1, 2, 3, 4}, {2, 5, 6, 7, 8}});
    OpenWindow(0);
    auto &codes = s.MemberDrawCodes[0];
    for (int e = 1; e <= 13; ++e)
      codes[std::size_t(e)] = 1;
  }
  engine::RangeList list(std::initializer_list<std::int32_t> entries) {
    engine::RangeList l{};
    std::size_t i = 0;
    for (std::int32_t e : entries)
      l[i++] = e;
    return l;
  }
  std::vector<int> codes(int from, int to) {
    std::vector<int> out;
    for (int e = from; e <= to; ++e)
      out.push_back(s.MemberDrawCodes[0][std::size_t(e)]);
    return out;
  }
};

TEST_F(MarksTest, MomentListsMarkOneTwoAndBoth) {
  build(1);
  view().Moment.Lists = {list({3, -5}), list({4}), list({2})};
  MarkListedDiagramMembers(s, 1);
  EXPECT_EQ(codes(1, 9), (std::vector<int>{1, 1, 21, 31, 21, 1, 1, 1, 1}));
  EXPECT_EQ(codes(10, 13), (std::vector<int>{1, 1, 1, 11})); // wall 2 is element 13
}

TEST_F(MarksTest, ListEntriesAndRanges) {
  struct Case {
    engine::RangeList l;
    std::vector<int> beams; // marked beams of 1..9 (list 2: code 11)
  } cases[] = {
      {list({-4}), {1, 2, 3, 4}},  {list({7, -5}), {7}},
      {list({2, 9999, 5}), {2}},   {list({2, 0, 6}), {2, 6}},
      {list({8, -99999}), {8, 9}}, {list({99999, 3}), {}}, // 99999 ends a moment or shear list
      {list({2, 2}), {2}},                                 // named twice stays 11
      {list({50, -60}), {}},                               // a range wholly beyond the last beam
  };
  for (const Case &c : cases) {
    build(1);
    view().Shear.Lists = {engine::RangeList{}, c.l, engine::RangeList{}};
    MarkListedDiagramMembers(s, 2);
    std::vector<int> marked;
    for (int e = 1; e <= 9; ++e)
      if (s.MemberDrawCodes[0][std::size_t(e)] == 11) marked.push_back(e);
    EXPECT_EQ(marked, c.beams) << c.l[0] << "," << c.l[1];
  }
}

TEST_F(MarksTest, RangeBelowTheFirstBeamMarksNothing) {
  build(5); // beams 5 to 13
  view().Moment.Lists = {list({-3}), list({-4}), engine::RangeList{}};
  MarkListedDiagramMembers(s, 1);
  EXPECT_EQ(codes(1, 9), std::vector<int>(9, 1));
}

TEST_F(MarksTest, UndrawnElementsStayAndEarlierMarksAreCleared) {
  build(1);
  s.MemberDrawCodes[0][4] = 0;
  s.MemberDrawCodes[0][6] = 31; // left by an earlier diagram
  view().Moment.Lists = {list({3, -5}), engine::RangeList{}, engine::RangeList{}};
  MarkListedDiagramMembers(s, 1);
  EXPECT_EQ(codes(3, 6), (std::vector<int>{21, 0, 21, 1}));
}

TEST_F(MarksTest, AxialListsMarkTheirOwnKindAndReadTheLastItem) {
  build(1);
  view().Axial.Lists = {list({99999}), list({-1}), list({2})};
  MarkAxialDiagramMembers(s);
  EXPECT_EQ(codes(8, 13), (std::vector<int>{1, 11, 11, 1, 1, 11}));
}

} // namespace
} // namespace qora::diagrams::test
