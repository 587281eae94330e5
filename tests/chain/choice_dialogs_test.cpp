// Case, mode, direction, range, decimals and label-option choices.
#include <gtest/gtest.h>

#include "chain_fixture.h"
#include "diagrams/chain_prepare.h"
#include "diagrams/chain_window.h"
#include "diagrams/decimal_choice.h"
#include "diagrams/direction_choice.h"
#include "diagrams/load_case_choice.h"
#include "diagrams/mode_choice.h"
#include "diagrams/range_choice.h"
#include "diagrams/stress_label_options.h"

namespace qora::diagrams::test {
namespace {

// --- load-case choice -------------------------------------------------------------

TEST(CaseChoiceTest, ResultCasesAndCombinationsBecomeTheWindowsCase) {
  ChainFixture f;
  f.s.data.model.ResultCaseCount = 5;
  f.s.data.model.BasicLoadCaseCount = 3;
  f.view().Moment.Order = engine::LayerState::Kept;
  f.s.data.results.WindowResultLoaded[0] = {0, 1, 1, 1};
  CaseChoice c = OpenCaseChoice(f.s);
  EXPECT_EQ(f.s.DialogId, ChainId::CaseChoice);
  EXPECT_EQ(c.RowNames, (std::vector<std::string>{"荷重ケース　1", "荷重ケース　2", "荷重ケース　3",
                                                  "組合せケース　1", "組合せケース　2"}));
  EXPECT_EQ(c.SelectedRow, 1); // "-1"
  EXPECT_FALSE(SelectCaseRow(c, 6));
  EXPECT_TRUE(SelectCaseRow(c, 5));
  ConfirmCaseChoice(f.s, c);
  EXPECT_EQ(f.caseId(), "c2   ");
  EXPECT_EQ(f.mark(ChainId::CaseChoice), 1);
  EXPECT_EQ(f.s.data.results.WindowResultLoaded[0], (std::array<std::int16_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(f.s.DialogId, 0);
  EXPECT_EQ(f.view().Moment.Order, 0); // the diagrams were erased
  EXPECT_EQ(f.view().FrameDrawing.Order, engine::LayerState::Kept);

  c = OpenCaseChoice(f.s);
  EXPECT_EQ(c.SelectedRow, 5);
  f.s.data.results.WindowCaseIds[0] = "2    ";
  EXPECT_EQ(OpenCaseChoice(f.s).SelectedRow, 2);
}

TEST(CaseChoiceTest, LoadModeListsCasesWithLoadsAndStoresTheirPosition) {
  ChainFixture f(data::DataKind::Input3D, 4);
  f.s.LoadCaseTable = {{}, {1, 5, 0, 2}, {2, 0, 3, 0}, {7, 1, 0, 0}, {9, 0, 0, 4}};
  auto &opt = f.s.LoadDiagramOptions[0];
  opt.LoadKind = 0;
  opt.CaseRows.fill(-1);
  f.s.DialogId = ChainId::LoadChain;
  CaseChoice c = OpenCaseChoice(f.s);
  EXPECT_TRUE(c.loadMode());
  EXPECT_EQ(c.RowNames, (std::vector<std::string>{"荷重ケース　1", "荷重ケース　7"}));
  EXPECT_EQ(c.SelectedRow, 1);
  SelectCaseRow(c, 2);
  ConfirmCaseChoice(f.s, c);
  EXPECT_EQ(opt.CaseRows[0], 3);  // the table position, not the row
  EXPECT_EQ(f.caseId(), "-1   "); // the result case is not touched

  opt.LoadKind = 2; // member loads: cases 1 and 9; case at position 4 chosen before
  opt.CaseRows[2] = 4;
  f.s.DialogId = ChainId::LoadChain;
  c = OpenCaseChoice(f.s);
  EXPECT_EQ(c.RowNames.size(), 2u);
  EXPECT_EQ(c.SelectedRow, 2);
  opt.CaseRows[2] = 2; // a case without member loads: no row checked, OK stores 0
  f.s.DialogId = ChainId::LoadChain;
  c = OpenCaseChoice(f.s);
  EXPECT_EQ(c.SelectedRow, 0);
  ConfirmCaseChoice(f.s, c);
  EXPECT_EQ(opt.CaseRows[2], 0);

  f.s.DialogId = ChainId::LoadChain;
  f.s.LoadChainCancelled = 0;
  c = OpenCaseChoice(f.s);
  CancelCaseChoice(f.s, c);
  EXPECT_EQ(f.s.LoadChainCancelled, 1);
  EXPECT_EQ(f.s.DialogId, 0);
}

// --- mode choice --------------------------------------------------------------------

TEST(ModeChoiceTest, ValidModesBecomeTheWindowsCaseOthersAreRefused) {
  ChainFixture f(data::DataKind::EigenResult3D);
  f.s.data.model.EigenModeCount = 12;
  EXPECT_EQ(OpenModeChoice(f.s), "1");
  EXPECT_EQ(f.s.DialogId, ChainId::CaseChoice);
  for (const char *bad : {"", "0", "13", "1.5", "abc"}) {
    f.messages.shown.clear();
    EXPECT_FALSE(ConfirmModeChoice(f.s, f.messages, bad)) << bad;
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, "指定されたモード次数は無効です");
    EXPECT_EQ(f.messages.shown[0].title, "モード次数の指定");
    EXPECT_EQ(f.s.DialogId, 0);
    EXPECT_EQ(f.caseId(), "-1   ");
  }
  f.s.data.results.WindowResultLoaded[0][1] = 1;
  EXPECT_TRUE(ConfirmModeChoice(f.s, f.messages, "012"));
  EXPECT_EQ(f.caseId(), "12   ");
  EXPECT_EQ(f.s.DialogId, ChainId::ModeShape);
  EXPECT_EQ(f.s.data.results.WindowResultLoaded[0][1], 0);
  EXPECT_EQ(OpenModeChoice(f.s), "12");
}

TEST(ModeChoiceTest, AModeThatCannotBeReadEndsTheChainWithTheReadersMessage) {
  ChainFixture f(data::DataKind::EigenResult3D);
  f.s.DialogId = ChainId::ModeShape;
  EXPECT_FALSE(ApplyModeNumber(f.s, f.messages)); // no work files here
  EXPECT_EQ(f.s.DialogId, 0);
  ASSERT_EQ(f.messages.shown.size(), 1u);
  EXPECT_EQ(f.s.data.results.WindowResultLoaded[0][1], 0);
  EXPECT_EQ(f.view().Deformation.Order, 0);
}

// --- direction choice ---------------------------------------------------------------

TEST(DirectionChoiceTest, ReactionChoiceStoresOrCountsAsCancel) {
  ChainFixture f;
  auto &r = f.view().Reactions;
  r.Directions = {0, 0, 1, 0, 0, 0};
  f.s.DialogId = ChainId::ReactionChain;
  DirectionChoice d = OpenDirectionChoice(f.s);
  EXPECT_EQ(f.s.DialogId, ChainId::DirectionChoice);
  EXPECT_TRUE(d.HasDirections);
  EXPECT_EQ(d.FormHeightTwips, 4305);
  EXPECT_EQ(d.Checks, r.Directions);
  EXPECT_FALSE(d.ValuesOn);

  d.Checks = {0, 0, 0, 0, 0, 0};
  d.ValuesOn = true;
  EXPECT_FALSE(ConfirmDirectionChoice(f.s, d));
  EXPECT_EQ(f.s.ReactionChainCancelled, 1);
  EXPECT_EQ(r.Directions, (std::array<std::int16_t, 6>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(r.ShowValues, 0);
  EXPECT_EQ(f.s.DialogId, ChainId::ReactionChain);

  f.s.ReactionChainCancelled = 0;
  d.Checks = {1, 0, 0, 0, 1, 0};
  EXPECT_TRUE(ConfirmDirectionChoice(f.s, d));
  EXPECT_EQ(f.s.ReactionChainCancelled, 0);
  EXPECT_EQ(r.Directions, d.Checks);
  EXPECT_EQ(r.ShowValues, 1);

  CancelDirectionChoice(f.s);
  EXPECT_EQ(f.s.ReactionChainCancelled, 1);
  EXPECT_EQ(f.s.DialogId, ChainId::ReactionChain);
}

TEST(DirectionChoiceTest, LoadKindsPickTheirLayerTemperatureHasValuesOnly) {
  ChainFixture f(data::DataKind::Input3D, 1);
  auto &opt = f.s.LoadDiagramOptions[0];
  DirectionChoice d;
  opt.LoadKind = 3;
  d = OpenDirectionChoice(f.s);
  d.Checks = {0, 1, 0, 0, 0, 0};
  EXPECT_TRUE(ConfirmDirectionChoice(f.s, d));
  EXPECT_EQ(f.view().ForcedDisplacements.Directions, d.Checks);
  EXPECT_EQ(f.s.DialogId, ChainId::LoadChain);

  opt.LoadKind = 4;
  d = OpenDirectionChoice(f.s);
  EXPECT_FALSE(d.HasDirections);
  EXPECT_EQ(d.FormHeightTwips, 2365);
  d.Checks = {};
  d.ValuesOn = true;
  EXPECT_TRUE(ConfirmDirectionChoice(f.s, d)); // no empty-choice test
  EXPECT_EQ(f.view().TemperatureLoads.ShowValues, 1);

  CancelDirectionChoice(f.s);
  EXPECT_EQ(f.s.LoadChainCancelled, 1);
  EXPECT_EQ(f.s.ReactionChainCancelled, 0);
}

// --- ranges --------------------------------------------------------------------------

TEST(RangeChoiceTest, TypedPairsNormaliseForTheLayer) {
  struct Case {
    RangePair typed;
    std::int32_t from, to;
  } cases[] = {
      {{0, 0}, 1, 99999}, {{50, 0}, 1, 50}, {{0, 7}, 0, 7}, {{3, 8}, 3, 8}, {{8, 3}, 8, 3}};
  for (const Case &c : cases) {
    std::int32_t from = -1, to = -1;
    NormaliseRangePair(c.typed, from, to);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
}

TEST(RangeChoiceTest, ReactionRangeIsKeptTypedAndCopiedNormalised) {
  ChainFixture f;
  EXPECT_EQ(LoadReactionRange(f.s).From, 0);
  EXPECT_TRUE(StoreReactionRange(f.s, {0, 0}));
  EXPECT_EQ(f.s.ReactionRangeInput[0], (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(f.view().Reactions.From, 1);
  EXPECT_EQ(f.view().Reactions.To, 99999);
  f.s.DialogWindow = 4;
  EXPECT_FALSE(StoreReactionRange(f.s, {1, 2}));
}

TEST(RangeChoiceTest, EachLoadKindKeepsItsOwnRange) {
  ChainFixture f(data::DataKind::Input3D, 1);
  f.s.LoadDiagramOptions[0].LoadKind = 0;
  EXPECT_EQ(RangeLoadKind(f.s), 0);
  EXPECT_EQ(LoadKindCaption(0), "節点荷重");
  EXPECT_EQ(LoadKindCaption(1), "ＣＭＱ荷重");
  EXPECT_TRUE(StoreLoadRange(f.s, 0, {10, 20}));
  EXPECT_TRUE(StoreLoadRange(f.s, 1, {5, 0}));
  EXPECT_EQ(LoadLoadRange(f.s, 0).From, 10);
  EXPECT_EQ(LoadLoadRange(f.s, 0).To, 20);
  EXPECT_EQ(f.view().NodalLoads.To, 20);
  EXPECT_EQ(f.view().CmqLoads.From, 1);
  EXPECT_EQ(f.view().CmqLoads.To, 5);
  EXPECT_FALSE(StoreLoadRange(f.s, 7, {1, 1}));
  EXPECT_TRUE(LoadKindHasDirections(4));
  EXPECT_FALSE(LoadKindHasDirections(2));
}

// --- decimals --------------------------------------------------------------------------

TEST(DecimalChoiceTest, BoxesAcceptMinusOneToSix) {
  struct Case {
    const char *text;
    const char *accepted; // nullptr: refused
  } cases[] = {{"", "0"},       {"-1", "-1"}, {"6", "6"},     {"7", nullptr},
               {"-2", nullptr}, {"2.5", "2"}, {"x", nullptr}, {" 3 ", "3"}};
  for (const Case &c : cases) {
    const auto r = CheckDecimalText(c.text);
    if (c.accepted)
      EXPECT_EQ(r.value_or("refused"), c.accepted) << c.text;
    else
      EXPECT_FALSE(r.has_value()) << c.text;
  }
}

TEST(DecimalChoiceTest, OkStoresPerWindowAndRefusesABadBox) {
  ChainFixture f;
  f.s.DecimalOptions[0] = {3, 1, 1, 1, 1, 0};
  DecimalChoice d = OpenDecimalChoice(f.s);
  EXPECT_EQ(f.s.DialogId, ChainId::Decimals);
  EXPECT_EQ(d.Texts, (std::array<std::string, 5>{"3", "1", "1", "1", "1"}));
  EXPECT_EQ(d.Labels[0], "変位");
  EXPECT_EQ(d.VisibleRows, 5);
  int bad = -1;
  EXPECT_FALSE(ConfirmDecimalChoice(f.s, f.messages, {"2", "7", "0", "0", "0"}, bad));
  EXPECT_EQ(bad, 1);
  EXPECT_EQ(f.shownTexts(), std::vector<std::string>{"データの設定に誤りがあります。"});
  EXPECT_EQ(f.s.DecimalOptions[0][0], 3);
  EXPECT_TRUE(ConfirmDecimalChoice(f.s, f.messages, {"2", "-1", "", "6", "0"}, bad));
  EXPECT_EQ(f.s.DecimalOptions[0], (engine::DecimalRecord{2, -1, 0, 6, 0, 0}));
  EXPECT_EQ(f.mark(ChainId::Decimals), 1);
  CloseDecimalChoice(f.s);
  EXPECT_EQ(f.s.DialogId, 0);
}

TEST(DecimalChoiceTest, InputDataShowsTheLoadRows) {
  ChainFixture f(data::DataKind::Input3D, 1);
  const DecimalChoice d = OpenDecimalChoice(f.s);
  EXPECT_EQ(d.VisibleRows, 3);
  EXPECT_EQ(d.Labels[0], "節点荷重");
  EXPECT_EQ(d.Labels[2], "温度荷重");
}

// --- stress label options ---------------------------------------------------------------

TEST(StressLabelOptionsTest, AutomaticModeClearsThePositions) {
  data::DrawingSettings settings;
  StoreLabelOptions(settings, DefaultStressLabelOptions());
  const auto &o = settings.StressLabelOptions;
  EXPECT_EQ(o[data::MomCharPosiEnd], 0);
  EXPECT_EQ(o[data::ShearCharPosiEnd], 0);
  EXPECT_EQ(o[data::AxialCharPosiEnd], 0);
  EXPECT_EQ(o[data::MomCharAutoDisp], -1);
  EXPECT_EQ(o[data::AxialDrawArrow], -1);

  StressLabelValues manual = DefaultStressLabelOptions();
  manual[data::ShearCharAutoDisp] = 0;
  manual[data::ShearCharPosiEnd] = 0;
  manual[data::ShearCharPosiCent] = 1; // a ticked box reads as true
  manual[data::MomCharDirct] = 2;
  StoreLabelOptions(settings, manual);
  EXPECT_EQ(o[data::ShearCharPosiCent], -1);
  EXPECT_EQ(o[data::ShearCharPosiEnd], 0);
  EXPECT_EQ(o[data::MomCharDirct], 2);

  SetDefaultLabelOptions(settings);
  EXPECT_EQ(o[data::MomCharPosiEnd], -1);
  EXPECT_EQ(o[data::ShearCharDirctPara], 0);
}

} // namespace
} // namespace qora::diagrams::test
