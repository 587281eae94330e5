// The GUI as a Japanese user meets it: Qt's own dialogs speak Japanese once
// the program's start-up has loaded Qt's catalogue, the Windows faces the
// settings name are drawn with the installed Japanese faces, and the save
// dialogs replace a file without asking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_translations.h"
#include "test_support.h"

using namespace qora::platform;

namespace {

// The program's start-up, as far as the GUI's language and faces go.
QApplication &app() {
  static int argc = 1;
  static char name[] = "test_settings_qt_ja";
  static char *argv[] = {name, nullptr};
  static QApplication *a = [] {
    auto *application = new QApplication(argc, argv);
    EXPECT_TRUE(InstallQtTranslations(*application));
    InstallFontSubstitutions();
    return application;
  }();
  return *a;
}

template <class T, class F> void whenShown(F inspect) {
  QTimer::singleShot(0, [inspect] {
    auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    inspect(w);
  });
}

struct StandardDialogCase {
  const char *what;
  std::function<std::unique_ptr<QWidget>()> make;
  QString title;
};

void PrintTo(const StandardDialogCase &c, std::ostream *os) {
  *os << c.what;
}

class StandardDialogs : public ::testing::TestWithParam<StandardDialogCase> {};

TEST_P(StandardDialogs, TitledInJapanese) {
  app();
  std::unique_ptr<QWidget> dialog = GetParam().make();
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Qt, StandardDialogs,
    ::testing::Values(StandardDialogCase{"colour", [] { return std::make_unique<QColorDialog>(); },
                                         QStringLiteral("色を選択")},
                      StandardDialogCase{"font", [] { return std::make_unique<QFontDialog>(); },
                                         QStringLiteral("フォントの選択")},
                      StandardDialogCase{"open",
                                         [] {
                                           auto d = std::make_unique<QFileDialog>();
                                           d->setOption(QFileDialog::DontUseNativeDialog);
                                           d->setAcceptMode(QFileDialog::AcceptOpen);
                                           return d;
                                         },
                                         QStringLiteral("開く")}),
    [](const ::testing::TestParamInfo<StandardDialogCase> &i) {
      return std::string(i.param.what);
    });

TEST(QtDialogsInJapanese, MessageBoxButtonsOfQtsOwn) {
  app();
  QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("保存しますか?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Close);
  box.show();
  EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("保存"));
  EXPECT_EQ(box.button(QMessageBox::Close)->text(), QStringLiteral("閉じる"));
}

TEST(QtDialogsInJapanese, OpenDialogWithoutTitleIsTitledOpen) {
  app();
  QtFileDialogs dialogs;
  dialogs.setUseQtDialog(true);
  QString title;
  whenShown<QFileDialog>([&title](QFileDialog *d) {
    title = d->windowTitle();
    d->reject();
  });
  EXPECT_FALSE(dialogs.getOpenFileName({"", "図化ファイル(*.plt)|*.plt", "plt", ""}).has_value());
  EXPECT_EQ(title, QStringLiteral("開く"));
}

TEST(QtDialogsInJapanese, SaveDialogReplacesAnExistingFileWithoutAsking) {
  app();
  qora::testing::TempFolder dir;
  qora::testing::writeFile(dir.str("FRAME 7.dxf"), "0\nEOF\n");
  QtFileDialogs dialogs;
  dialogs.setUseQtDialog(true);
  bool asked = false;
  whenShown<QFileDialog>([&asked](QFileDialog *d) {
    // A question about the existing file would come up inside accept().
    QTimer::singleShot(0, [&asked] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        asked = true;
        box->reject();
      }
    });
    static_cast<QDialog *>(d)->accept();
    if (d->isVisible()) d->reject();
  });
  auto chosen = dialogs.getSaveFileName(
      {"ＤＸＦファイル出力", "DXFファイル(*.dxf)|*.dxf", "dxf", dir.str("FRAME 7.dxf")});
  EXPECT_FALSE(asked);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, dir.str("FRAME 7.dxf"));
}

// The faces the settings name, shown on a label: the name stays, the
// installed Japanese face draws it.
struct FaceCase {
  const char *face;
  const char *drawnWith;
};

void PrintTo(const FaceCase &c, std::ostream *os) {
  *os << c.face;
}

class WindowsFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(WindowsFaces, DrawnWithTheInstalledJapaneseFace) {
  app();
  QLabel label(QStringLiteral("節点番号 101"));
  label.setFont(QFont(QString::fromUtf8(GetParam().face), 9));
  label.show();
  EXPECT_EQ(label.font().family(), QString::fromUtf8(GetParam().face));
  EXPECT_EQ(QFontInfo(label.font()).family(), QString::fromUtf8(GetParam().drawnWith));
}

INSTANTIATE_TEST_SUITE_P(Settings, WindowsFaces,
                         ::testing::Values(FaceCase{"ＭＳ ゴシック", "IPAGothic"},
                                           FaceCase{"ＭＳ 明朝", "IPAMincho"},
                                           FaceCase{"ＭＳ Ｐゴシック", "IPAPGothic"},
                                           FaceCase{"ＭＳ Ｐ明朝", "IPAPMincho"},
                                           FaceCase{"MS UI Gothic", "IPAPGothic"}));

TEST(DialogFont, IsTheGothicFaceAtNinePoints) {
  app();
  QLabel label(QStringLiteral("印刷"));
  label.setFont(DialogFont());
  label.show();
  EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(QFontInfo(label.font()).pointSizeF(), 9.0);
}

} // namespace
