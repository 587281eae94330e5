// The two registration forms: the list they show, the dialog id while open,
// the closing calls, and their buttons driven directly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include "registration/entry_store.h"
#include "registration/qt/frm_entry1.h"
#include "registration/qt/frm_entry2.h"
#include "registration_fixture.h"

namespace qora::registration::test {
namespace {

QApplication &app() {
  static int argc = 1;
  static char name[] = "test";
  static char *argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

struct Forms : ::testing::Test {
  RegistrationFixture fx;
  int closings = 0;
  int placed = 0;
  EntryDialogHooks hooks() {
    EntryDialogHooks h;
    h.place = [this](QWidget *) { ++placed; };
    h.closing = [this] {
      ++closings;
      EXPECT_NE(fx.s.DialogId, 0); // menus come back before the id is cleared
    };
    return h;
  }
  void SetUp() override {
    app();
    fx.openWindow(0);
  }
};

TEST_F(Forms, RegisterTheTitleTypedIntoAnEmptyRowThenRecallIt) {
  {
    frmEntry1 form(fx.s, hooks());
    EXPECT_EQ(fx.s.DialogId, 18);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(form.windowTitle().toStdString(), "図化データの登録・抹消");
    EXPECT_EQ(form.spr1()->rowCount(), 100);
    EXPECT_EQ(form.spr1()->horizontalHeaderItem(0)->text().toStdString(), "タイトル");
    EXPECT_TRUE(form.findChild<QPushButton *>("cmdEntry"));
    form.spr1()->item(6, 0)->setText(QString::fromUtf8("二階床伏図  "));
    form.spr1()->setCurrentCell(6, 0);
    form.cmdEntry_Click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(fx.s.DialogId, 0);
    EXPECT_EQ(closings, 1);
  }
  EXPECT_EQ(closings, 1);

  fx.s.WindowViews[0].FrameDrawing.Order = 0;
  frmEntry2 recall(fx.s, hooks(), {});
  EXPECT_EQ(fx.s.DialogId, 19);
  EXPECT_EQ(recall.windowTitle().toStdString(), "登録図化データによる作図");
  EXPECT_EQ(recall.spr1()->item(0, 0)->text().toStdString(), "二階床伏図");
  EXPECT_EQ(recall.state().EntryCount, 1);
  recall.spr1()->setCurrentCell(0, 0);
  recall.cmdOK_Click();
  EXPECT_NE(fx.s.WindowViews[0].FrameDrawing.Order, 0);
  EXPECT_EQ(fx.s.DialogId, 0);
  EXPECT_EQ(closings, 2);
}

TEST_F(Forms, CancelAndAClosedWindowChangeNoFile) {
  {
    frmEntry1 form(fx.s, hooks());
    form.spr1()->item(0, 0)->setText("x");
    form.cmdCancel_Click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
  }
  EXPECT_FALSE(exists(fx.paths().en2));
  EntryDialogHooks gone = hooks();
  gone.windowOpen = [] { return false; };
  frmEntry1 form(fx.s, gone);
  form.spr1()->item(0, 0)->setText("x");
  form.cmdEntry_Click();
  EXPECT_FALSE(exists(fx.paths().en2));
  EXPECT_EQ(closings, 2);
}

} // namespace
} // namespace qora::registration::test
