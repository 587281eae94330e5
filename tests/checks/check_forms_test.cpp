// The three forms mapped to their logic: controls loaded from the window,
// OK and Cancel as the buttons do them.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "diagrams/qt/frm_cal.h"
#include "diagrams/qt/frm_mkaju.h"
#include "diagrams/qt/frm_pre_kentei.h"
#include "engine/window_view.h"
#include "tests/checks/check_fixture.h"

namespace checks_test {
namespace {

using namespace diagrams;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_checks_forms";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

class CheckForms : public CheckFileFixture {
protected:
  CheckForms() {
    app();
    EXPECT_TRUE(engine::PrepareWindowViewArrays(s, 0));
    engine::InitViewSettings(s.WindowViews[0], s.data.dataKind, "");
    s.CheckOptions[0].ShowRatio = {1, 1, 0};
    s.CheckOptions[0].WarningLevel = 0.8f;
    s.data.results.startWindow(0);
    services.enableAll = [this] { ++enables; };
    services.refresh = [this] { ++refreshes; };
  }
  FormServices services;
  int enables = 0, refreshes = 0;
};

TEST_F(CheckForms, CaseFormShowsTheFiveCasesAndStoresTheChoice) {
  setCase("4    ");
  frmMkaju form(s, services);
  EXPECT_EQ(form.windowTitle().toStdString(), "荷重ケース指定");
  EXPECT_EQ(s.DialogId, CheckCaseDialogId);
  EXPECT_TRUE(form.opt1(3)->isChecked());
  EXPECT_EQ(form.opt1(1)->text().toStdString(), "SX：Ｘ方向の水平力が作用する短期荷重時の検定値");
  form.opt1(1)->setChecked(true);
  form.confirm();
  EXPECT_EQ(s.data.results.WindowCaseIds[0], "2    ");
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(enables, 1);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(CheckForms, CaseFormCancelKeepsTheCase) {
  frmMkaju form(s, services);
  form.opt1(4)->setChecked(true);
  form.reject();
  EXPECT_EQ(s.data.results.WindowCaseIds[0], "-1   ");
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(CheckForms, OptionFormLoadsTheRecordAndStoresOnOk) {
  s.DialogWindow = 0;
  frmPreKentei form(s, services, nullptr);
  EXPECT_EQ(form.windowTitle().toStdString(), "検定値の図化指定");
  EXPECT_EQ(s.DialogId, CheckOptionDialogId);
  EXPECT_TRUE(form.chkM()->isChecked());
  EXPECT_TRUE(form.chkQ()->isChecked());
  EXPECT_TRUE(form.Option1(OptionAllMembers)->isChecked());
  EXPECT_FALSE(form.Option1(OptionNewList)->isChecked());
  EXPECT_EQ(form.txtLevel()->text().toStdString(), "0.80");
  form.chkM()->setChecked(false);
  form.txtLevel()->setText("0.75");
  form.confirm();
  const auto &o = s.CheckOptions[0];
  EXPECT_EQ(o.ShowRatio[0], 0);
  EXPECT_EQ(o.ShowRatio[1], 1);
  EXPECT_FLOAT_EQ(o.WarningLevel, 0.75f);
  EXPECT_EQ(o.MemberMode, CheckMembersAll);
  EXPECT_EQ(s.WindowViews[0].CheckRatios.Order, engine::LayerState::Pending);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(CheckForms, OptionFormNewListOpensTheOutputSelectionAndCancelStoresNothing) {
  int selections = 0;
  {
    frmPreKentei form(s, services, [&] { ++selections; });
    form.Option1(OptionNewList)->setChecked(true);
    form.confirm();
  }
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(s.CheckOptions[0].MemberMode, 0);
  {
    frmPreKentei form(s, services, [&] { ++selections; });
    form.txtLevel()->setText("0.5");
    form.reject();
  }
  EXPECT_FLOAT_EQ(s.CheckOptions[0].WarningLevel, 0.8f);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(selections, 1);
}

TEST_F(CheckForms, CalcFormSetsItsButtonsAndRereadsTheFileOnOk) {
  s.WindowViews[0].CalcLabelModes = {1, 2};
  gen::CalcDesignation designation;
  designation.columns = {{20, 3, "C3"}};
  ASSERT_TRUE(gen::writeCalcDesignationFile(mcalPath(), designation));
  {
    frmCal form(s, services);
    EXPECT_EQ(form.windowTitle().toStdString(), "計算指定部材の図化条件");
    EXPECT_EQ(s.DialogId, CalcFormDialogId);
    EXPECT_TRUE(form.optGCal(1)->isChecked());
    EXPECT_TRUE(form.optCCal(2)->isChecked());
    EXPECT_EQ(form.optCCal(2)->text().toStdString(), "行記号");
    form.optGCal(0)->setChecked(true);
    form.confirm();
  }
  EXPECT_EQ(s.WindowViews[0].CalcLabelModes, (std::array<std::int16_t, 2>{0, 2}));
  EXPECT_EQ(s.CalcGroupCountC, 1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(s.DialogId, 0);
  {
    frmCal form(s, services);
    form.optCCal(0)->setChecked(true);
    form.reject();
  }
  EXPECT_EQ(s.WindowViews[0].CalcLabelModes[1], 2);
  EXPECT_EQ(s.DialogId, 0);
}

} // namespace
} // namespace checks_test
