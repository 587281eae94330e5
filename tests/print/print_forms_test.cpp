// The print forms map their controls to the dialog logic: each is built,
// its controls set as a user would, and its OK handler called directly.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <ostream>
#include <vector>

#include "output/qt/frm_paper.h"
#include "output/qt/frm_print.h"
#include "output/qt/frm_printer_set_c.h"
#include "output/qt/frm_scale.h"
#include "platform/qt/qt_fonts.h"
#include "tests/print/print_fixture.h"

namespace print_test {
namespace {

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_print_forms";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  // The faces the forms name resolve as in the program.
  static const bool fonts = (platform::InstallFontSubstitutions(), true);
  (void)fonts;
  return application;
}

template <class T> T *child(QWidget &w, const char *name) {
  T *c = w.findChild<T *>(QString::fromUtf8(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

class Forms : public PrintFixture {
protected:
  Forms() { app(); }
};

TEST_F(Forms, PrintDialogStoresTheControlsAndPrintsInPrinterMode) {
  view().PrintTitle.TitleOption = 2;
  view().PrintTitle.NewTitle = engine::FixedText("OLD", 40);
  output::frmTitle dialog(s, nullptr);
  EXPECT_EQ(s.DialogId, 21);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("印刷"));
  auto *text1 = child<QLineEdit>(dialog, "Text1");
  EXPECT_EQ(text1->text().trimmed(), QStringLiteral("OLD"));
  EXPECT_TRUE(child<QRadioButton>(dialog, "Option2_0")->isChecked());
  int printed = 0, paper = 0;
  dialog.printNow = [&] { ++printed; };
  dialog.showPaperDialog = [&] { ++paper; };
  text1->setText(QStringLiteral("  New title  "));
  child<QCheckBox>(dialog, "Check2")->setChecked(true);
  child<QCheckBox>(dialog, "Check3")->setChecked(true);
  dialog.cmdOK_Click();
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(paper, 0);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(view().PrintTitle.NewTitle, engine::FixedText("New title", 40));
  EXPECT_EQ(s.data.settings.FrameDraw, 1);
  EXPECT_EQ(s.data.settings.ColorPrint, 1);
  EXPECT_EQ(s.draw.PrintMode, 1);
}

TEST_F(Forms, PrintDialogPlotterGoesToThePaperDialogAndCancelStoresNothing) {
  {
    output::frmTitle dialog(s, nullptr);
    int printed = 0, paper = 0;
    dialog.printNow = [&] { ++printed; };
    dialog.showPaperDialog = [&] { ++paper; };
    child<QRadioButton>(dialog, "Option2_1")->setChecked(true);
    dialog.cmdOK_Click();
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(paper, 1);
    EXPECT_EQ(s.draw.PrintMode, 2);
  }
  {
    s.data.dataKind = data::DataKind::InputM;
    output::frmTitle dialog(s, nullptr);
    EXPECT_FALSE(child<QGroupBox>(dialog, "Frame2")->isVisibleTo(&dialog));
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check1")->isEnabled());
    child<QCheckBox>(dialog, "Check2")->setChecked(true);
    dialog.cmdCancel_Click();
    EXPECT_EQ(s.DialogId, 0);
    EXPECT_EQ(s.data.settings.FrameDraw, 0);
  }
}

// The data title in the shown dialog: a title of 40 full-width characters,
// or of 40 wide half-width letters, is wider than its label; the label
// breaks it into lines of its width, shows every character and stays inside
// its frame. A short title keeps one line, a blank one shows nothing.
TEST_F(Forms, PrintDialogShowsTheWholeDataTitleWrappedInsideItsFrame) {
  const struct {
    std::string title;
    int lines; // 0: as many as the face needs
  } cases[] = {
      {"鉄骨造事務所ビル構造解析ＲＣ造地上十一階建Ｘ方向三スパンＹ方向二スパン地震時検討", 2},
      {std::string(40, 'W'), 0},
      {"Frame 101 x-y 3/2 bays, storeys 1 to 3, case 7", 0},
      {"F", 1},
      {std::string(40, ' '), 1},
  };
  view().PrintTitle.TitleOption = 1;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.title);
    view().PrintTitle.DataTitle = engine::FixedText(c.title, 40);
    output::frmTitle dialog(s, nullptr);
    dialog.show();
    QApplication::processEvents();
    auto *label = child<QLabel>(dialog, "Label13");
    auto *frame = child<QGroupBox>(dialog, "Frame1");
    ASSERT_TRUE(label && frame);
    ASSERT_TRUE(label->isVisible());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    std::string expected = engine::FixedText(c.title, 40);
    while (!expected.empty() && expected.back() == ' ')
      expected.pop_back();
    // Every character, in order, on lines that fit the label.
    QString joined;
    for (const QString &line : lines)
      joined += line;
    EXPECT_EQ(joined.remove(QLatin1Char(' ')).toStdString(),
              QString::fromStdString(expected).remove(QLatin1Char(' ')).toStdString());
    if (c.lines) {
      EXPECT_EQ(lines.size(), c.lines) << label->text().toStdString();
    }
    const QFontMetrics metrics(label->font());
    for (const QString &line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
          << line.toStdString();
    EXPECT_GE(label->contentsRect().height(), metrics.lineSpacing() * int(lines.size()));
    EXPECT_TRUE(frame->contentsRect().contains(label->geometry()))
        << label->geometry().y() << "+" << label->geometry().height() << " in "
        << frame->contentsRect().bottom();
  }
}

TEST_F(Forms, ScaleDialogStoresTheBoxes) {
  s.data.UnitSystem = 1;
  s.data.settings.PrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};
  output::frmScale dialog(s);
  EXPECT_EQ(child<QLabel>(dialog, "lblUnit")->text(), QString::fromUtf8("t･m"));
  EXPECT_EQ(child<QLineEdit>(dialog, "txtYl")->text(), QStringLiteral("2.5"));
  EXPECT_EQ(child<QLineEdit>(dialog, "txtYt")->text(), QStringLiteral("2"));
  dialog.txtScale()->setText(QStringLiteral("1 50"));
  child<QLineEdit>(dialog, "txtYb")->setText(QString());
  child<QLineEdit>(dialog, "txtStrs_3")->setText(QStringLiteral("20"));
  dialog.cmdOK_Click();
  EXPECT_EQ(s.data.settings.DrawModelScale, 150);
  EXPECT_EQ(s.data.settings.PrintMargins.Under, 0);
  EXPECT_EQ(s.data.settings.StressDrawScales[3], 20);

  s.data.UnitSystem = 0;
  output::frmScale forced(s);
  EXPECT_FALSE(forced.txtScale()->isEnabled());
  EXPECT_EQ(forced.txtScale()->text(), QStringLiteral("0"));
  forced.cmdCancel_Click();
  EXPECT_EQ(s.data.settings.DrawModelScale, 150);
}

class LandscapePrinter : public output::PrinterObject {
public:
  std::string deviceName() const override { return "Plotter"; }
  std::string port() const override { return {}; }
  std::int32_t paperSize() const override { return paper; }
  void setPaperSize(std::int32_t c) override { paper = c; }
  std::int32_t orientation() const override { return orient; }
  void setOrientation(std::int32_t o) override { orient = o; }
  int supportedPaperCodes(std::vector<std::int32_t> &codes) const override {
    codes = {9, 8, 265};
    return 3;
  }
  std::int32_t paper = 9, orient = 2;
};

TEST_F(Forms, PaperDialogShowsTheStoredSizeAndStartsThePrint) {
  s.data.settings.PlotterPaperSizeIndex = 6;
  s.data.settings.PlotterPaperOrientation = 1;
  output::frmPaper dialog(s, nullptr);
  EXPECT_EQ(s.DialogId, 22);
  EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("50.4"));
  EXPECT_EQ(dialog.Text2()->text(), QStringLiteral("71.8"));
  EXPECT_FALSE(dialog.Text1()->isEnabled());
  EXPECT_TRUE(dialog.Option1(1)->isChecked());

  dialog.Combo1()->setCurrentIndex(10);
  EXPECT_TRUE(dialog.Text1()->isEnabled());
  EXPECT_FALSE(dialog.Option1(0)->isEnabled());
  dialog.Text1()->setText(QStringLiteral("100"));
  dialog.Text1_LostFocus();
  EXPECT_EQ(dialog.Text1()->text(), QStringLiteral("100.0"));

  LandscapePrinter printer;
  int printed = 0;
  dialog.probePrinter = &printer;
  dialog.printNow = [&] {
    ++printed;
    EXPECT_EQ(s.draw.PlotterPaperArea, (std::array<float, 2>{100.0f, 71.8f}));
  };
  dialog.cmdOK_Click();
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(s.data.settings.PlotterPaperSizeIndex, 10);
  EXPECT_EQ(s.data.settings.PlotterPaperOrientation, 0);
  EXPECT_EQ(s.data.settings.PlotterPaperCustomSize.Height, 100.0f);
}

TEST_F(Forms, PrinterSetupDialogAppliesPaperAndOrientation) {
  LandscapePrinter printer;
  output::frmPrinterSetC dialog(printer, &boxes);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("プリンタの設定"));
  EXPECT_EQ(dialog.cmbPaperSize()->count(), 3);
  EXPECT_EQ(dialog.cmbPaperSize()->currentText(), QStringLiteral("A4"));
  EXPECT_TRUE(dialog.optOrient(1)->isChecked());
  dialog.cmbPaperSize()->setCurrentIndex(2);
  dialog.optOrient(0)->setChecked(true);
  dialog.Command1_Click();
  EXPECT_EQ(printer.paper, 265);
  EXPECT_EQ(printer.orient, 1);
  EXPECT_TRUE(boxes.shown.empty());
}

// Every caption of the shown print dialogs shows whole: a label is at least
// as large as its text needs (a wrapped one as tall as its lines), lies inside
// the dialog and under no button.
struct WholeTextCase {
  const char *what;
  data::DataKind kind;
  bool paperDialog;
  std::vector<const char *> labels; // the labels that must be shown
};

void PrintTo(const WholeTextCase &c, std::ostream *os) {
  *os << c.what;
}

class PrintDialogText : public Forms, public ::testing::WithParamInterface<WholeTextCase> {};

TEST_P(PrintDialogText, CaptionsShowWhole) {
  const WholeTextCase &c = GetParam();
  s.data.dataKind = c.kind;
  std::unique_ptr<QDialog> dialog;
  if (c.paperDialog)
    dialog = std::make_unique<output::frmPaper>(s, nullptr);
  else
    dialog = std::make_unique<output::frmTitle>(s, nullptr);
  dialog->show();
  EXPECT_EQ(dialog->font().family(), QString::fromUtf8("ＭＳ ゴシック"));
  EXPECT_EQ(QFontInfo(dialog->font()).family(), QStringLiteral("IPAGothic"));
  const QRect inside = dialog->rect();
  for (const char *name : c.labels) {
    auto *label = child<QLabel>(*dialog, name);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible()) << name;
    const QRect r = label->geometry();
    if (label->wordWrap()) {
      EXPECT_GE(r.height(), label->heightForWidth(r.width())) << name;
    } else {
      EXPECT_GE(r.width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
      EXPECT_GE(r.width(), label->sizeHint().width()) << name;
      EXPECT_GE(r.height(), label->sizeHint().height()) << name;
    }
    EXPECT_TRUE(inside.contains(r)) << name << " lies outside the dialog";
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
      if (b->isVisible()) {
        EXPECT_FALSE(b->geometry().intersects(r))
            << name << " lies under " << b->objectName().toStdString();
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, PrintDialogText,
    ::testing::Values(WholeTextCase{"print", data::DataKind::Result3D, false, {"Label1"}},
                      WholeTextCase{"print_m_input", data::DataKind::InputM, false, {"Label1"}},
                      WholeTextCase{"plotter_paper",
                                    data::DataKind::Result3D,
                                    true,
                                    {"Label1", "Label2", "Label3", "Label4", "Label5"}}),
    [](const ::testing::TestParamInfo<WholeTextCase> &i) { return std::string(i.param.what); });

} // namespace
} // namespace print_test
