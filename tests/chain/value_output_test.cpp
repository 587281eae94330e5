// The value-output step of the deformation and stress chains: what the
// dialog shows, what OK stores, and what follows it.
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "diagrams/chain_window.h"
#include "diagrams/value_output.h"

namespace qora::diagrams::test {
namespace {

struct ValueOutputTest : ::testing::Test, ChainFixture {
  ValueOutputForm open(int id) {
    s.DialogId = std::int16_t(id);
    return OpenValueOutputDialog(s);
  }
  ValueOutputNext ok(bool values, int button) {
    return ApplyValueOutputOptions(s, messages, s.ValueOutputWork, {values, button});
  }
};

TEST_F(ValueOutputTest, FirstUseShowsDesignStateAndAutomaticChoice) {
  s.DeformationOutput[0].ShowValues = 1; // not applied yet: ignored
  ValueOutputForm f = open(ChainId::Deformation);
  EXPECT_FALSE(f.ValuesOn);
  EXPECT_EQ(f.MemberButton, 0);
  for (int id : {ChainId::Moment, ChainId::Shear, ChainId::Axial}) {
    f = open(id);
    EXPECT_FALSE(f.ValuesOn);
    EXPECT_EQ(f.MemberButton, 1) << id;
  }
  EXPECT_EQ(AutomaticChoiceCaption(ChainId::Moment), "自動セット");
  EXPECT_EQ(AutomaticChoiceCaption(ChainId::Axial), "全部材");
  EXPECT_EQ(ValueOutputCaption(ChainId::Shear), "せん断力図");
}

TEST_F(ValueOutputTest, StoredChoicePreselectsItsButtonAndValues) {
  struct Case {
    int id;
    std::int16_t listMode;
    int button;
  } cases[] = {{ChainId::Deformation, 2, 1},
               {ChainId::Moment, 2, 2},
               {ChainId::Axial, 4, 1},
               {ChainId::Shear, 3, 1},
               {ChainId::Deformation, 1, 0}};
  for (const Case &c : cases) {
    engine::ValueOutputOptions *rec = ValueOutputRecord(s, c.id, 0);
    rec->ListMode = c.listMode;
    rec->ShowValues = 1;
    mark(c.id) = 1;
    const ValueOutputForm f = open(c.id);
    EXPECT_EQ(f.MemberButton, c.button) << c.id << " " << c.listMode;
    EXPECT_TRUE(f.ValuesOn);
  }
}

TEST_F(ValueOutputTest, DeformationWithoutValuesStoresAndDrawsWithoutOutputDialog) {
  view().Deformation.Order = engine::LayerState::Kept;
  view().FrameDrawing.Order = 0;
  view().NodeMarks.Order = 0;
  s.RepaintNeeded = 0;
  open(ChainId::Deformation);
  EXPECT_EQ(ok(false, 0), ValueOutputNext::ScaleDialog);
  const auto &rec = s.DeformationOutput[0];
  EXPECT_EQ(rec.ListMode, 1);
  EXPECT_EQ(rec.GridFlag, 0);
  EXPECT_EQ(rec.ShowValues, 0);
  EXPECT_EQ(mark(ChainId::Deformation), 1);
  EXPECT_EQ(view().Deformation.Order, engine::LayerState::Pending);
  EXPECT_EQ(view().FrameDrawing.Order, engine::LayerState::Pending);
  EXPECT_EQ(s.RepaintNeeded, 1);
  EXPECT_EQ(open(ChainId::Deformation).MemberButton, 0); // "新規指定" again
}

TEST_F(ValueOutputTest, NewChoiceOpensOutputSelectionForStressesEvenWithoutValues) {
  open(ChainId::Moment);
  EXPECT_EQ(ok(false, 0), ValueOutputNext::OutputSelection);
  EXPECT_EQ(s.ValueOutputWork.ListMode, 1);
  EXPECT_EQ(view().Moment.Order, 0); // the output dialog switches it on
  open(ChainId::Deformation);
  EXPECT_EQ(ok(true, 0), ValueOutputNext::OutputSelection);
}

TEST_F(ValueOutputTest, SameAsBeforeKeepsAStoredChoiceSilently) {
  s.MomentOutput[0].ListMode = 1;
  open(ChainId::Moment);
  EXPECT_EQ(ok(true, 2), ValueOutputNext::ScaleDialog);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(s.MomentOutput[0].ListMode, 2);
  EXPECT_EQ(s.MomentOutput[0].ShowValues, 1);

  s.DeformationOutput[0].ListMode = 2;
  open(ChainId::Deformation);
  EXPECT_EQ(ok(true, 1), ValueOutputNext::ScaleDialog);
  EXPECT_EQ(s.DeformationOutput[0].GridFlag, 1);
  EXPECT_EQ(s.DeformationOutput[0].ListMode, 2);
}

TEST_F(ValueOutputTest, SameAsBeforeWithoutStoredChoiceFallsBackWithItsMessage) {
  struct Case {
    int id;
    int button;
    const char *text;
    std::int16_t listMode;
    std::int16_t showValues;
  } cases[] = {
      {ChainId::Deformation, 1, "指定がありません。", 0, 0},
      {ChainId::Moment, 2, "指定がありません　自動セットします", 3, 1},
      {ChainId::Shear, 2, "指定がありません　自動セットします", 3, 1},
      {ChainId::Axial, 2, "指定がありません　全部材出力します", 4, 1},
  };
  for (const Case &c : cases) {
    messages.shown.clear();
    open(c.id);
    EXPECT_EQ(ok(true, c.button), ValueOutputNext::ScaleDialog) << c.id;
    ASSERT_EQ(messages.shown.size(), 1u) << c.id;
    EXPECT_EQ(messages.shown[0].text, c.text);
    const auto &rec = *ValueOutputRecord(s, c.id, 0);
    EXPECT_EQ(rec.ListMode, c.listMode) << c.id;
    EXPECT_EQ(rec.ShowValues, c.showValues) << c.id;
  }
}

TEST_F(ValueOutputTest, AutomaticChoiceClearsTheGridFlag) {
  s.AxialOutput[0].GridFlag = 1;
  s.AxialOutput[0].ListMode = 2;
  open(ChainId::Axial);
  EXPECT_EQ(ok(false, 1), ValueOutputNext::ScaleDialog);
  EXPECT_EQ(s.AxialOutput[0].MemberChoice, 4);
  EXPECT_EQ(s.AxialOutput[0].GridFlag, 0);
  EXPECT_EQ(s.AxialOutput[0].ListMode, 4);
}

TEST_F(ValueOutputTest, CancelEndsTheChainAndStoresNothing) {
  s.DialogId = ChainId::Shear;
  OpenValueOutputDialog(s);
  s.ValueOutputWork.ShowValues = 1;
  CancelValueOutputDialog(s);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(s.ShearOutput[0].ShowValues, 0);
  EXPECT_EQ(view().Shear.Order, 0);
}

TEST_F(ValueOutputTest, AClosedWindowStopsTheChain) {
  open(ChainId::Moment);
  s.DialogWindow = 5; // no such window
  EXPECT_EQ(ok(false, 1), ValueOutputNext::Stopped);
  EXPECT_EQ(s.DialogId, 0);
}

TEST(ValueOutputGrids, AnySelectionLooksAtTheNumberedCellsOnly) {
  engine::ValueOutputOptions r;
  EXPECT_FALSE(HasAnyOutputSelection(r));
  r.SelectionGrids[2][7 * 10 + 3] = 5; // row 10 is outside the numbers
  r.SelectionGrids[1][7 * 4 + 6] = 5;  // so is column 6
  EXPECT_FALSE(HasAnyOutputSelection(r));
  r.SelectionGrids[2][7 * 9 + 5] = 5;
  EXPECT_TRUE(HasAnyOutputSelection(r));
  EXPECT_TRUE(IsScaleDialogNeeded(ChainId::Moment));
}

} // namespace
} // namespace qora::diagrams::test
