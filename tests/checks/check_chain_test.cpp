// The chain of the check-ratio display and the logic of its dialogs, run
// headless: the dialogs are the hooks, driven as a user would.
#include "diagrams/calc_group_form.h"
#include "diagrams/check_files.h"
#include "diagrams/check_options.h"
#include "engine/window_view.h"
#include "tests/checks/check_fixture.h"

namespace checks_test {
namespace {

using namespace diagrams;

class CheckChain : public CheckFileFixture {
public:
  CheckChain() {
    EXPECT_TRUE(engine::PrepareWindowViewArrays(s, 0));
    engine::InitViewSettings(s.WindowViews[0], s.data.dataKind, "");
    auto &o = s.CheckOptions[0];
    o.ShowRatio = {1, 1, 0};
    o.WarningLevel = 0.8f;
    s.data.results.startWindow(0);
    gen::PlmRecord r = record(20, gen::PlmKindGirder);
    setValue(r, 1, 1, 0.4f);
    setValue(r, 1, 2, 0.6f);
    EXPECT_TRUE(gen::writePlmRecords(plmPath(), {r}));
    hooks.openCaseDialog = [this] {
      ++caseDialogs;
      CheckCaseForm form;
      LoadCheckCaseForm(s, form);
      EXPECT_EQ(s.DialogId, CheckCaseDialogId);
      if (caseChoice < 0) return CancelCheckCaseForm(s);
      ClickCheckCase(form, caseChoice);
      ConfirmCheckCaseForm(s, form);
    };
    hooks.openOptionDialog = [this] {
      ++optionDialogs;
      LoadCheckOptionForm(s, shownForm);
      CheckOptionForm form = shownForm;
      if (optionEdit) optionEdit(form);
      if (cancelOptions) return CancelCheckOptionForm(s, hooks);
      ApplyCheckOptionForm(s, s.CheckOptionsWork, form, hooks);
    };
    hooks.openOutputSelection = [this] { ++outputSelections; };
    hooks.refresh = [this] { ++refreshes; };
    hooks.enableAll = [this] { ++enables; };
  }
  void run() {
    s.DialogId = CheckOptionDialogId;
    s.DialogWindow = 0;
    ShowSectionCheckResults(s, hooks);
  }
  std::int16_t loaded() const { return s.data.results.WindowResultLoaded[0][1]; }

  CheckChainHooks hooks;
  int caseChoice = 0; // button of frmMkaju; -1 cancels
  bool cancelOptions = false;
  std::function<void(CheckOptionForm &)> optionEdit;
  CheckOptionForm shownForm;
  int caseDialogs = 0, optionDialogs = 0, outputSelections = 0, refreshes = 0, enables = 0;
};

TEST_F(CheckChain, FirstDisplayAsksForTheCaseReadsAndDrawsAllMembers) {
  caseChoice = 1; // SX
  run();
  EXPECT_EQ(caseDialogs, 1);
  EXPECT_EQ(s.data.results.WindowCaseIds[0], "2    ");
  EXPECT_EQ(loaded(), 1);
  EXPECT_EQ(s.CheckRatioTable[0][2], (engine::CheckRatioRow{0.6f, 0.0f}));
  EXPECT_EQ(optionDialogs, 1);
  EXPECT_EQ(shownForm.chkM, 1);
  EXPECT_EQ(shownForm.chkQ, 1);
  EXPECT_EQ(shownForm.option, OptionAllMembers);
  EXPECT_EQ(shownForm.txtLevel, "0.80");
  const auto &o = s.CheckOptions[0];
  EXPECT_EQ(o.MemberMode, CheckMembersAll);
  EXPECT_EQ(o.ListState, 2);
  EXPECT_EQ(s.WindowSlots[0].DialogApplied[CheckOptionDialogId], 1);
  EXPECT_EQ(s.WindowSlots[0].DialogApplied[CheckCaseDialogId], 1);
  EXPECT_EQ(s.WindowViews[0].CheckRatios.Order, engine::LayerState::Pending);
  EXPECT_EQ(refreshes, 1);
  EXPECT_GE(enables, 1);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

// Runs the chain and checks that it ended with DialogId 0 and nothing
// switched on, drawn or stored.
void expectChainEndsQuietly(CheckChain &c, int optionDialogs, std::int16_t loadedAfter) {
  const engine::CheckOptionRecord before = c.s.CheckOptions[0];
  c.run();
  EXPECT_EQ(c.s.DialogId, 0);
  EXPECT_EQ(c.optionDialogs, optionDialogs);
  EXPECT_EQ(c.loaded(), loadedAfter);
  EXPECT_EQ(c.s.WindowViews[0].CheckRatios.Order, 0);
  EXPECT_EQ(c.s.CheckOptions[0].MemberMode, before.MemberMode);
  EXPECT_EQ(c.s.CheckOptions[0].ListState, before.ListState);
  EXPECT_EQ(c.refreshes, 0);
}

TEST_F(CheckChain, CancelledCaseDialogEndsTheChain) {
  caseChoice = -1;
  expectChainEndsQuietly(*this, 0, 0);
  EXPECT_EQ(s.data.results.WindowCaseIds[0], "-1   ");
}

TEST_F(CheckChain, MissingCheckFileEndsTheChain) {
  fs::remove(plmPath());
  expectChainEndsQuietly(*this, 0, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoCheckFileText);
}

TEST_F(CheckChain, CancelledOptionsKeepTheWindowsRecord) {
  cancelOptions = true;
  expectChainEndsQuietly(*this, 1, 1);
  EXPECT_GE(enables, 1);
}

TEST_F(CheckChain, ValuesAreReadOncePerCaseAndAgainAfterANewCase) {
  run();
  ASSERT_EQ(loaded(), 1);
  fs::remove(plmPath()); // a second display does not read
  run();
  EXPECT_EQ(optionDialogs, 2);
  EXPECT_EQ(caseDialogs, 1);
  EXPECT_TRUE(boxes.shown.empty());
  // The case dialog on its own changes the case and asks for a new reading.
  caseChoice = 4;
  refreshes = 0;
  hooks.openCaseDialog();
  EXPECT_EQ(s.data.results.WindowCaseIds[0], "5    ");
  EXPECT_EQ(loaded(), 0);
  EXPECT_EQ(refreshes, 0);
  run();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoCheckFileText);
  EXPECT_EQ(optionDialogs, 2);
}

TEST_F(CheckChain, SameAsBeforeWithoutAListWarnsAndDrawsEverything) {
  optionEdit = [](CheckOptionForm &f) {
    f.option = OptionSameAsBefore;
    f.chkQ = 0;
    f.txtLevel = "0.9";
  };
  run();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoEarlierListText);
  const auto &o = s.CheckOptions[0];
  EXPECT_EQ(o.MemberMode, CheckMembersSame);
  EXPECT_EQ(o.ListState, 2);
  EXPECT_EQ(o.ShowRatio[1], 0);
  EXPECT_FLOAT_EQ(o.WarningLevel, 0.9f);
  EXPECT_EQ(s.WindowViews[0].CheckRatios.MCheckList[0], engine::AllItems);
  EXPECT_EQ(refreshes, 1);
  // The next opening offers " 前指定と同じ" and the stored level.
  optionEdit = nullptr;
  run();
  EXPECT_EQ(shownForm.option, OptionSameAsBefore);
  EXPECT_EQ(shownForm.txtLevel, "0.90");
  EXPECT_EQ(shownForm.chkQ, 0);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(CheckChain, ANewListGoesToTheOutputSelection) {
  s.WindowViews[0].CheckRatios.Order = engine::LayerState::Kept;
  optionEdit = [](CheckOptionForm &f) { f.option = OptionNewList; };
  run();
  EXPECT_EQ(outputSelections, 1);
  EXPECT_EQ(s.CheckOptionsWork.MemberMode, CheckMembersNew);
  EXPECT_EQ(s.CheckOptions[0].MemberMode, 0); // stored by the output selection, not here
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(CheckChain, AllMembersDropsTheGridFlagAndTheLayerIsRedrawn) {
  s.CheckOptions[0].GridFlag = 1;
  s.WindowViews[0].CheckRatios.Order = engine::LayerState::Kept;
  run();
  EXPECT_EQ(s.CheckOptions[0].GridFlag, 0);
  EXPECT_EQ(s.RepaintNeeded, 1);
  EXPECT_EQ(s.WindowViews[0].CheckRatios.Order, engine::LayerState::Pending);
}

TEST_F(CheckChain, TheCaseFormOffersTheWindowsCase) {
  struct Row {
    const char *caseId;
    std::int16_t selected;
  };
  const Row table[] = {{"-1   ", 1}, {"3    ", 3}, {"5", 5}, {"7    ", 1}, {"0    ", 1}};
  for (const Row &r : table) {
    setCase(r.caseId);
    CheckCaseForm form;
    LoadCheckCaseForm(s, form);
    EXPECT_EQ(form.selected, r.selected) << r.caseId;
    EXPECT_TRUE(form.loaded);
  }
  CheckCaseForm form;
  ClickCheckCase(form, 2); // not loaded yet: ignored
  EXPECT_EQ(form.selected, 1);
}

TEST(CheckOptionGrids, OnlyTheFirstTenRowsAndSixColumnsCount) {
  struct Row {
    bool qGrid;
    int row, column;
    bool set;
  };
  const Row table[] = {{false, 0, 0, true},
                       {true, 9, 5, true},
                       {false, 10, 0, false},
                       {true, 3, 6, false},
                       {false, 9, 5, true}};
  for (const Row &r : table) {
    engine::CheckOptionRecord rec;
    (r.qGrid ? rec.MemberGridQ : rec.MemberGridM)[std::size_t(7 * r.row + r.column)] = 12;
    EXPECT_EQ(IsCheckMemberGridSet(rec), r.set) << r.row << "," << r.column;
  }
  EXPECT_FALSE(IsCheckMemberGridSet(engine::CheckOptionRecord{}));
}

TEST(CheckOptionText, TheLevelBoxReadsItsLeadingNumber) {
  EXPECT_FLOAT_EQ(LeadingReal("0.85"), 0.85f);
  EXPECT_FLOAT_EQ(LeadingReal("1."), 1.0f);
  EXPECT_FLOAT_EQ(LeadingReal(".5"), 0.5f);
  EXPECT_EQ(LeadingReal(""), 0.0f);
  EXPECT_EQ(LeadingReal("."), 0.0f);
  EXPECT_EQ(LeadingReal("abc"), 0.0f);
  EXPECT_EQ(LeadingReal("1e999"), 0.0f);
}

class CalcForm : public CheckFileFixture {
protected:
  CalcForm() {
    s.data.dataKind = data::DataKind::InputM;
    EXPECT_TRUE(engine::PrepareWindowViewArrays(s, 0));
  }
};

TEST_F(CalcForm, OkStoresTheModesAndRedrawsOnlyWhenTheFileWasRead) {
  s.WindowViews[0].CalcLabelModes = {2, 5};
  CalcLabelForm form;
  LoadCalcForm(s, form);
  EXPECT_EQ(s.DialogId, CalcFormDialogId);
  EXPECT_EQ(form.gMode, 2);
  EXPECT_EQ(form.cMode, -1);
  form.gMode = 1;
  int refreshes = 0;
  auto refresh = [&](engine::Session &) { ++refreshes; };
  EXPECT_FALSE(ConfirmCalcForm(s, form, refresh)); // no MCAL.WOK yet
  EXPECT_EQ(s.WindowViews[0].CalcLabelModes, (std::array<std::int16_t, 2>{1, 5}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoCalcDesignationFileText);
  EXPECT_EQ(refreshes, 0);
  gen::CalcDesignation designation;
  designation.girders = {{10, 1, "G1"}};
  ASSERT_TRUE(gen::writeCalcDesignationFile(mcalPath(), designation));
  form.cMode = 0;
  EXPECT_TRUE(ConfirmCalcForm(s, form, refresh));
  EXPECT_EQ(s.WindowViews[0].CalcLabelModes, (std::array<std::int16_t, 2>{1, 0}));
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(s.WindowViews[0].CalcGroups, engine::LayerState::Pending);
  UnloadCalcForm(s);
  EXPECT_EQ(s.DialogId, 0);
}

} // namespace
} // namespace checks_test
