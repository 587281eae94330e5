// Registering a window of a generated data set and recalling it into another
// window: the set-up comes back exactly, the results the window lacks are
// read once for its own case, the services of the diagrams are asked, and
// the window is refitted and redrawn.
#include <gtest/gtest.h>

#include "registration/entry_store.h"
#include "registration/recall_drawing.h"
#include "registration/register_drawing.h"
#include "registration_fixture.h"
#include "tests/support/result_caches.h"

namespace qora::registration::test {
namespace {

using data::DataKind;

// Every registered field of window 0 set to a value of its own.
void setUpWindow(engine::Session &s) {
  engine::WindowView &v = s.WindowViews[0];
  const auto &m = s.data.model;
  for (std::int16_t *w :
       {&v.FrameDrawing.Order, &v.NodeMarks.Order, &v.NodeNumbers.Order, &v.Supports.Order,
        &v.MemberNumbers.Orders[0], &v.MemberNumbers.Orders[2], &v.SectionNames.Order,
        &v.LocalAxes.Order, &v.GlobalAxesLayer, &v.Deformation.Order, &v.Moment.Order,
        &v.Axial.Order, &v.Reactions.Order})
    *w = 100;
  v.NodeMarks.Option = 1;
  v.FrameDrawing.RangeBox = {-1.0f, 13.0f, -1.0f, 7.0f, 0.5f, 8.0f};
  v.FrameDrawing.NodeList = {};
  v.FrameDrawing.NodeList[0] = 1;
  v.FrameDrawing.NodeList[1] = engine::AllItems;
  v.FrameDrawing.BeamList = {};
  v.FrameDrawing.BeamList[0] = m.BeamTable[2].number;
  v.FrameDrawing.BeamList[1] = -m.BeamTable[m.BeamCount].number;
  v.FrameDrawing.TrussList = {};
  v.FrameDrawing.WallList = {};
  v.FrameDrawing.WallList[0] = m.WallCount > 0 ? m.WallTable[1].number : 0;
  v.SectionNames.Shown = {1, 0, 1};
  s.DecorationOptions[0][0].Range = {2, 9, 0};
  s.DecorationOptions[0][1].Range = {3, 30, 0};
  s.DecorationOptions[0][1].Option = 1;
  s.DecorationOptions[0][3].Range = {1, 4, 0};
  s.SupportOptions[0].Range = {1, 6, 0};
  s.SupportOptions[0].Dof = {1, 1, 1, 0, 0, 1, 0};
  s.SectionNameOptions[0] = {1, 0, 1, 0};
  s.LocalAxisRange[0] = {5, 12, 0};
  s.DeformationOutput[0].GridFlag = 2;
  s.DeformationOutput[0].ScaleFactor = 3;
  s.MomentOutput[0].ShowValues = 1;
  s.MomentOutput[0].ListMode = 2;
  s.MomentOutput[0].ScaleFactor = 5;
  s.AxialOutput[0].ListMode = 3;
  s.AxialOutput[0].ScaleFactor = 1;
  s.DecimalOptions[0] = {2, 1, 0, 3, 0, 0};
  v.Moment.Lists[0][0] = m.BeamTable[1].number;
  v.Moment.Lists[0][1] = engine::AllItems;
  v.Deformation.Lists[1][0] = 7;
  v.Reactions.From = 1;
  v.Reactions.To = 99999;
  v.Reactions.Directions = {0, 0, 1, 0, 0, 0};
  v.Reactions.ShowValues = 1;
  v.Projection = 1;
  v.Eye = {60.0f, -80.0f, 45.0f};
  s.ViewAngles[0] = {25.0f, 300.0f, 0.0f, 25.0f};
}

TEST(Recall, RestoresTheRegisteredSetUpExactlyAndReadsTheResultsOfTheWindowsCase) {
  RegistrationFixture fx(DataKind::Result3D);
  fx.openWindow(0);
  setUpWindow(fx.s);
  EntryState state;
  LoadRegistrationList(fx.s, state);
  ASSERT_EQ(RegisterDrawing(fx.s, state, 1, "立面図　Ｘ１"), 1);

  fx.openWindow(1);
  fx.s.data.results.WindowCaseFileNumbers[1] = 3;
  fx.s.WindowViews[1].CaptionTable[2][5] = -1;
  fx.s.CaptionSlotCount[1] = 4;
  fx.picture.clearCalls();
  EntryState recall;
  EXPECT_EQ(LoadRegistrationList(fx.s, recall), std::vector<std::string>{"立面図　Ｘ１"});
  ASSERT_TRUE(RecallChosenRow(fx.s, recall, 1, {}));
  EXPECT_TRUE(fx.boxes.shown.empty()) << fx.boxes.shown[0].text;

  const engine::WindowView &a = fx.s.WindowViews[0], &b = fx.s.WindowViews[1];
  EXPECT_EQ(b.FrameDrawing.RangeBox, a.FrameDrawing.RangeBox);
  EXPECT_EQ(b.FrameDrawing.NodeList, a.FrameDrawing.NodeList);
  EXPECT_EQ(b.FrameDrawing.BeamList, a.FrameDrawing.BeamList);
  EXPECT_EQ(b.FrameDrawing.WallList, a.FrameDrawing.WallList);
  EXPECT_EQ(b.NodeMarks.Option, 1);
  EXPECT_EQ(b.MemberNumbers.Orders, a.MemberNumbers.Orders);
  EXPECT_EQ(b.SectionNames.Shown, a.SectionNames.Shown);
  EXPECT_EQ(b.Moment.Lists, a.Moment.Lists);
  EXPECT_EQ(b.Deformation.Lists, a.Deformation.Lists);
  EXPECT_EQ(b.Reactions.From, a.Reactions.From);
  EXPECT_EQ(b.Reactions.To, a.Reactions.To);
  EXPECT_EQ(b.Reactions.Directions, a.Reactions.Directions);
  EXPECT_EQ(b.Reactions.ShowValues, 1);
  EXPECT_EQ(b.Projection, 1);
  EXPECT_EQ(b.Eye, a.Eye);
  for (std::size_t k : {0u, 1u, 3u})
    EXPECT_EQ(fx.s.ViewAngles[1][k], fx.s.ViewAngles[0][k]) << k;
  for (int layer = 0; layer < engine::LayerWordCount; ++layer) {
    auto wa = engine::LayerWords(fx.s.WindowViews[0]), wb = engine::LayerWords(fx.s.WindowViews[1]);
    EXPECT_EQ(*wb[std::size_t(layer)], *wa[std::size_t(layer)]) << layer;
  }
  EXPECT_EQ(fx.s.DecorationOptions[1][0].Range, fx.s.DecorationOptions[0][0].Range);
  EXPECT_EQ(fx.s.DecorationOptions[1][1].Range, fx.s.DecorationOptions[0][1].Range);
  EXPECT_EQ(fx.s.DecorationOptions[1][1].Option, 1);
  EXPECT_EQ(fx.s.DecorationOptions[1][3].Range, fx.s.DecorationOptions[0][3].Range);
  EXPECT_EQ(fx.s.SupportOptions[1].Range, fx.s.SupportOptions[0].Range);
  EXPECT_EQ(fx.s.SupportOptions[1].Dof, fx.s.SupportOptions[0].Dof);
  EXPECT_EQ(fx.s.SectionNameOptions[1], fx.s.SectionNameOptions[0]);
  EXPECT_EQ(fx.s.LocalAxisRange[1], fx.s.LocalAxisRange[0]);
  EXPECT_EQ(fx.s.DeformationOutput[1].GridFlag, 2);
  EXPECT_EQ(fx.s.DeformationOutput[1].ScaleFactor, 3.0f);
  EXPECT_EQ(fx.s.MomentOutput[1].ShowValues, 1);
  EXPECT_EQ(fx.s.MomentOutput[1].ListMode, 2);
  EXPECT_EQ(fx.s.MomentOutput[1].ScaleFactor, 5.0f);
  EXPECT_EQ(fx.s.AxialOutput[1].ListMode, 3);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(fx.s.DecimalOptions[1][k], fx.s.DecimalOptions[0][k]) << k;
  EXPECT_EQ(fx.s.WindowSlots[1].DialogApplied[1], 1);
  EXPECT_EQ(fx.s.WindowSlots[1].DialogApplied[16], 1);

  // The window's own case ("-1": case 1), every result read once.
  const auto &rs = fx.s.data.results;
  EXPECT_EQ(rs.WindowCaseFileNumbers[1], 1);
  EXPECT_EQ(rs.WindowResultLoaded[1], (std::array<std::int16_t, 4>{0, 1, 1, 1}));
  EXPECT_NE(rs.StressCache[1][1].element, 0);
  // Refitted and redrawn.
  EXPECT_EQ(fx.s.WindowFitToRange[1], 1);
  EXPECT_EQ(fx.s.ViewDirty, 0);
  EXPECT_EQ(fx.s.RepaintNeeded, 0);
  EXPECT_FALSE(fx.picture.calls().empty());
}

TEST(Recall, AWindowThatHasItsResultsReadsNothingAgain) {
  RegistrationFixture fx(DataKind::Result3D);
  fx.openWindow(0);
  setUpWindow(fx.s);
  EntryState state;
  LoadRegistrationList(fx.s, state);
  ASSERT_EQ(RegisterDrawing(fx.s, state, 1, "r"), 1);
  auto &rs = fx.s.data.results;
  rs.WindowResultLoaded[0] = {0, 1, 1, 1};
  // As the reads left them; a read would overwrite them.
  qora::test_support::sizeWindowCaches(rs, 0, fx.s.data.model.NodeCount,
                                       fx.s.data.model.MemberTotal);
  rs.StressCache[0][1].element = -42;
  rs.DisplacementCache[0][1].x = 123.0f;
  int redraws = 0;
  RecallServices services;
  services.Redraw = [&](engine::Session &) { ++redraws; };
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 1, services));
  EXPECT_EQ(rs.StressCache[0][1].element, -42);
  EXPECT_EQ(rs.DisplacementCache[0][1].x, 123.0f);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(fx.s.ViewDirty, 1); // left for the redraw the service does
  EXPECT_EQ(fx.s.RepaintNeeded, 1);
}

TEST(Recall, AnEmptyRowChangesNothing) {
  RegistrationFixture fx(DataKind::Result3D);
  fx.openWindow(0);
  EntryState state;
  LoadRegistrationList(fx.s, state);
  ASSERT_EQ(RegisterDrawing(fx.s, state, 1, "r"), 1);
  fx.s.CaptionSlotCount[0] = 3;
  EXPECT_FALSE(RecallChosenRow(fx.s, state, 2, {}));
  EXPECT_EQ(fx.s.CaptionSlotCount[0], 3);
  EXPECT_TRUE(fx.boxes.shown.empty());
}

TEST(Recall, AnInputWindowPreparesTheFirstLoadLayerItShows) {
  RegistrationFixture fx(DataKind::Input3D);
  fx.s.LoadCaseTotal = 2;
  fx.openWindow(0);
  fx.s.WindowViews[0].MemberLoads.Order = 100;
  fx.s.WindowViews[0].MemberLoads.From = 3;
  EntryState state;
  LoadRegistrationList(fx.s, state);
  ASSERT_EQ(RegisterDrawing(fx.s, state, 1, "loads"), 1);
  fx.s.WindowViews[0].MemberLoads = {};
  fx.s.WindowViews[0].NodalLoads.Order = 0;
  std::vector<std::int16_t> kinds;
  RecallServices services;
  services.PrepareLoadDiagram = [&](engine::Session &s) {
    kinds.push_back(s.LoadDiagramOptions[0].LoadKind);
    return std::int16_t(1); // a failure does not stop the redraw
  };
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 1, services));
  EXPECT_EQ(kinds, std::vector<std::int16_t>{2});
  EXPECT_EQ(fx.s.WindowViews[0].MemberLoads.From, 3);
  EXPECT_EQ(fx.s.ViewDirty, 0);

  // No load layer in the record and none in the window: nothing prepared.
  fx.s.WindowViews[0].MemberLoads.Order = 0;
  LoadRegistrationList(fx.s, state);
  ASSERT_EQ(RegisterDrawing(fx.s, state, 2, "no loads"), 2);
  kinds.clear();
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 2, services));
  EXPECT_TRUE(kinds.empty());
}

TEST(Recall, ACheckWindowReadsItsCheckValuesUntilAReadSucceeds) {
  RegistrationFixture fx(DataKind::ResultM);
  fx.openWindow(0);
  fx.s.WindowViews[0].CheckRatios.Order = 100;
  EntryState state;
  LoadRegistrationList(fx.s, state);
  ASSERT_EQ(RegisterDrawing(fx.s, state, 1, "check"), 1);
  int reads = 0;
  std::int16_t answer = 1;
  RecallServices services;
  services.ReadCheckValueFile = [&](engine::Session &) {
    ++reads;
    return answer;
  };
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 1, services));
  EXPECT_EQ(fx.s.data.results.WindowResultLoaded[0][1], 0);
  answer = 0;
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 1, services));
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 1, services));
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(fx.s.data.results.WindowResultLoaded[0][1], 1);
  EXPECT_EQ(fx.s.data.results.WindowCaseFileNumbers[0], 1);
}

TEST(Recall, AnOlderFileIsReadAsItIs) {
  RegistrationFixture fx(DataKind::Result3D);
  fx.openWindow(0);
  const EntryPaths p = fx.paths();
  Bytes old(2 * 2222, 0);
  put16(old, 2222 + 52, 100);          // record 2: frame on
  put16(old, 2222 + 52 + 2 * 11, 100); // moment on
  putF(old, 2222 + 94, 33.0f);         // latitude
  for (int k = 0; k < 6; ++k)
    putF(old, 2222 + 106 + 4 * std::size_t(k), float(k));
  put16(old, 2222 + 130, 1);
  put16(old, 2222 + 132, -99);
  writeBytes(p.ent, old);
  EntryIndexRecord idx;
  Bytes en2 = EncodeEntryIndexRecord(idx);
  en2.insert(en2.end(), en2.begin(), en2.end());
  writeBytes(p.en2, en2);
  fx.s.WindowViews[0].Projection = 1;
  fx.s.WindowViews[0].Eye = {50.0f, 60.0f, 70.0f};

  EntryState state;
  LoadRegistrationList(fx.s, state);
  ASSERT_TRUE(RecallChosenRow(fx.s, state, 2, {}));
  EXPECT_EQ(fx.s.WindowViews[0].Moment.Order, 100);
  EXPECT_EQ(fx.s.WindowViews[0].FrameDrawing.NodeList[1], -99); // 16 bits, no translation
  EXPECT_EQ(fx.s.ViewAngles[0][0], 33.0f);
  EXPECT_EQ(fx.s.WindowViews[0].Projection, 1);
  EXPECT_EQ(readBytes(p.ent), old);
}

} // namespace
} // namespace qora::registration::test

namespace qora::registration::test {
namespace {

// Records of random bytes (layer words, lists, NaN and huge view values) are
// recalled without harm, in every generation.
TEST(Recall, RandomRecordsNeverBreakTheRecallOrTheRedraw) {
  RegistrationFixture fx(DataKind::Result3D);
  fx.openWindow(0);
  const EntryPaths p = fx.paths();
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return std::uint8_t(seed >> 24);
  };
  for (int length : {4918, 2600, 2522, 2222}) {
    for (int round = 0; round < 8; ++round) {
      Bytes ent(std::size_t(length) * 2);
      for (auto &b : ent)
        b = next();
      if (round % 2) // small layer words, so that the layers are drawn
        for (int k = 0; k < 20; ++k)
          put16(ent, std::size_t(length) + 52 + 2 * std::size_t(k), k % 3 ? 1 : 100);
      writeBytes(p.ent, ent);
      Bytes en2(2 * 52, ' ');
      writeBytes(p.en2, en2);
      EntryState state;
      LoadRegistrationList(fx.s, state);
      ASSERT_EQ(state.EntryCount, 2);
      RecallChosenRow(fx.s, state, 2, {});
    }
  }
  SUCCEED();
}

} // namespace
} // namespace qora::registration::test
