// Window slots: growing, clearing in place, cutting back and discarding the
// per-window arrays as windows open and close.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace qora::engine {
namespace {

struct Slots : ::testing::Test {
  test::EngineFixture f;
  Session &s = f.s;
  void Open(int slot) {
    ASSERT_TRUE(GrowWindowArrays(s, slot));
    ASSERT_TRUE(PrepareWindowViewArrays(s, slot));
  }
  std::size_t Windows() const { return s.WindowSlots.size(); }
};

TEST_F(Slots, ClosingAMiddleWindowClearsItInPlace) {
  Open(0), Open(1), Open(2);
  s.DecorationOptions[1][0].Shown = 1;
  s.WindowSlots[1].DialogApplied[3] = 1;
  s.ViewAngles[1] = {1, 2, 3, 4};
  s.WindowCaptions[1][0] = "base";
  s.DeformationOutput[1].ShowValues = 1;
  s.MomentOutput[1].ShowValues = 1;
  s.ReactionRangeInput[1] = {1, 2, 3};
  s.data.results.WindowCaseIds[1] = "2    ";
  ReleaseWindowSlot(s, 1);
  EXPECT_EQ(Windows(), 3u);
  EXPECT_EQ(s.HighestWindowSlot, 2);
  EXPECT_EQ(s.WindowSlots[1].InUse, 0);
  EXPECT_EQ(s.WindowSlots[1].DialogApplied[3], 0);
  EXPECT_EQ(s.DecorationOptions[1][0].Shown, 0);
  EXPECT_EQ(s.ViewAngles[1], (ViewAngleRecord{}));
  EXPECT_EQ(s.WindowCaptions[1][0], "");
  EXPECT_EQ(s.MomentOutput[1].ShowValues, 0);
  EXPECT_EQ(s.ReactionRangeInput[1], (ReactionRangeRecord{1, 2, 3})); // untouched
  EXPECT_EQ(s.data.results.WindowCaseIds[1], "     ");
  // The next window takes slot 1 without any array growing.
  EXPECT_EQ(FindFreeWindowSlot(s), 1);
  Open(1);
  EXPECT_EQ(Windows(), 3u);
  EXPECT_EQ(s.HighestWindowSlot, 2);
}

TEST_F(Slots, ClosingTheHighestCutsBackToTheHighestInUse) {
  Open(0), Open(1), Open(2);
  ReleaseWindowSlot(s, 1);
  ReleaseWindowSlot(s, 2);
  EXPECT_EQ(s.HighestWindowSlot, 0);
  EXPECT_EQ(Windows(), 1u);
  EXPECT_EQ(s.DecorationOptions.size(), 1u);
  EXPECT_EQ(s.data.results.WindowCaseIds.size(), 1u);
  EXPECT_EQ(s.WindowSlots[0].InUse, 1);
  // View records are not cut.
  EXPECT_EQ(s.WindowViews.size(), 3u);
}

TEST_F(Slots, ClosingTheOnlyWindowDiscardsEverything) {
  Open(0);
  ReleaseWindowSlot(s, 0);
  EXPECT_EQ(s.HighestWindowSlot, -1);
  EXPECT_TRUE(s.WindowSlots.empty());
  EXPECT_TRUE(s.ViewAngles.empty());
  EXPECT_TRUE(s.data.results.DisplacementCache.empty());
  EXPECT_EQ(FindFreeWindowSlot(s), 0);
  Open(0);
  EXPECT_EQ(s.HighestWindowSlot, 0);
}

TEST_F(Slots, TenWindowsLeaveNoFreeSlot) {
  for (int i = 0; i < MaxWindows; ++i) {
    EXPECT_EQ(FindFreeWindowSlot(s), i);
    Open(i);
  }
  EXPECT_EQ(FindFreeWindowSlot(s), NoFreeWindowSlot);
  EXPECT_FALSE(GrowWindowArrays(s, 10));
  EXPECT_EQ(s.HighestWindowSlot, 9);
}

TEST_F(Slots, OutOfRangeSlotsAreRefusedOrIgnored) {
  Open(0);
  EXPECT_FALSE(GrowWindowArrays(s, -3));
  EXPECT_FALSE(GrowWindowArrays(s, 42));
  EXPECT_FALSE(PrepareWindowViewArrays(s, 10));
  EXPECT_FALSE(ResizeWindowModelArrays(s, -1));
  ReleaseWindowSlot(s, 5);  // beyond the highest slot
  ReleaseWindowSlot(s, -7); // neither a slot nor "everything"
  EXPECT_EQ(s.HighestWindowSlot, 0);
  EXPECT_EQ(s.WindowSlots[0].InUse, 1);
}

TEST_F(Slots, ArraysFollowTheDataKind) {
  s.data.dataKind = data::DataKind::Input3D;
  s.LoadCaseTotal = 2;
  s.NodalLoadMax = 4;
  Open(0);
  EXPECT_EQ(s.DecimalOptions.size(), 1u);
  EXPECT_TRUE(s.DeformationOutput.empty());
  EXPECT_TRUE(s.CheckOptions.empty());
  EXPECT_EQ(s.LoadDiagramOptions.size(), 1u);
  EXPECT_EQ(s.NodalLoadCache[0].size(), 5u);
  EXPECT_TRUE(s.CmqLoadCache.empty());
  EXPECT_TRUE(s.data.results.DisplacementCache.empty() ||
              s.data.results.DisplacementCache[0].empty());

  test::EngineFixture m;
  m.s.data.dataKind = data::DataKind::ResultM;
  ASSERT_TRUE(GrowWindowArrays(m.s, 1));
  EXPECT_EQ(m.s.CheckOptions.size(), 2u);
  EXPECT_EQ(m.s.CheckRatioTable[1].size(), 4u); // beams 1..3
  EXPECT_TRUE(m.s.DecimalOptions.empty());
  EXPECT_EQ(m.s.data.results.DisplacementCache[1].size(), 5u); // nodes 1..4
  EXPECT_EQ(m.s.data.results.StressCache[1].size(), 4u);
}

TEST_F(Slots, ReloadResizesCachesAndRenewsChangedLoadCaches) {
  Open(0), Open(1);
  test::SetModel(s, {{1, 0, 0, 0}, {2, 1, 0, 0}}, {{1, 1, 2}}, {}, {});
  ASSERT_TRUE(ResizeWindowModelArrays(s, 0));
  ASSERT_TRUE(ResizeWindowModelArrays(s, 1));
  EXPECT_EQ(s.data.results.DisplacementCache[0].size(), 3u);
  EXPECT_EQ(s.data.results.DisplacementCache[1].size(), 3u);
  EXPECT_EQ(s.HighestWindowSlot, 1);

  test::EngineFixture in;
  in.s.data.dataKind = data::DataKind::Input3D;
  in.s.LoadCaseTotal = 1;
  in.s.CmqLoadMax = 2;
  ASSERT_TRUE(GrowWindowArrays(in.s, 0));
  in.s.CmqLoadCache[0][1] = 77;
  in.s.PreviousCmqLoadMax = 2;
  in.s.CmqLoadMax = 5;
  ASSERT_TRUE(ResizeWindowModelArrays(in.s, 0));
  EXPECT_EQ(in.s.CmqLoadCache[0].size(), 6u);
  EXPECT_EQ(in.s.CmqLoadCache[0][1], 0);
}

TEST_F(Slots, ReusedViewSlotStartsWithClearFlagsAndKeepsItsRecord) {
  Open(0), Open(1);
  s.MemberDrawCodes[0][1] = 11;
  s.NodeListed[0][2] = 1;
  s.WindowViews[0].Reactions.From = 8;
  ReleaseWindowSlot(s, 0);
  Open(0);
  EXPECT_EQ(s.MemberDrawCodes[0][1], 0);
  EXPECT_EQ(s.NodeListed[0][2], 0);
  EXPECT_EQ(s.WindowViews[0].Reactions.From, 8);
  EXPECT_EQ(s.MemberDrawCodes[0].size(), std::size_t(data::MaxElements) + 1);
}

} // namespace
} // namespace qora::engine
