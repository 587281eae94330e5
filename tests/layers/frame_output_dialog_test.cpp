// The frame output control form: what its grids show, the cell rule, OK and
// the dialog id.
#include "tests/layers/layer_fixture.h"

#include <QApplication>
#include <QTableWidget>

#include "views/frame_output_dialog.h"

namespace layers_test {
namespace {

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_layers_dialog";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

class FrameOutputForm : public FrameFixture {
protected:
  void SetUp() override {
    app();
    for (int i = 1; i <= 3; ++i)
      node(i, float(i), 0, 0);
    beam(1, 1, 2);
    beam(2, 2, 3);
    finish();
    s.DialogWindow = 0;
  }
};

TEST_F(FrameOutputForm, ShowsDefaultsEmptiesZeroAndConfirms) {
  QWidget *placed = nullptr;
  views::FrameOutputDialog dialog(s, boxes, [&](QWidget *w) { placed = w; });
  EXPECT_EQ(s.DialogId, 1);
  EXPECT_EQ(placed, &dialog);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(" 架構図　出力コントロール"));
  EXPECT_EQ(dialog.grid(0)->item(0, 0)->text(), "");
  EXPECT_EQ(dialog.grid(1)->item(0, 0)->text(), "-99999");
  EXPECT_EQ(dialog.grid(3)->item(0, 0)->text(), "-99999");
  dialog.grid(1)->item(0, 0)->setText("0");
  EXPECT_EQ(dialog.grid(1)->item(0, 0)->text(), "");
  dialog.grid(1)->item(0, 0)->setText("2");
  dialog.confirm();
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(view().FrameDrawing.BeamList[0], 2);
  EXPECT_EQ(s.MemberDrawCodes[0][1], 0);
  EXPECT_EQ(s.MemberDrawCodes[0][2], 1);
}

TEST_F(FrameOutputForm, CancelStoresNothing) {
  {
    views::FrameOutputDialog dialog(s, boxes);
    dialog.grid(1)->item(0, 0)->setText("2");
    dialog.reject();
    EXPECT_EQ(s.DialogId, 0);
  }
  EXPECT_EQ(s.WindowSlots[0].DialogApplied[1], 0);
  EXPECT_EQ(view().FrameDrawing.BeamList[0], AllItems);
}

} // namespace
} // namespace layers_test
