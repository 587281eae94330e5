// The forms of the model-option dialogs and of the drawing range: what they
// show when they open, their fields and grid, OK and Cancel, and the shell
// commands that run them.
#include "tests/views/views_fixture.h"

#include "tests/views/forms_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "engine/window_slots.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"
#include "views/drawing_range_dialog.h"
#include "views/isolated_node_dialog.h"
#include "views/member_range_dialog.h"
#include "views/number_label_dialog.h"
#include "views/number_range_field.h"
#include "views/section_name_dialog.h"
#include "views/support_condition_dialog.h"

namespace views_test {
namespace {

class OptionForms : public ViewsFixture {
protected:
  void SetUp() override {
    app();
    ViewsFixture::SetUp();
  }
  QWidget *placed = nullptr;
  views::PlaceDialog place() {
    return [this](QWidget *w) { placed = w; };
  }
};

TEST_F(OptionForms, RangeFieldChecksWhenLeftAndOnOk) {
  views::NumberRangeField field(boxes);
  EXPECT_EQ(field.maxLength(), 5);
  field.setText("007");
  EXPECT_TRUE(field.validate());
  EXPECT_EQ(field.text(), "7");
  EXPECT_EQ(field.acceptedText(), "7");
  field.setText("1 2");
  EXPECT_FALSE(field.validate());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "データの設定に誤りがあります。");
  EXPECT_EQ(boxes.shown[0].title, "");
  EXPECT_EQ(field.text(), "1 2");
  EXPECT_EQ(field.acceptedText(), "7");
  // OK right after leaving the field: refused again without a second message.
  EXPECT_FALSE(views::NumberRangeField::validateAll({&field}));
  EXPECT_EQ(boxes.shown.size(), 1u);
  field.loadValue(0);
  EXPECT_EQ(field.text(), "");
  field.loadValue(-5);
  EXPECT_EQ(field.value(), -5);
}

TEST_F(OptionForms, NumberLabelsFirstOpeningThenStoredChoice) {
  {
    views::frmSyusyoku dialog(s, boxes, place(), refresh());
    EXPECT_EQ(s.DialogId, 3);
    EXPECT_EQ(placed, &dialog);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("節点・部材番号表示"));
    for (int r = 0; r < 4; ++r) {
      EXPECT_FALSE(dialog.Check1(r)->isChecked());
      EXPECT_FALSE(dialog.txtfrom(r)->isEnabled());
    }
    EXPECT_EQ(dialog.lbl1(2)->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    dialog.Check1(1)->setChecked(true);
    EXPECT_TRUE(dialog.txtfrom(1)->isEnabled());
    EXPECT_TRUE(dialog.Check2(0)->isEnabled());
    EXPECT_EQ(dialog.lbl1(2)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    dialog.txtfrom(1)->setText("3");
    dialog.Check2(0)->setChecked(true);
    dialog.confirm();
    EXPECT_EQ(s.DialogId, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(s.DecorationOptions[0][1].Range[0], 3);
  EXPECT_EQ(view().MemberNumbers.Options[0], 1);
  views::frmSyusyoku again(s, boxes);
  EXPECT_TRUE(again.Check1(1)->isChecked());
  EXPECT_EQ(again.txtfrom(1)->text(), "3");
  EXPECT_TRUE(again.Check2(0)->isChecked());
  EXPECT_FALSE(again.txtfrom(2)->isEnabled());
}

TEST_F(OptionForms, OkWithARefusedFieldStaysOpen) {
  views::frmZaitan dialog(s, boxes, place(), refresh());
  EXPECT_EQ(s.DialogId, 6);
  dialog.txt1(0)->setText("9E+99");
  dialog.confirm();
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(s.DialogId, 6);
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(s.WindowSlots[0].DialogApplied[6], 0);
  dialog.txt1(0)->setText("2");
  dialog.confirm();
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(s.EndConditionRange[0][0], 2);
  EXPECT_EQ(view().EndConditions.Order, LayerState::Kept);
}

TEST_F(OptionForms, CancelStoresNothing) {
  {
    views::frmBuzai dialog(s, boxes, place(), refresh());
    EXPECT_EQ(s.DialogId, 7);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("部材座標方向軸"));
    dialog.txt1(0)->setText("2");
    dialog.reject();
    EXPECT_EQ(s.DialogId, 0);
  }
  {
    views::frmKyoukai dialog(s, boxes, place(), refresh());
    dialog.cellDoubleClicked(0, 0);
    dialog.reject();
  }
  {
    views::frmDanmen dialog(s, boxes, place(), refresh());
    dialog.Check1(0)->setChecked(true);
    dialog.reject();
  }
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(s.LocalAxisRange[0][0], 0);
  for (int id : {4, 5, 7})
    EXPECT_EQ(s.WindowSlots[0].DialogApplied[std::size_t(id)], 0) << id;
  EXPECT_EQ(view().LocalAxes.Order, 0);
  EXPECT_EQ(view().Supports.Order, 0);
}

TEST_F(OptionForms, SupportGridTogglesAndStores) {
  {
    views::frmKyoukai dialog(s, boxes, place(), refresh());
    EXPECT_EQ(s.DialogId, 4);
    QTableWidget *grid = dialog.spr1();
    ASSERT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->item(0, 1)->text(), "1");
    dialog.cellDoubleClicked(0, 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "0");
    dialog.cellDoubleClicked(0, 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "1");
    dialog.cellDoubleClicked(0, 4);
    dialog.txt1(1)->setText("3");
    dialog.txt1(0)->setText("2");
    dialog.confirm();
  }
  EXPECT_EQ(view().Supports.DofShown, (std::array<std::int16_t, 6>{1, 1, 1, 1, 0, 1}));
  EXPECT_EQ(selected(NodesKind, view().Supports.List), (std::vector<int>{2, 3}));
  views::frmKyoukai again(s, boxes);
  EXPECT_EQ(again.txt1(0)->text(), "2");
  EXPECT_EQ(again.spr1()->item(0, 4)->text(), "0");
}

TEST_F(OptionForms, IsolatedNodesAndSectionNamesDefaultButtons) {
  {
    views::frmTandoku dialog(s, boxes, place(), refresh());
    EXPECT_EQ(s.DialogId, 2);
    EXPECT_TRUE(dialog.cmdYes()->isDefault());
    dialog.answer(IsolatedNodeAnswer::Yes);
    EXPECT_EQ(s.DialogId, 0);
  }
  EXPECT_EQ(view().NodeMarks.Option, 1);
  views::frmDanmen dialog(s, boxes, place(), refresh());
  EXPECT_EQ(s.DialogId, 5);
  EXPECT_TRUE(dialog.cmdOK()->isDefault());
  dialog.Check1(0)->setChecked(false);
  dialog.Check1(1)->setChecked(false);
  dialog.confirm();
  EXPECT_EQ(view().SectionNames.Shown, (std::array<std::int16_t, 3>{0, 0, 1}));
}

TEST_F(OptionForms, SectionNameBoxesShowTheWindowsChoice) {
  using Flags = std::array<std::int16_t, 3>;
  struct Case {
    const char *name;
    std::function<void(int window)> before;
    Flags shown;
  };
  const Case cases[] = {
      {"new window", [](int) {}, {1, 1, 1}},
      {"after OK",
       [&](int) {
         views::frmDanmen first(s, boxes);
         first.Check1(1)->setChecked(false);
         first.confirm();
       },
       {1, 0, 1}},
      {"after OK with nothing chosen",
       [&](int) {
         views::frmDanmen first(s, boxes);
         for (int i = 0; i < 3; ++i)
           first.Check1(i)->setChecked(false);
         first.confirm();
       },
       {0, 0, 0}},
      // A recalled drawing writes the record and the layer, not the flag.
      {"after a recall",
       [&](int w) {
         s.SectionNameOptions[std::size_t(w)] = {0, 1, 0, 0};
         s.WindowViews[std::size_t(w)].SectionNames.Order = LayerState::Kept;
       },
       {0, 1, 0}},
      {"another window's OK",
       [&](int) {
         s.DialogWindow = s.CurrentWindow = 0;
         views::frmDanmen other(s, boxes);
         other.Check1(0)->setChecked(false);
         other.confirm();
       },
       {1, 1, 1}},
  };
  int window = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ++window; // each case on a window of its own
    ASSERT_TRUE(GrowWindowArrays(s, window));
    ASSERT_TRUE(PrepareWindowViewArrays(s, window));
    InitViewSettings(s.WindowViews[std::size_t(window)], s.data.dataKind, "");
    s.DialogWindow = s.CurrentWindow = std::int16_t(window);
    c.before(window);
    s.DialogWindow = s.CurrentWindow = std::int16_t(window);
    views::frmDanmen dialog(s, boxes);
    dialog.show();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(dialog.Check1(i)->isChecked(), c.shown[std::size_t(i)] == 1) << i;
    dialog.reject();
  }
}

// Enter walks the number fields to the OK button; Enter on the focused OK
// confirms, as a click would.
TEST_F(OptionForms, EnterChainEndsByConfirming) {
  struct Case {
    const char *name;
    std::function<QDialog *()> open;
    std::function<QLineEdit *(QDialog *, int)> field; // from (0), to (1)
    std::function<std::array<std::int32_t, 2>()> stored;
  };
  const Case cases[] = {
      {"材端条件", [&] { return new views::frmZaitan(s, boxes); },
       [](QDialog *d, int i) { return static_cast<views::frmZaitan *>(d)->txt1(i); },
       [&] {
         return std::array<std::int32_t, 2>{s.EndConditionRange[0][0], s.EndConditionRange[0][1]};
       }},
      {"部材座標方向軸", [&] { return new views::frmBuzai(s, boxes); },
       [](QDialog *d, int i) { return static_cast<views::frmBuzai *>(d)->txt1(i); },
       [&] {
         return std::array<std::int32_t, 2>{s.LocalAxisRange[0][0], s.LocalAxisRange[0][1]};
       }},
      {"節点・部材番号表示",
       [&] {
         auto *d = new views::frmSyusyoku(s, boxes);
         d->Check1(0)->click(); // the node row
         return d;
       },
       [](QDialog *d, int i) {
         auto *f = static_cast<views::frmSyusyoku *>(d);
         return i == 0 ? f->txtfrom(0) : f->txtto(0);
       },
       [&] {
         const auto &range = s.DecorationOptions[0][0].Range;
         return std::array<std::int32_t, 2>{range[0], range[1]};
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> dialog(c.open());
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    c.field(dialog.get(), 0)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "101");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), c.field(dialog.get(), 1));
    QTest::keyClicks(QApplication::focusWidget(), "205");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdOK");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(c.stored(), (std::array<std::int32_t, 2>{101, 205}));
    EXPECT_TRUE(boxes.shown.empty());
  }
}

TEST_F(OptionForms, DrawingRangeFieldsAndUnload) {
  int unloads = 0;
  {
    views::frmHani dialog(s, boxes, place(), refresh(), [&] { ++unloads; });
    EXPECT_EQ(s.DialogId, 17);
    EXPECT_EQ(dialog.txt1(0)->maxLength(), 10);
    dialog.txt1(1)->setText("1e39");
    EXPECT_FALSE(dialog.checkField(1));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "データの設定に誤りがあります。");
    dialog.confirm(); // no second message, nothing stored
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(refreshed);
    dialog.txt1(1)->setText("1e38");
    EXPECT_TRUE(dialog.checkField(1));
    dialog.txt1(1)->setText("15");
    dialog.confirm();
    EXPECT_EQ(s.DialogId, 0);
    EXPECT_EQ(unloads, 1);
  }
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(view().FrameDrawing.RangeBox[1], 15.0f);
  {
    views::frmHani dialog(s, boxes, place(), refresh(), [&] { ++unloads; });
    EXPECT_EQ(dialog.txt1(1)->text(), "15");
    EXPECT_EQ(dialog.txt1(0)->text(), "");
    dialog.reject();
  }
  EXPECT_EQ(unloads, 2);
}

// A shell with one window and no screen of its own.
class FakeHost : public shell::ShellHost {
public:
  explicit FakeHost(Session &s) : s_(s) {}
  Session &session() override { return s_; }
  QWidget *dialogParent() override { return nullptr; }
  void PlaceOptionDialog(QWidget *) override {}
  void dialogOpened(QWidget *d, int id) override { opened.push_back(id); }
  void dialogClosed(QWidget *) override {}
  bool dialogWindowOpen() const override { return true; }
  void FocusOptionDialog(int) override {}
  void EnableMainMenus(int, int) override {}
  void EnableToolbarButtons(int, int) override {}
  void setToolbarButtonPressed(int button, bool pressed) override {
    released.push_back(pressed ? -button : button);
  }
  void bindCurrentScreen() override {}
  void refreshCurrentWindow() override {}
  std::vector<int> opened, released;

private:
  Session &s_;
};

TEST_F(OptionForms, ViewPointIsRefusedInAZoomedWindow) {
  shell::CommandRegistry registry;
  shell::registerViewCommands(registry);
  for (auto id : {shell::CommandId::IsolatedNodes, shell::CommandId::NumberLabels,
                  shell::CommandId::BoundaryConditions, shell::CommandId::SectionSymbols,
                  shell::CommandId::MemberEndConditions, shell::CommandId::MemberAxes,
                  shell::CommandId::ChangeViewPoint, shell::CommandId::SetDrawingRange})
    EXPECT_TRUE(registry.has(id));
  FakeHost host(s);
  view().Zoomed = 1;
  registry.run(shell::CommandId::ChangeViewPoint, host);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "この拡大範囲では視点変更はできません。");
  EXPECT_TRUE(host.opened.empty());
  EXPECT_EQ(s.DialogId, 0);
}

} // namespace
} // namespace views_test
