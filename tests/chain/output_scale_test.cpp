// The output selection and the scale dialog that end the diagram chains.
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "diagrams/chain_window.h"
#include "diagrams/diagram_scale_choice.h"
#include "diagrams/output_selection.h"
#include "engine/window_slots.h"

namespace qora::diagrams::test {
namespace {

using Grids = std::array<engine::SelectionGrid, 3>;

Grids typed(std::initializer_list<std::pair<int, std::int32_t>> cells, int grid = 0) {
  Grids g{};
  for (auto [cell, value] : cells)
    g[std::size_t(grid)][std::size_t(cell)] = value;
  return g;
}

struct OutputTest : ::testing::Test, ChainFixture {
  void start(int id) {
    s.DialogId = std::int16_t(id);
    s.ValueOutputWork = *ValueOutputRecord(s, id, 0);
    mark(id) = 1;
  }
};

TEST_F(OutputTest, CaptionsByDialog) {
  EXPECT_EQ(OutputGridCaption(ChainId::Deformation, 0), "δxの値を表示する節点");
  EXPECT_EQ(OutputGridCaption(ChainId::Moment, 1), "Ｍzを図化する骨組部材");
  EXPECT_EQ(OutputGridCaption(ChainId::Shear, 0), "Ｑzを図化する骨組部材");
  EXPECT_EQ(OutputGridCaption(ChainId::Axial, 1), "トラス材軸力を図化する");
  EXPECT_EQ(OutputGridCaption(ChainId::CheckRatios, 1), "Ｑの検定値を表示する部材");
  EXPECT_EQ(OutputGridCaption(ChainId::CheckRatios, 2), "");
}

TEST_F(OutputTest, NumbersAreStoredPackedAndShownAgain) {
  start(ChainId::Moment);
  s.ValueOutputWork.MemberChoice = 1;
  EXPECT_EQ(OpenOutputSelection(s).Grids[0][0], 0); // first time: empty
  view().Moment.Order = engine::LayerState::Kept;
  s.RepaintNeeded = 0;
  // The first empty cell ends the packed list: row 1 is stored, not packed.
  Grids g = typed({{0, 3}, {1, -5}, {2, 8}, {7, 9}});
  g[1][0] = 4;
  ASSERT_TRUE(ConfirmOutputSelection(s, g));
  const auto &rec = s.MomentOutput[0];
  EXPECT_EQ(rec.GridFlag, 1);
  EXPECT_EQ(rec.ListMode, 2);
  EXPECT_EQ(rec.SelectionGrids[0][7], 9);
  EXPECT_EQ(mark(ChainId::Moment), 3);
  const auto &lists = view().Moment.Lists;
  EXPECT_EQ(std::vector<int>(lists[0].begin(), lists[0].begin() + 4),
            (std::vector<int>{3, -5, 8, 0}));
  EXPECT_EQ(lists[1][0], 4);
  EXPECT_EQ(view().Moment.Order, engine::LayerState::Pending);
  EXPECT_EQ(s.RepaintNeeded, 1);

  s.ValueOutputWork = rec;
  const OutputSelection again = OpenOutputSelection(s);
  EXPECT_EQ(again.Grids[0][1], -5);
  EXPECT_EQ(again.GridCount, 3);
  EXPECT_EQ(again.FormHeightTwips, 6800);
}

TEST_F(OutputTest, EmptyGridsFallBackPerDiagram) {
  struct Case {
    int id;
    std::int16_t choice, listMode, showValues, gridFlag;
  } cases[] = {{ChainId::Moment, 3, 3, 1, 0},
               {ChainId::Axial, 4, 4, 1, 0},
               {ChainId::Deformation, 1, 1, 0, 0}};
  for (const Case &c : cases) {
    start(c.id);
    s.ValueOutputWork.MemberChoice = 1;
    s.ValueOutputWork.ListMode = 1;
    s.ValueOutputWork.ShowValues = 1;
    s.ValueOutputWork.GridFlag = c.id == ChainId::Deformation ? 1 : 0;
    ASSERT_TRUE(ConfirmOutputSelection(s, Grids{}));
    const auto &rec = *ValueOutputRecord(s, c.id, 0);
    EXPECT_EQ(rec.MemberChoice, c.choice) << c.id;
    EXPECT_EQ(rec.ListMode, c.listMode) << c.id;
    EXPECT_EQ(rec.ShowValues, c.showValues) << c.id;
    EXPECT_EQ(rec.GridFlag, c.gridFlag) << c.id;
  }
}

TEST_F(OutputTest, EmptyGridsRepackTheEarlierChoiceWhenItStands) {
  start(ChainId::Shear);
  s.ValueOutputWork.GridFlag = 1;
  s.ValueOutputWork.SelectionGrids[0][0] = 6;
  view().Shear.Lists[0] = {};
  ASSERT_TRUE(ConfirmOutputSelection(s, Grids{}));
  EXPECT_EQ(view().Shear.Lists[0][0], 6);
  EXPECT_EQ(s.ShearOutput[0].SelectionGrids[0][0], 6); // the earlier grids stay
}

TEST_F(OutputTest, CancelStillDrawsWithTheFallback) {
  start(ChainId::Axial);
  s.ValueOutputWork.MemberChoice = 1;
  ASSERT_TRUE(CancelOutputSelection(s));
  EXPECT_EQ(s.ValueOutputWork.MemberChoice, 4);
  EXPECT_EQ(view().Axial.Order, engine::LayerState::Pending);
  EXPECT_EQ(s.AxialOutput[0].MemberChoice, 0); // the scale dialog stores it
}

TEST(OutputCheckTest, CheckGridsFillTheCheckOptions) {
  ChainFixture f(data::DataKind::ResultM);
  ASSERT_GE(f.s.CheckOptions.size(), 1u);
  engine::CheckOptionRecord work{};
  f.s.DialogId = ChainId::CheckRatios;
  f.mark(ChainId::CheckRatios) = 1;
  const OutputSelection o = OpenOutputSelection(f.s, &work);
  EXPECT_EQ(o.GridCount, 2);
  EXPECT_EQ(o.FormHeightTwips, 5000);
  Grids g{};
  g[1][0] = 12;
  ASSERT_TRUE(ConfirmOutputSelection(f.s, g, &work));
  EXPECT_EQ(work.GridFlag, 1);
  EXPECT_EQ(work.ListState, 2);
  EXPECT_EQ(f.s.CheckOptions[0].MemberGridQ[0], 12);
  EXPECT_EQ(f.view().CheckRatios.QCheckList[0], 12);
  EXPECT_EQ(f.view().CheckRatios.Order, engine::LayerState::Pending);
  EXPECT_EQ(f.s.DialogId, 0);

  f.s.DialogId = ChainId::CheckRatios;
  ASSERT_TRUE(ConfirmOutputSelection(f.s, Grids{}, &work));
  EXPECT_EQ(work.MemberMode, 2);
  EXPECT_EQ(work.ListState, 3);
}

// --- scale ------------------------------------------------------------------------------

TEST(ScaleChoiceTest, FactorsAcceptedAndRefused) {
  for (const char *good : {"100", "0.5", "", "2"})
    EXPECT_TRUE(ScaleFactorAccepted(good)) << good;
  for (const char *bad : {"100.5", "0", "abc", "-1", "1e9"})
    EXPECT_FALSE(ScaleFactorAccepted(bad)) << bad;
  EXPECT_EQ(ScaleKindWord(ChainId::ModeShape), "固有モード");
  EXPECT_EQ(ScaleKindWord(ChainId::Deformation), "変位");
}

TEST(ScaleChoiceTest, ChangeStoresTheFactorRedrawsAndIsShownAgain) {
  ChainFixture f;
  f.s.DialogId = ChainId::Moment;
  f.mark(ChainId::Moment) = 3;
  ScaleChoice c = OpenScaleChoice(f.s);
  EXPECT_EQ(c.Caption, "モーメントのスケール変更");
  EXPECT_FALSE(c.ChangeOn);
  EXPECT_EQ(c.FactorText, "1");

  bool redraw = false;
  c.ChangeOn = true;
  c.FactorText = "abc";
  EXPECT_FALSE(ConfirmScaleChoice(f.s, f.messages, c, redraw));
  EXPECT_EQ(f.shownTexts(), std::vector<std::string>{"データの設定に誤りがあります。"});
  EXPECT_EQ(f.mark(ChainId::Moment), 3);

  f.view().FrameDrawing.Order = 0;
  f.view().NodeMarks.Order = 0;
  c.FactorText = "2";
  EXPECT_TRUE(ConfirmScaleChoice(f.s, f.messages, c, redraw));
  EXPECT_TRUE(redraw);
  EXPECT_EQ(f.s.MomentOutput[0].ScaleChange, 1);
  EXPECT_EQ(f.s.MomentOutput[0].ScaleFactor, 2.0f);
  EXPECT_EQ(f.mark(ChainId::Moment), 7);
  EXPECT_EQ(f.view().FrameDrawing.Order, engine::LayerState::Pending);
  EXPECT_EQ(f.view().Moment.Order, engine::LayerState::Pending);

  c = OpenScaleChoice(f.s);
  EXPECT_TRUE(c.ChangeOn);
  EXPECT_EQ(c.FactorText, "2");

  // "しない" keeps the factor and does not redraw.
  c.ChangeOn = false;
  f.view().Moment.Order = engine::LayerState::Kept;
  EXPECT_TRUE(ConfirmScaleChoice(f.s, f.messages, c, redraw));
  EXPECT_FALSE(redraw);
  EXPECT_EQ(f.s.MomentOutput[0].ScaleFactor, 2.0f);
  EXPECT_EQ(f.view().Moment.Order, engine::LayerState::Kept);
  CloseScaleChoice(f.s);
  EXPECT_EQ(f.s.DialogId, 0);
}

TEST(ScaleChoiceTest, EmptyFactorMeansOneAndModeShapesNeverShowTheStoredChoice) {
  ChainFixture f(data::DataKind::EigenResult3D);
  f.s.DialogId = ChainId::ModeShape;
  ScaleChoice c = OpenScaleChoice(f.s);
  EXPECT_EQ(c.Caption, "固有モードのスケール変更");
  c.ChangeOn = true;
  c.FactorText = "";
  bool redraw = false;
  EXPECT_TRUE(ConfirmScaleChoice(f.s, f.messages, c, redraw));
  EXPECT_EQ(f.s.DeformationOutput[0].ScaleFactor, 1.0f);
  EXPECT_EQ(f.mark(ChainId::ModeShape), 4);
  c = OpenScaleChoice(f.s);
  EXPECT_FALSE(c.ChangeOn);
  EXPECT_EQ(c.FactorText, "1");
}

TEST(ScaleChoiceTest, CancelStoresTheWorkRecordAsItIs) {
  ChainFixture f;
  f.s.DialogId = ChainId::Shear;
  f.s.ValueOutputWork.MemberChoice = 3;
  CancelScaleChoice(f.s);
  EXPECT_EQ(f.s.ShearOutput[0].MemberChoice, 3);
}

} // namespace
} // namespace qora::diagrams::test
