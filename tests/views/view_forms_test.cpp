// The view-direction form: what it shows when it opens, the entry-mode
// switch, the scroll bars and the change command, and a picture of it.
#include "tests/views/views_fixture.h"

#include "tests/views/forms_app.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "views/angle_dial_picture.h"
#include "views/view_direction_dialog.h"

namespace views_test {
namespace {

class ViewForm : public ViewsFixture {
protected:
  void SetUp() override {
    app();
    ViewsFixture::SetUp();
    const float a = float(std::atan(1.0 / std::sqrt(2.0)) * 180 / 3.14159);
    s.ViewAngles[0] = {a, 315, 0, a};
    view().EyeEntryMode = 1;
    s.data.model.DataUnitCode = 2;
  }
};

TEST_F(ViewForm, OpensInAngleModeWithTheWindowsValues) {
  QWidget *placed = nullptr;
  int helpContext = 0;
  views::frmHoukou dialog(
      s, boxes, [&](QWidget *w) { placed = w; }, refresh(), [&](int c) { helpContext = c; });
  EXPECT_EQ(s.DialogId, 16);
  EXPECT_EQ(placed, &dialog);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("視点変更"));
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(dialog.txt1(0)->text(), "35.0");
  EXPECT_EQ(dialog.txt1(1)->text(), "315.0");
  EXPECT_EQ(dialog.hsb1(0)->value(), 35);
  EXPECT_EQ(dialog.hsb1(1)->value(), 315);
  EXPECT_EQ(dialog.Label3(0)->text(), "(cm)");
  EXPECT_TRUE(dialog.Option1(0)->isChecked());
  EXPECT_FALSE(dialog.Text1(0)->isEnabled());
  EXPECT_TRUE(dialog.toolButton(2)->isEnabled());
  EXPECT_EQ(dialog.toolButton(8)->toolTip(), QString::fromUtf8("45度方向"));
  EXPECT_EQ(dialog.toolButton(11)->toolTip(), QString::fromUtf8("視点位置入力"));
  dialog.help();
  EXPECT_EQ(helpContext, 10170);
  dialog.accept();
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(ViewForm, EntryModeSwitchAndChangeCommand) {
  views::frmHoukou dialog(s, boxes, {}, refresh());
  refreshed = false;
  dialog.toolbarButton(11);
  EXPECT_TRUE(dialog.toolButton(11)->isChecked());
  EXPECT_TRUE(dialog.Text1(0)->isEnabled());
  EXPECT_FALSE(dialog.toolButton(2)->isEnabled());
  EXPECT_FALSE(dialog.hsb1(0)->isEnabled());
  EXPECT_FALSE(dialog.txt1(1)->isEnabled());
  EXPECT_FALSE(refreshed);
  dialog.Text1(0)->setText("50");
  dialog.Text1(1)->setText("-50");
  dialog.Text1(2)->setText("20");
  dialog.Option1(1)->setChecked(true);
  dialog.changeCommand();
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(view().Projection, 1);
  EXPECT_EQ(view().TypedEye, (std::array<float, 3>{50, -50, 20}));
  EXPECT_EQ(view().EyeEntryMode, 2);
}

TEST_F(ViewForm, EnterWalksTheAnglesToTheChangeCommand) {
  views::frmHoukou dialog(s, boxes, {}, refresh());
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.txt1(0)->setFocus();
  dialog.txt1(0)->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), "20");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), dialog.txt1(1));
  dialog.txt1(1)->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), "200");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QWidget *change = QApplication::focusWidget();
  ASSERT_EQ(change->objectName(), "cmdChange");
  refreshed = false;
  QTest::keyClick(change, Qt::Key_Return);
  EXPECT_TRUE(refreshed);
  EXPECT_FLOAT_EQ(s.ViewAngles[0][0], 20.0f);
  EXPECT_FLOAT_EQ(s.ViewAngles[0][1], 200.0f);
  EXPECT_TRUE(dialog.isVisible()); // the change command leaves the dialog open
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ViewForm, ScrollBarMovesApplyAtOnce) {
  views::frmHoukou dialog(s, boxes, {}, refresh());
  refreshed = false;
  dialog.hsb1(1)->setValue(90); // as a user's move
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(dialog.txt1(1)->text(), "90.0");
  EXPECT_FLOAT_EQ(s.ViewAngles[0][1], 90);
  // The preset brings its own angles into the fields and bars.
  dialog.toolbarButton(4);
  EXPECT_EQ(dialog.hsb1(0)->value(), 0);
  EXPECT_EQ(dialog.hsb1(1)->value(), 90);
  EXPECT_EQ(dialog.txt1(0)->text(), "0.0");
}

TEST_F(ViewForm, LongCoordinatesAreShownWhole) {
  view().TypedEye = {12345678, -0.5f, 1e-5f};
  views::frmHoukou dialog(s, boxes, {}, refresh());
  EXPECT_EQ(dialog.Text1(0)->text(), "1.234568E+07");
  EXPECT_EQ(dialog.Text1(1)->text(), "-0.5");
  EXPECT_EQ(dialog.Text1(2)->text(), "1E-05");
}

TEST_F(ViewForm, Picture) {
  views::frmHoukou dialog(s, boxes, {}, refresh());
  dialog.resize(dialog.sizeHint());
  const QImage image = dialog.grab().toImage();
  ASSERT_FALSE(image.isNull());
  const char *out = std::getenv("QORA_VIEWS_PICTURE");
  if (out) image.save(QString::fromLocal8Bit(out));
  // The longitude needle (315 degrees) ends right of and below the centre.
  const engine::DialPoint end = dialog.form().Needle[1];
  EXPECT_GT(end.x, engine::DialCentreX);
  EXPECT_GT(end.y, engine::DialCentreY);
}

} // namespace
} // namespace views_test
