// Window slots: growing, clearing in place, cutting back and discarding the
// per-window arrays as windows open and close.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "tests/support/result_caches.h"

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
  // The result caches follow the windows but are sized by the first diagram
  // that reads them.
  EXPECT_EQ(m.s.data.results.WindowResultLoaded.size(), 2u);
  EXPECT_TRUE(m.s.data.results.DisplacementCache[1].empty());
  EXPECT_TRUE(m.s.data.results.StressCache[1].empty());
}

TEST_F(Slots, ReloadResizesCachesAndRenewsChangedLoadCaches) {
  Open(0), Open(1);
  // Window 0 has read its displacements and stresses; window 1 nothing.
  data::ResultStore &r = s.data.results;
  r.sizeRow(r.DisplacementCache, 0, s.data.model.NodeCount)[1].x = 5;
  r.sizeRow(r.StressCache, 0, s.data.model.MemberTotal)[1].element = 1;
  test::SetModel(s, {{1, 0, 0, 0}, {2, 1, 0, 0}}, {{1, 1, 2}}, {}, {});
  ASSERT_TRUE(ResizeWindowModelArrays(s, 0));
  ASSERT_TRUE(ResizeWindowModelArrays(s, 1));
  EXPECT_EQ(r.DisplacementCache[0].size(), 3u);
  EXPECT_EQ(r.DisplacementCache[0][1].x, 5);
  EXPECT_EQ(r.StressCache[0].size(), 2u);
  EXPECT_TRUE(r.ReactionCache[0].empty());
  EXPECT_TRUE(r.DisplacementCache[1].empty());
  EXPECT_TRUE(r.StressCache[1].empty());
  EXPECT_EQ(s.HighestWindowSlot, 1);

  // Check ratios follow a model that gained beams, keeping their values.
  test::EngineFixture m;
  m.s.data.dataKind = data::DataKind::ResultM;
  ASSERT_TRUE(GrowWindowArrays(m.s, 0));
  m.s.CheckRatioTable[0][3] = {0.5f, 0.7f};
  test::SetModel(m.s, {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}},
                 {{1, 1, 2}, {2, 2, 3}, {3, 1, 3}, {4, 1, 2}, {5, 2, 3}}, {}, {});
  ASSERT_TRUE(ResizeWindowModelArrays(m.s, 0));
  EXPECT_EQ(m.s.CheckRatioTable[0].size(), 6u);
  EXPECT_EQ(m.s.CheckRatioTable[0][3], (CheckRatioRow{0.5f, 0.7f}));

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

// A model of `nodes` nodes numbered from 101 with gaps, in a row, and a beam
// between each node and the next.
void RowModel(Session &s, int nodes) {
  std::vector<test::NodeRow> rows;
  std::vector<std::array<int, 3>> beams;
  for (int i = 1; i <= nodes; ++i) {
    rows.push_back({100 + 2 * i - 1 + (i > 4 ? 6 : 0), float(i), 0, 0});
    if (i > 1) beams.push_back({100 + i - 1, i - 1, i});
  }
  test::SetModel(s, rows, beams, {}, {});
}

TEST_F(Slots, ReloadSizesEveryWindowsFlagRowsToTheModelKeepingTheFlagsThatRemain) {
  Open(0), Open(1);
  s.MemberDrawCodes[1][2] = 1;
  s.NodeListed[0][3] = 1;
  struct Case {
    const char *name;
    int nodes;
  };
  // Grown, shrunk below the first model, and back to the fixture's four nodes.
  const Case cases[] = {{"grown", 9}, {"shrunk", 3}, {"as first", 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RowModel(s, c.nodes);
    ASSERT_TRUE(ResizeWindowModelArrays(s, 1));
    const std::size_t nodes = std::size_t(c.nodes) + 1, elements = std::size_t(c.nodes);
    for (int w = 0; w <= 1; ++w) {
      SCOPED_TRACE(w);
      EXPECT_EQ(s.MemberDrawCodes[w].size(), elements);
      EXPECT_EQ(s.MemberInRange[w].size(), nodes);
      EXPECT_EQ(s.NodeListed[w].size(), nodes);
      EXPECT_EQ(s.NodeOfDrawnMember[w].size(), nodes);
    }
    EXPECT_EQ(s.MemberDrawCodes[1][2], 1);
    EXPECT_EQ(s.NodeListed[0][3], 1);
  }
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
  EXPECT_EQ(s.MemberDrawCodes[0].size(), 4u); // the fixture's beams 1..3
}

// Marks every per-window entry of `slot` that exists for the data kind.
void MarkSlot(Session &s, int slot) {
  auto has = [slot](const auto &v) { return std::size_t(slot) < v.size(); };
  s.WindowSlots[slot].DialogApplied[5] = 1;
  s.FrameRangeGrids[slot][2][3] = 7;
  s.DecorationOptions[slot][0].Shown = 1;
  s.SupportOptions[slot].Range[0] = 3;
  s.SectionNameOptions[slot][0] = 1;
  s.EndConditionRange[slot][0] = 4;
  s.LocalAxisRange[slot][0] = 4;
  s.WindowCaptions[slot] = {"base", "shown", ""};
  s.ViewAngles[slot][0] = 30;
  s.DrawRangeInput[slot][0] = -99999;
  if (has(s.DeformationOutput)) {
    s.DeformationOutput[slot].ShowValues = 1;
    s.MomentOutput[slot].ScaleFactor = 2;
    s.ShearOutput[slot].GridFlag = 1;
    s.AxialOutput[slot].SelectionGrids[0][0] = 5;
    s.ReactionRangeInput[slot] = {1, 2, 3};
  }
  if (has(s.DecimalOptions)) s.DecimalOptions[slot][0] = 3;
  if (has(s.CheckOptions)) {
    s.CheckOptions[slot].WarningLevel = 0.9f;
    s.CheckRatioTable[slot][1] = {0.5f, 0.6f};
  }
  if (has(s.LoadDiagramOptions)) {
    s.LoadDiagramOptions[slot].LoadKind = 2;
    s.NodalLoadCache[slot][1].node = 5;
    s.CmqLoadCache[slot][1] = 5;
    s.MemberLoadCache[slot][1].member = 5;
  }
  data::ResultStore &r = s.data.results;
  r.WindowCaseIds[slot] = "2    ";
  r.WindowResultLoaded[slot][1] = 1;
  r.WindowCaseFileNumbers[slot] = 3;
  if (s.data.dataKind != data::DataKind::Input3D) {
    // As the result loaders leave them.
    qora::test_support::sizeWindowCaches(r, slot, s.data.model.NodeCount, s.data.model.MemberTotal);
    r.DisplacementCache[slot][1].x = 1;
    r.StressCache[slot][1].forces[0] = 1;
    r.ReactionCache[slot][1].r[0] = 1;
  }
}

TEST_F(Slots, ReleaseBelowTheHighestClearsEachArrayAsItsKindSays) {
  using K = data::DataKind;
  struct Case {
    K kind;
    bool caseIdBlanked, resultCachesZeroed;
  } cases[] = {{K::Input3D, false, false},
               {K::Result3D, true, true},
               {K::EigenResult3D, true, true},
               {K::InputM, false, false},
               {K::ResultM, false, false}};
  for (const auto &c : cases) {
    test::EngineFixture g;
    Session &t = g.s;
    t.data.dataKind = c.kind;
    t.LoadCaseTotal = 1;
    t.NodalLoadMax = t.CmqLoadMax = t.MemberLoadMax = 2;
    for (int slot = 0; slot < 3; ++slot)
      ASSERT_TRUE(GrowWindowArrays(t, slot));
    MarkSlot(t, 1);
    ReleaseWindowSlot(t, 1);
    const auto name = ::testing::Message() << "kind " << int(c.kind);

    // Cleared for every kind.
    EXPECT_EQ(t.WindowSlots[1].InUse, 0) << name;
    EXPECT_EQ(t.WindowSlots[1].DialogApplied[5], 0) << name;
    EXPECT_EQ(t.FrameRangeGrids[1][2][3], 0) << name;
    EXPECT_EQ(t.DecorationOptions[1][0].Shown, 0) << name;
    EXPECT_EQ(t.SupportOptions[1].Range[0], 0) << name;
    EXPECT_EQ(t.SectionNameOptions[1][0], 0) << name;
    EXPECT_EQ(t.EndConditionRange[1][0], 0) << name;
    EXPECT_EQ(t.LocalAxisRange[1][0], 0) << name;
    EXPECT_EQ(t.ViewAngles[1][0], 0) << name;
    EXPECT_EQ(t.DrawRangeInput[1][0], 0) << name;
    // Only the base caption is cleared.
    EXPECT_EQ(t.WindowCaptions[1][0], "") << name;
    EXPECT_EQ(t.WindowCaptions[1][1], "shown") << name;

    const data::ResultStore &r = t.data.results;
    EXPECT_EQ(r.WindowCaseIds[1], c.caseIdBlanked ? "     " : "2    ") << name;
    // Loaded flags and case file numbers are left for the next opening.
    EXPECT_EQ(r.WindowResultLoaded[1][1], 1) << name;
    EXPECT_EQ(r.WindowCaseFileNumbers[1], 3) << name;
    if (c.kind != K::Input3D) {
      // Zeroed caches are given back: a cache not read stands for zeros.
      if (c.resultCachesZeroed) {
        EXPECT_TRUE(r.DisplacementCache[1].empty()) << name;
        EXPECT_TRUE(r.StressCache[1].empty()) << name;
      } else {
        EXPECT_EQ(r.DisplacementCache[1][1].x, 1) << name;
        EXPECT_EQ(r.StressCache[1][1].forces[0], 1) << name;
      }
      EXPECT_EQ(r.ReactionCache[1][1].r[0], 1) << name; // untouched
    }
    if (c.kind == K::Result3D || c.kind == K::EigenResult3D) {
      // The deformation record is cleared and the others become copies of it.
      EXPECT_EQ(t.DeformationOutput[1].ShowValues, 0) << name;
      EXPECT_EQ(t.MomentOutput[1].ScaleFactor, 0) << name;
      EXPECT_EQ(t.ShearOutput[1].GridFlag, 0) << name;
      EXPECT_EQ(t.AxialOutput[1].SelectionGrids[0][0], 0) << name;
      EXPECT_EQ(t.ReactionRangeInput[1], (ReactionRangeRecord{1, 2, 3})) << name;
    }
    if (c.kind == K::Input3D || c.kind == K::Result3D) {
      EXPECT_EQ(t.DecimalOptions[1][0], 0) << name;
    }
    if (c.kind == K::ResultM) {
      EXPECT_FLOAT_EQ(t.CheckOptions[1].WarningLevel, 0.9f) << name; // untouched
      EXPECT_EQ(t.CheckRatioTable[1][1], (CheckRatioRow{0, 0})) << name;
    }
    if (c.kind == K::Input3D) {
      EXPECT_EQ(t.LoadDiagramOptions[1].LoadKind, 0) << name;
      EXPECT_EQ(t.NodalLoadCache[1][1].node, 0) << name;
      EXPECT_EQ(t.CmqLoadCache[1][1], 0) << name;
      EXPECT_EQ(t.MemberLoadCache[1][1].member, 0) << name;
    }
    // Nothing was cut.
    EXPECT_EQ(t.WindowSlots.size(), 3u) << name;
    EXPECT_EQ(t.HighestWindowSlot, 2) << name;
  }
}

TEST_F(Slots, CuttingBackKeepsTheRemainingWindowsAndDropsTheReleasedOne) {
  Open(0), Open(1), Open(2);
  MarkSlot(s, 1);
  MarkSlot(s, 2);
  ReleaseWindowSlot(s, 2);
  EXPECT_EQ(s.HighestWindowSlot, 1);
  EXPECT_EQ(s.DecorationOptions.size(), 2u);
  EXPECT_EQ(s.DeformationOutput.size(), 2u);
  EXPECT_EQ(s.data.results.StressCache.size(), 2u);
  EXPECT_EQ(s.DecorationOptions[1][0].Shown, 1); // slot 1 as it was
  EXPECT_EQ(s.WindowCaptions[1][0], "base");
  // The next window in slot 2 starts from cleared entries.
  Open(2);
  EXPECT_EQ(s.DecorationOptions[2][0].Shown, 0);
  EXPECT_EQ(s.ReactionRangeInput[2], (ReactionRangeRecord{}));
  EXPECT_EQ(s.WindowCaptions[2][0], "");
}

TEST_F(Slots, DiscardingKeepsOnlyWhatTheNextOpeningResets) {
  Open(0);
  MarkSlot(s, 0);
  s.CaptionSlotCount.assign(11, 1);
  s.CaptionSlotOrder.resize(11);
  ReleaseWindowSlot(s, -1);
  EXPECT_EQ(s.HighestWindowSlot, -1);
  for (std::size_t size :
       {s.WindowSlots.size(), s.FrameRangeGrids.size(), s.DecorationOptions.size(),
        s.WindowCaptions.size(), s.DeformationOutput.size(), s.AxialOutput.size(),
        s.DecimalOptions.size(), s.ViewAngles.size(), s.DrawRangeInput.size(),
        s.CaptionSlotCount.size(), s.CaptionSlotOrder.size(),
        s.data.results.DisplacementCache.size(), s.data.results.StressCache.size(),
        s.data.results.ReactionCache.size(), s.data.results.WindowCaseIds.size()})
    EXPECT_EQ(size, 0u);
  EXPECT_EQ(s.ReactionRangeInput.size(), 1u);
  EXPECT_EQ(s.data.results.WindowResultLoaded.size(), 1u);
  EXPECT_EQ(s.data.results.WindowCaseFileNumbers.size(), 1u);
  EXPECT_EQ(s.WindowViews.size(), 1u);
}

TEST_F(Slots, ReloadThatFirstNamesLoadCasesGivesTheWindowsTheirLoadOptions) {
  test::EngineFixture in;
  in.s.data.dataKind = data::DataKind::Input3D;
  ASSERT_TRUE(GrowWindowArrays(in.s, 0));
  ASSERT_TRUE(GrowWindowArrays(in.s, 1));
  EXPECT_TRUE(in.s.LoadDiagramOptions.empty());
  in.s.LoadCaseTotal = 2;
  in.s.NodalLoadMax = 3;
  ASSERT_TRUE(ResizeWindowModelArrays(in.s, 0));
  ASSERT_TRUE(ResizeWindowModelArrays(in.s, 1));
  EXPECT_EQ(in.s.LoadDiagramOptions.size(), 2u);
  EXPECT_EQ(in.s.NodalLoadCache.size(), 2u);
  EXPECT_EQ(in.s.NodalLoadCache[1].size(), 4u);
}

} // namespace
} // namespace qora::engine
