// The print forms as the keyboard meets them: Enter walks the number boxes
// to the OK button, and Enter on the focused OK confirms.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>

#include "output/qt/frm_paper.h"
#include "output/qt/frm_scale.h"
#include "output/qt/printer_object.h"
#include "tests/print/print_fixture.h"

namespace print_test {
namespace {

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_print_keyboard";
  static char *argv[] = {name, nullptr};
  // Never destroyed: the input device that the key clicks create is freed at
  // exit and must not find the application gone.
  static QApplication *application = new QApplication(argc, argv);
  return *application;
}

class PlotterPrinter : public output::PrinterObject {
public:
  std::string deviceName() const override { return "Plotter"; }
  std::string port() const override { return {}; }
  std::int32_t paperSize() const override { return 9; }
  void setPaperSize(std::int32_t) override {}
  std::int32_t orientation() const override { return 1; }
  void setOrientation(std::int32_t) override {}
  int supportedPaperCodes(std::vector<std::int32_t> &codes) const override {
    codes = {9, 8};
    return 2;
  }
};

class EnterChain : public PrintFixture {
protected:
  EnterChain() { app(); }

  // Types each text into the focused box and presses Enter after it; then
  // Enter once more on what has the focus, which must be OK.
  void walk(QDialog &dialog, QLineEdit *first, const std::vector<const char *> &texts) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    first->setFocus();
    for (const char *t : texts) {
      auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
      ASSERT_NE(box, nullptr) << t;
      box->selectAll();
      QTest::keyClicks(box, t);
      QTest::keyClick(box, Qt::Key_Return);
    }
    QWidget *ok = QApplication::focusWidget();
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->objectName(), "cmdOK");
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(boxes.shown.empty());
  }
};

TEST_F(EnterChain, ScaleDialogMarginsEndOnOk) {
  s.data.UnitSystem = 1;
  output::frmScale dialog(s);
  walk(dialog, dialog.findChild<QLineEdit *>("txtYt"), {"1.5", "2", "2.5", "0.5"});
  const auto &m = s.data.settings.PrintMargins;
  EXPECT_FLOAT_EQ(m.Upper, 1.5f);
  EXPECT_FLOAT_EQ(m.Under, 2.0f);
  EXPECT_FLOAT_EQ(m.Left, 2.5f);
  EXPECT_FLOAT_EQ(m.Right, 0.5f);
}

TEST_F(EnterChain, PaperDialogCustomSizeEndsOnOk) {
  output::frmPaper dialog(s, nullptr);
  PlotterPrinter printer;
  int printed = 0;
  dialog.probePrinter = &printer;
  dialog.printNow = [&] { ++printed; };
  dialog.Combo1()->setCurrentIndex(10); // a size of the user's own
  walk(dialog, dialog.Text1(), {"84.1", "59.4"});
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(s.data.settings.PlotterPaperCustomSize.Height, 84.1f);
}

} // namespace
} // namespace print_test
