// Number-to-index lookups.
#include <gtest/gtest.h>

#include "data/lookups.h"

namespace qora::data::test {
namespace {

std::vector<NodeEntry> nodes(std::initializer_list<int> numbers) {
  std::vector<NodeEntry> t(1);
  for (int n : numbers)
    t.push_back(NodeEntry{n});
  return t;
}

std::int32_t look(const std::vector<NodeEntry> &t, std::int32_t number, std::int16_t mode = 0) {
  std::int32_t index = 12345, n = number;
  LookUpNodeIndex(index, n, 1, std::int32_t(t.size()) - 1, t, mode);
  return index;
}

TEST(Lookups, ThreeNodes) {
  const auto t = nodes({10, 20, 30});
  const struct {
    int number, mode, index;
  } table[] = {{20, 0, 2},  {99999, 0, 3}, {-99999, 0, 3}, {5, 0, -1},  {-5, 0, -1},
               {15, 0, -2}, {-15, 0, 1},   {25, 0, -3},    {-25, 0, 2}, {40, 0, -3},
               {40, 2, -4}, {-40, 0, 3},   {-10, 0, 1},    {10, 0, 1},  {30, 0, 3}};
  for (auto c : table)
    EXPECT_EQ(look(t, c.number, std::int16_t(c.mode)), c.index) << c.number;
  std::int32_t index = 3, number = 0;
  LookUpNodeIndex(index, number, 2, 3, t, 0);
  EXPECT_EQ(number, 30);
}

TEST(Lookups, OneNode) {
  const auto t = nodes({10});
  EXPECT_EQ(look(t, 10), 1);
  EXPECT_EQ(look(t, 5), -1);
  EXPECT_EQ(look(t, 11), -1);
  EXPECT_EQ(look(t, 11, 2), -2);
  EXPECT_EQ(look(t, -11), 1);
}

TEST(Lookups, LongTableBisects) {
  std::vector<NodeEntry> t(1);
  for (int i = 1; i <= 5000; ++i)
    t.push_back(NodeEntry{i * 3});
  for (int i = 1; i <= 5000; i += 37)
    EXPECT_EQ(look(t, i * 3), i);
  EXPECT_EQ(look(t, 3 * 100 + 1), -101);
  EXPECT_EQ(look(t, -(3 * 100 + 1)), 100);
}

TEST(Lookups, EmptyTableAnswersAbsent) {
  const std::vector<NodeEntry> empty;
  const auto placeholderOnly = nodes({});
  for (int number : {1, 99999, -99999, -5}) {
    std::int32_t index = 7, n = number;
    LookUpNodeIndex(index, n, 1, 0, placeholderOnly, 0);
    EXPECT_EQ(index, AbsentIndex);
    index = 7;
    LookUpNodeIndex(index, n, 1, 3, empty, 0); // a count larger than the table
    EXPECT_EQ(index, AbsentIndex);
  }
  std::int32_t index = 1, number = 99;
  LookUpNodeIndex(index, number, 2, 0, empty, 0);
  EXPECT_EQ(number, AbsentNumber);
  const auto t = nodes({10, 20});
  index = 3;
  LookUpNodeIndex(index, number, 2, 2, t, 0);
  EXPECT_EQ(number, AbsentNumber);
}

TEST(Lookups, MemberTrussAndWallTablesShareTheRules) {
  std::vector<BeamEntry> beams(3);
  beams[1].number = 4;
  beams[2].number = 8;
  std::int32_t index = 0, number = 6;
  LookUpMemberIndex(index, number, 1, 2, beams, 0);
  EXPECT_EQ(index, -2);
  std::vector<TrussEntry> trusses(2);
  trusses[1].number = 7;
  number = 7;
  LookUpTrussIndex(index, number, 1, 1, trusses, 0);
  EXPECT_EQ(index, 1);
  std::vector<WallEntry> walls(2);
  walls[1].number = 2;
  number = -99999;
  LookUpWallIndex(index, number, 1, 1, walls, 0);
  EXPECT_EQ(index, 1);
}

} // namespace
} // namespace qora::data::test
