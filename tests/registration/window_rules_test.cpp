// What a registration takes from a window for each data kind, and how a
// record of each generation sets a window again.
#include <gtest/gtest.h>

#include "engine/frame_output_control.h"
#include "registration/entry_codec.h"
#include "registration/entry_window.h"
#include "registration_fixture.h"

namespace qora::registration::test {
namespace {

using data::DataKind;
using G = EntryGeneration;

struct Rules : ::testing::Test {
  std::unique_ptr<RegistrationFixture> fx;
  void open(DataKind kind) {
    fx = std::make_unique<RegistrationFixture>(kind);
    fx->openWindow(0);
  }
  engine::WindowView &view() { return fx->s.WindowViews[0]; }
};

TEST_F(Rules, ScaleFactorsAreStoredAsWholeNumbersHalvesToEven) {
  open(DataKind::Result3D);
  const std::pair<float, float> cases[] = {
      {2.5f, 2.0f}, {3.5f, 4.0f}, {0.4f, 0.0f}, {1e7f, 32767.0f}};
  for (auto [in, out] : cases) {
    view().Moment.Order = 100;
    fx->s.MomentOutput[0].ScaleFactor = in;
    EntryRecord r;
    ASSERT_TRUE(FillEntryFromWindow(fx->s, {}, r));
    fx->s.MomentOutput[0].ScaleFactor = -1;
    ASSERT_TRUE(ApplyEntryToWindow(fx->s, r, G::Current));
    EXPECT_EQ(fx->s.MomentOutput[0].ScaleFactor, out) << in;
  }
}

TEST_F(Rules, AnInputWindowLeavesTheResultBlocksAlone) {
  open(DataKind::Input3D);
  view().Moment.Order = 100; // cannot be on for the input kind, but is not taken
  view().Reactions.Order = 1;
  view().MemberLoads.Order = 100;
  EntryRecord r;
  r.MomentBlock.Settings = {9, 9, 9, 9};
  r.ReactionBlock.ShowValues = 9;
  ASSERT_TRUE(FillEntryFromWindow(fx->s, {}, r));
  for (int slot : {11, 12, 13, 14, 20, 31, 32})
    EXPECT_EQ(r.LayerOrders[std::size_t(slot)], 0) << slot;
  EXPECT_EQ(r.LayerOrders[LayerSlot::MemberLoads], 100);
  EXPECT_EQ(r.MomentBlock.Settings, (std::array<std::int16_t, 4>{9, 9, 9, 9}));
  EXPECT_EQ(r.ReactionBlock.ShowValues, 9);
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, r, G::Current));
  EXPECT_EQ(view().Moment.Order, 0);
  EXPECT_EQ(view().Reactions.Order, 0);
}

// Load layers of an input window: the lowest set slot wins, all five unset
// keeps the window's, the ranges of every set slot are restored.
TEST_F(Rules, OneLoadLayerSurvivesAndAllUnsetKeepsTheWindows) {
  struct Case {
    G generation;
    std::array<std::int16_t, 5> saved; // slots 15 to 19
    std::array<std::int16_t, 5> expected;
  };
  const Case cases[] = {
      {G::Current, {100, 0, 0, 0, 100}, {100, 0, 0, 0, 0}},
      {G::G2600, {0, 0, 1, 0, 100}, {0, 0, 1, 0, 0}},
      {G::G2600, {100, 0, 100, 0, 0}, {100, 0, 0, 0, 0}},
      {G::Current, {0, 0, 0, 0, 100}, {0, 0, 0, 0, 100}},
      {G::Current, {0, 0, 0, 0, 0}, {0, 100, 0, 0, 0}}, // the window's stay
      {G::G2522, {100, 0, 0, 0, 0}, {0, 100, 0, 0, 0}}, // no load words in 2522
  };
  open(DataKind::Input3D);
  for (const Case &c : cases) {
    view().NodalLoads = {};
    view().TemperatureLoads = {};
    view().CmqLoads.Order = 100;
    EntryRecord r;
    for (int k = 0; k < 5; ++k)
      r.LayerOrders[std::size_t(15 + k)] = c.saved[std::size_t(k)];
    r.NodalLoadBlock.Range = {3, 8, 0};
    r.NodalLoadBlock.Directions = {1, 0, 1, 0, 1, 0, 0};
    r.NodalLoadBlock.ShowValues = 1;
    r.TemperatureLoadBlock.Range = {2, 5, 0};
    r.TemperatureLoadBlock.ShowValues = 1;
    ASSERT_TRUE(ApplyEntryToWindow(fx->s, r, c.generation));
    const std::array<std::int16_t, 5> got = {
        view().NodalLoads.Order, view().CmqLoads.Order, view().MemberLoads.Order,
        view().ForcedDisplacements.Order, view().TemperatureLoads.Order};
    EXPECT_EQ(got, c.expected);
    const bool ranges = c.generation != G::G2522;
    EXPECT_EQ(view().NodalLoads.From, ranges && c.saved[0] ? 3 : 0);
    EXPECT_EQ(view().NodalLoads.Directions[2], ranges && c.saved[0] ? 1 : 0);
    EXPECT_EQ(view().TemperatureLoads.To, ranges && c.saved[4] ? 5 : 0);
    EXPECT_EQ(view().TemperatureLoads.ShowValues, ranges && c.saved[4] ? 1 : 0);
  }
}

TEST_F(Rules, CheckAndGroupLayersFollowTheKindTheyAreRecalledIn) {
  open(DataKind::ResultM);
  view().CheckRatios.Order = 100;
  view().CheckRatios.MCheckList[0] = 5;
  fx->s.CheckOptions[0] = {};
  fx->s.CheckOptions[0].ShowRatio = {1, 0, 7};
  fx->s.CheckOptions[0].MemberMode = 2;
  fx->s.CheckOptions[0].ListState = 3;
  EntryRecord fromCheck;
  ASSERT_TRUE(FillEntryFromWindow(fx->s, {}, fromCheck));
  EXPECT_EQ(fromCheck.CheckBlock.CheckSettings, (std::array<std::int16_t, 4>{3, 2, 1, 0}));
  EXPECT_EQ(fromCheck.LayerOrders[LayerSlot::CheckRatios], 100);

  // Back in the check kind: settings and lists return.
  fx->s.CheckOptions[0] = {};
  view().CheckRatios.MCheckList[0] = 0;
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, fromCheck, G::Current));
  EXPECT_EQ(fx->s.CheckOptions[0].ListState, 3);
  EXPECT_EQ(fx->s.CheckOptions[0].MemberMode, 2);
  EXPECT_EQ(fx->s.CheckOptions[0].ShowRatio[0], 1);
  EXPECT_EQ(view().CheckRatios.MCheckList[0], 5);

  // In the M input kind the check layer goes off and the groups take slot 31.
  fx->s.data.dataKind = DataKind::InputM;
  view().CalcGroups = 100;
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, fromCheck, G::Current));
  EXPECT_EQ(view().CalcGroups, 0);
  EXPECT_EQ(view().CheckRatios.Order, 0);

  EntryRecord fromGroups;
  view().CalcGroups = 100;
  view().CalcLabelModes = {1, 2};
  ASSERT_TRUE(FillEntryFromWindow(fx->s, {}, fromGroups));
  EXPECT_EQ(fromGroups.CalcLabelModes, (std::array<std::int16_t, 2>{1, 2}));
  fx->s.data.dataKind = DataKind::ResultM;
  view().CheckRatios.Order = 100;
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, fromGroups, G::Current));
  EXPECT_EQ(view().CheckRatios.Order, 0);
  EXPECT_EQ(view().CalcGroups, 0);
}

TEST_F(Rules, FrameListsFillTheGridsUpToEntry59AndNeverTakeEntry61) {
  open(DataKind::Result3D);
  EntryRecord r;
  r.LayerOrders[LayerSlot::Frame] = 100;
  for (int k = 0; k < 62; ++k)
    r.BeamList[std::size_t(k)] = 1000 + k;
  view().FrameDrawing.BeamList[61] = -5;
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, r, G::Current));
  EXPECT_EQ(view().FrameDrawing.BeamList[60], 1060);
  EXPECT_EQ(view().FrameDrawing.BeamList[61], -5);
  EXPECT_EQ(fx->s.WindowSlots[0].DialogApplied[1], 1);
  EXPECT_EQ(fx->s.WindowSlots[0].DialogApplied[16], 1);
  const engine::SelectionGrid &g = fx->s.FrameRangeGrids[0][1];
  EXPECT_EQ(engine::GridCell(g, 0, 0), 1000);
  EXPECT_EQ(engine::GridCell(g, 5, 0), 1005);
  EXPECT_EQ(engine::GridCell(g, 0, 1), 1006);
  EXPECT_EQ(engine::GridCell(g, 5, 9), 1059);
  EXPECT_EQ(engine::GridCell(g, 6, 9), 0);

  // A record with the frame off leaves lists and grids alone.
  const engine::WindowView before = view();
  const engine::FrameRangeGridSet grids = fx->s.FrameRangeGrids[0];
  EntryRecord off = r;
  off.LayerOrders[LayerSlot::Frame] = 0;
  for (auto &v : off.BeamList)
    v = 7;
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, off, G::Current));
  EXPECT_EQ(view().FrameDrawing.BeamList, before.FrameDrawing.BeamList);
  EXPECT_EQ(fx->s.FrameRangeGrids[0], grids);
}

// The older readers, each in the data kinds where they differ.
struct OldCase {
  const char *name;
  G generation;
  DataKind kind;
  bool diagramsOn;     // the moment layer of the record is restored
  bool viewTaken;      // projection and eye follow the record
  bool gridsRefilled;  // frame grids and the frame dialog's mark
  bool calcModesTaken; // with the groups word 0 in the record
  bool supportsTaken;  // support ranges in an M kind
};

const OldCase OldCases[] = {
    {"G2222_Input", G::G2222, DataKind::Input3D, false, false, false, false, true},
    {"G2222_Result", G::G2222, DataKind::Result3D, true, false, false, false, true},
    {"G2222_ResultM", G::G2222, DataKind::ResultM, false, false, false, false, true},
    {"G2522_Result", G::G2522, DataKind::Result3D, true, false, true, false, true},
    {"G2522_InputM", G::G2522, DataKind::InputM, false, false, true, true, true},
    {"G2600_Result", G::G2600, DataKind::Result3D, true, true, false, false, true},
    {"G2600_InputM", G::G2600, DataKind::InputM, false, true, false, false, false},
    {"Current_Result", G::Current, DataKind::Result3D, true, true, true, false, true},
    {"Current_InputM", G::Current, DataKind::InputM, false, true, true, false, false},
};

class OldReaders : public Rules, public ::testing::WithParamInterface<OldCase> {};

TEST_P(OldReaders, SetTheWindowByTheirOwnRules) {
  const OldCase &c = GetParam();
  open(c.kind);
  view().Projection = 1;
  view().Eye = {4, 5, 6};
  view().Reactions.Order = 100;
  view().Reactions.From = 77;
  view().SectionNames.Shown = {0, 0, 0};
  const std::int32_t momentListBefore = view().Moment.Lists[0][0];
  EntryRecord r;
  r.LayerOrders[LayerSlot::Frame] = 100;
  r.LayerOrders[LayerSlot::Supports] = 100;
  r.LayerOrders[LayerSlot::SectionNames] = 100;
  r.LayerOrders[LayerSlot::Moment] = 100;
  r.LayerOrders[LayerSlot::Reactions] = 0;
  r.BeamList[0] = 4;
  r.SupportRange = {2, 9};
  r.SectionNameFlags = {1, 1, 0};
  r.MomentBlock.Settings = {2, 5, 1, 3};
  r.MomentBlock.Lists[0][0] = 12;
  r.ViewBlock = {0, {10.0f, 20.0f, 30.0f}, {1.0f, 2.0f, 3.0f}};
  r.CalcLabelModes = {1, 1};
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, r, c.generation));

  EXPECT_EQ(view().Moment.Order, c.diagramsOn ? 100 : 0);
  EXPECT_EQ(view().Moment.Lists[0][0], c.diagramsOn ? 12 : momentListBefore);
  if (c.diagramsOn) {
    EXPECT_EQ(fx->s.MomentOutput[0].ListMode, 2);
    EXPECT_EQ(fx->s.MomentOutput[0].ScaleFactor, 5.0f);
    EXPECT_EQ(fx->s.MomentOutput[0].ShowValues, 1);
    EXPECT_EQ(fx->s.DecimalOptions[0][1], 3);
  }
  // Only the current reader knows the reaction layer.
  if (c.generation != G::Current) {
    EXPECT_EQ(view().Reactions.Order, 100);
    EXPECT_EQ(view().Reactions.From, 77);
  } else {
    EXPECT_EQ(view().Reactions.Order, 0);
  }
  EXPECT_EQ(fx->s.ViewAngles[0][0], 10.0f);
  EXPECT_EQ(fx->s.ViewAngles[0][1], 20.0f);
  EXPECT_EQ(fx->s.ViewAngles[0][3], 30.0f);
  EXPECT_EQ(view().Projection, c.viewTaken ? 0 : 1);
  EXPECT_EQ(view().Eye,
            c.viewTaken ? (std::array<float, 3>{1, 2, 3}) : (std::array<float, 3>{4, 5, 6}));
  EXPECT_EQ(fx->s.WindowSlots[0].DialogApplied[16], 1);
  EXPECT_EQ(view().FrameDrawing.BeamList[0], 4);
  EXPECT_EQ(fx->s.WindowSlots[0].DialogApplied[1], c.gridsRefilled ? 1 : 0);
  EXPECT_EQ(engine::GridCell(fx->s.FrameRangeGrids[0][1], 0, 0), c.gridsRefilled ? 4 : 0);
  EXPECT_EQ(fx->s.SectionNameOptions[0][0], 1);
  EXPECT_EQ(view().SectionNames.Shown[0], c.generation == G::Current ? 1 : 0);
  if (c.kind == DataKind::InputM) {
    EXPECT_EQ(view().CalcLabelModes, c.calcModesTaken ? (std::array<std::int16_t, 2>{1, 1})
                                                      : (std::array<std::int16_t, 2>{0, 0}));
  }
  const bool mKind = c.kind == DataKind::InputM || c.kind == DataKind::ResultM;
  if (mKind) {
    EXPECT_EQ(fx->s.SupportOptions[0].Range[1], c.supportsTaken ? 9 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, OldReaders, ::testing::ValuesIn(OldCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A converted record read by the current reader sets the reaction layer from
// word 20 and switches to a parallel view; the old reader left both alone.
TEST_F(Rules, AConverted2600RecordSetsTheReactionLayerFromWord20) {
  open(DataKind::Result3D);
  Bytes old(2600, 0);
  put16(old, 52 + 2 * 19, 100); // word 20
  put16(old, 2250, 1);          // perspective
  const EntryRecord converted = DecodeOldEntryRecord(old.data(), G::G2600);
  view().Reactions = {};
  view().Reactions.From = 5;
  ASSERT_TRUE(ApplyEntryToWindow(fx->s, DecodeEntryRecord(EncodeEntryRecord(converted).data()),
                                 G::Current));
  EXPECT_EQ(view().Reactions.Order, 100);
  EXPECT_EQ(view().Reactions.From, 0); // from the all-zero reaction block
  EXPECT_EQ(view().Projection, 1);
}

TEST_F(Rules, AWindowWithoutASlotIsLeftAlone) {
  open(DataKind::Result3D);
  fx->s.CurrentWindow = 5;
  EntryRecord r;
  EXPECT_FALSE(FillEntryFromWindow(fx->s, {}, r));
  EXPECT_FALSE(ApplyEntryToWindow(fx->s, r, G::Current));
}

} // namespace
} // namespace qora::registration::test
