// The main window at work on generated data sets: the window slots, the
// menus and toolbar as windows and dialogs come and go, the mouse in a
// drawing window, the drawing-kind list, and the commands' refusals.
#include "shell_fixture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "shell/about_box.h"
#include "shell/button_tip.h"
#include "shell/drawing_kind_window.h"
#include "shell/drawing_window.h"
#include "shell/picture_box.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;

class ShellWindow : public ShellFixture {
protected:
  // Opens a second window, runs each drawing-kind command on it and closes
  // the window under the command's first dialog.
  void closeWindowsUnderEveryDialog(int kind);
};

TEST_F(ShellWindow, WindowLimitAndLowestFreeSlot) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  for (int i = 1; i < 10; ++i)
    window->runCommand(CommandId::NewDrawing);
  EXPECT_EQ(session->OpenWindowCount, 10);
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "図面は  10枚までです");
  EXPECT_EQ(messages.shown[0].title, "図面枚数の制限");
  EXPECT_EQ(session->OpenWindowCount, 10);

  window->drawingWindow(3)->subWindow()->close();
  EXPECT_EQ(session->OpenWindowCount, 9);
  window->runCommand(CommandId::NewDrawing);
  ASSERT_NE(window->drawingWindow(3), nullptr);
  // Numbers are not reused.
  EXPECT_EQ(window->drawingWindow(3)->subWindow()->windowTitle().toStdString(), "FRAME : 11");
}

TEST_F(ShellWindow, ClosingTheDialogsWindowReleasesItsSlotAndCancelsTheDialog) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->HighestWindowSlot, 2);
  session->CurrentWindow = session->DialogWindow = 1;

  int result = -1;
  bool windowStillThere = true;
  window->commands().set(CommandId::FrameDiagram, [&](ShellHost &host) {
    QDialog d(host.dialogParent());
    host.session().DialogId = 1;
    host.dialogOpened(&d, 1);
    QTimer::singleShot(0, [&] { window->drawingWindow(1)->subWindow()->close(); });
    result = d.exec();
    windowStillThere = host.dialogWindowOpen();
    host.dialogClosed(&d);
    host.session().DialogId = 0;
  });
  window->dispatchDrawingKind("架構図");
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(windowStillThere);
  EXPECT_EQ(session->WindowSlots.at(1).InUse, 0);
  EXPECT_EQ(session->OpenWindowCount, 2);
  // The freed slot is the next one taken.
  window->runCommand(CommandId::NewDrawing);
  EXPECT_NE(window->drawingWindow(1), nullptr);
  EXPECT_EQ(session->WindowSlots.at(1).InUse, 1);
}

TEST_F(ShellWindow, EveryDrawingKindDialogLetsItsWindowClose) {
  forEveryDataKind([this](int kind) { closeWindowsUnderEveryDialog(kind); });
}

void ShellWindow::closeWindowsUnderEveryDialog(int kind) {
  const std::vector<std::string> captions = window->drawingKindWindow()->items();
  for (const std::string &caption : captions) {
    if (caption == "全体座標方向軸") continue; // no dialog
    SCOPED_TRACE(std::to_string(kind) + " " + caption);
    window->runCommand(CommandId::NewDrawing);
    ASSERT_EQ(session->OpenWindowCount, 2);
    const int slot = session->HighestWindowSlot;
    session->CurrentWindow = session->DialogWindow = std::int16_t(slot);
    bool closed = false;
    // The window goes away under the first dialog; whatever the command
    // shows after that is cancelled.
    QTimer sweeper;
    QObject::connect(&sweeper, &QTimer::timeout, [&] {
      if (!closed) {
        closed = true;
        if (auto *w = window->drawingWindow(slot)) w->subWindow()->close();
        return;
      }
      if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) d->reject();
    });
    sweeper.start(0);
    window->dispatchDrawingKind(caption);
    sweeper.stop();
    if (!closed) window->drawingWindow(slot)->subWindow()->close(); // no dialog came
    QApplication::processEvents();
    EXPECT_EQ(session->DialogId, 0);
    EXPECT_EQ(session->OpenWindowCount, 1);
    EXPECT_EQ(session->HighestWindowSlot, 0);
    EXPECT_EQ(window->drawingWindow(slot), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    messages.shown.clear();
  }
}

TEST_F(ShellWindow, ClosingTheLastWindowSwitchesTheMenusOff) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  EXPECT_TRUE(window->toolbarButton(2)->isEnabled());
  window->drawingWindow(0)->subWindow()->close();
  EXPECT_EQ(session->HighestWindowSlot, -1);
  EXPECT_EQ(session->CurrentWindow, 0);
  for (int b : {2, 4, 5, 7, 8, 11, 12})
    EXPECT_FALSE(window->toolbarButton(b)->isEnabled()) << b;
  EXPECT_FALSE(window->menuItem(0, 4)->isEnabled());
  EXPECT_FALSE(window->topMenu(1)->menuAction()->isEnabled());
  EXPECT_FALSE(window->topMenu(2)->menuAction()->isEnabled());
  EXPECT_TRUE(window->topMenu(0)->menuAction()->isEnabled());
  // Toolbar 10 without a window.
  window->onToolbarButton(10);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "図画面が開いていないので再描画できません。");
  EXPECT_EQ(messages.shown[0].title, "ＱＯＲＡ／３Ｄ　図化");
  // A new window switches everything on again.
  window->runCommand(CommandId::NewDrawing);
  EXPECT_TRUE(window->toolbarButton(7)->isEnabled());
}

TEST_F(ShellWindow, ToolbarDoesNothingWhileADialogRuns) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->onToolbarButton(7);
  EXPECT_EQ(session->MouseMode, 1);
  window->onToolbarButton(8);
  EXPECT_EQ(session->MouseMode, 2);
  EXPECT_FALSE(window->toolbarButton(7)->isChecked());
  EXPECT_TRUE(window->toolbarButton(8)->isChecked());
  session->DialogId = 11;
  window->onToolbarButton(8);
  EXPECT_EQ(session->MouseMode, 2);
  session->DialogId = 0;
}

TEST_F(ShellWindow, DragsZoomAndMoveFromOneMillimetreOn) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  DrawingWindow *w = window->drawingWindow(0);
  PictureBox *p = w->picture();
  auto at = [p](double x, double y) { return p->toDrawing(QPointF(x, y)); };
  auto drag = [&](QPointF from, QPointF to) {
    w->pictureMouseDown(Qt::LeftButton, from);
    w->pictureMouseMove(to);
    w->pictureMouseUp(Qt::LeftButton, to);
  };
  const auto &box = session->WindowViews.at(0).ViewBox;
  struct Row {
    const char *name;
    int mouseMode;
    QPointF from, to;
    const char *message; // nullptr: none
    bool viewChanges;
  };
  const Row rows[] = {
      {"zoom under 1 mm", 1, at(100, 100), at(101, 101),
       "拡大する場合は、1mm以上の領域をドラッギングして下さい", false},
      {"move under 1 mm", 2, at(100, 100), at(101, 101),
       "移動する場合は、1mm以上の領域をドラッギングして下さい", false},
      {"zoom only across", 1, at(100, 100), at(200, 100), nullptr, false},
      {"zoom", 1, at(100, 100), at(220, 180), nullptr, true},
      {"move", 2, at(100, 100), at(160, 130), nullptr, true},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    messages.shown.clear();
    session->MouseMode = std::int16_t(r.mouseMode);
    const auto before = box;
    drag(r.from, r.to);
    if (r.message) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, r.message);
      EXPECT_EQ(messages.shown[0].title, "");
    } else {
      EXPECT_TRUE(messages.shown.empty());
    }
    EXPECT_EQ(box != before, r.viewChanges);
    EXPECT_FALSE(w->LeftDragActive);
    // A zoom of no height ends before the drag state is reset.
    EXPECT_EQ(w->DragState, r.message || r.viewChanges ? 0 : 2);
  }
}

TEST_F(ShellWindow, PopupOnlyOnTheDialogsWindowAndDoubleClickAfterRightIgnored) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  DrawingWindow *w0 = window->drawingWindow(0), *w1 = window->drawingWindow(1);
  const QPointF mid = w0->picture()->toDrawing(QPointF(50, 50));
  QMenu *popup = window->popupMenu();

  session->DialogWindow = 0;
  w1->pictureMouseDown(Qt::RightButton, mid);
  EXPECT_FALSE(popup->isVisible());
  w0->pictureMouseDown(Qt::RightButton, mid);
  EXPECT_TRUE(popup->isVisible());
  popup->hide();

  // A right press while a left drag runs does nothing.
  session->MouseMode = 1;
  w0->pictureMouseDown(Qt::LeftButton, mid);
  w0->pictureMouseDown(Qt::RightButton, mid);
  EXPECT_FALSE(popup->isVisible());
  w0->pictureMouseUp(Qt::LeftButton, mid);
  session->MouseMode = 0;

  // The double click that follows a right press does not refit the window.
  w0->pictureMouseDown(Qt::RightButton, mid);
  popup->hide();
  w0->pictureDoubleClick();
  EXPECT_EQ(session->WindowFitToRange.at(0), 0);
  w0->pictureMouseDown(Qt::LeftButton, mid);
  w0->pictureMouseUp(Qt::LeftButton, mid);
  w0->pictureDoubleClick();
  EXPECT_EQ(session->WindowFitToRange.at(0), 1);
}

TEST_F(ShellWindow, CoordinatesShownWhileTheAKeyIsHeld) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  DrawingWindow *w = window->drawingWindow(0);
  auto tipShown = [] {
    for (QWidget *t : QApplication::topLevelWidgets())
      if (auto *tip = qobject_cast<ButtonTip *>(t); tip && tip->isVisible()) return tip;
    return static_cast<ButtonTip *>(nullptr);
  };
  // Without the key a press shows nothing.
  w->pictureMouseDown(Qt::LeftButton, QPointF(12.345, -0.5));
  EXPECT_EQ(tipShown(), nullptr);
  w->pictureMouseUp(Qt::LeftButton, QPointF(12.345, -0.5));

  w->pictureKeyDown(Qt::Key_A);
  EXPECT_EQ(w->CoordinateReadout, -1);
  EXPECT_EQ(w->picture()->cursor().shape(), Qt::CrossCursor);
  w->pictureMouseDown(Qt::LeftButton, QPointF(12.345, -0.5));
  ButtonTip *tip = tipShown();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->caption().toStdString(), " X:12.35 Y:-.50");
  // The tip is as large as its text and has its top-left corner at the
  // middle of the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(tip->pos(),
            QPoint(screen.left() + screen.width() / 2, screen.top() + screen.height() / 2));
  const QSize before = tip->size();
  tip->setCaption(QStringLiteral(" X:12345.00 Y:12345.00"));
  EXPECT_GT(tip->width(), before.width());
  w->pictureMouseUp(Qt::LeftButton, QPointF(12.345, -0.5));
  QApplication::processEvents();
  EXPECT_EQ(tipShown(), nullptr);

  w->pictureKeyUp(Qt::Key_A);
  EXPECT_EQ(w->CoordinateReadout, 0);
  EXPECT_NE(w->picture()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ShellWindow, DrawingKindListOpensFromTheToolbarAndHidesBeforeItsCommand) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  DrawingKindWindow *list = window->drawingKindWindow();
  const int items = int(list->items().size());
  ASSERT_EQ(items, 16);

  // Nothing while a dialog is in progress.
  session->DialogId = 9;
  window->onToolbarButton(2);
  EXPECT_FALSE(list->isVisible());
  session->DialogId = 0;

  window->onToolbarButton(2);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->pos(), window->pos() + QPoint(twipsToPixels(30), twipsToPixels(1000)));
  EXPECT_EQ(list->height(), twipsToPixels(210 * items));

  bool listHiddenFirst = false;
  window->commands().set(CommandId::FrameDiagram,
                         [&](ShellHost &) { listHiddenFirst = !list->isVisible(); });
  list->clickItem(0);
  EXPECT_TRUE(listHiddenFirst);

  // "全体座標方向軸" needs no dialog: the layer is switched on at once.
  ASSERT_EQ(session->WindowViews.at(0).GlobalAxesLayer, 0);
  window->onToolbarButton(2);
  list->clickItem(7);
  EXPECT_FALSE(list->isVisible());
  EXPECT_NE(session->WindowViews.at(0).GlobalAxesLayer, 0);
  EXPECT_EQ(session->DialogId, 0);
}

TEST_F(ShellWindow, DrawingKindListAnswersTheArrowKeysAndEnter) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  DrawingKindWindow *list = window->drawingKindWindow();
  bool numberLabels = false;
  window->commands().set(CommandId::NumberLabels, [&](ShellHost &) {
    numberLabels = true;
    EXPECT_FALSE(list->isVisible());
  });
  window->onToolbarButton(2);
  ASSERT_TRUE(list->isVisible());
  QApplication::setActiveWindow(list);
  list->list()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), list->list());
  QTest::keyClick(list->list(), Qt::Key_Down);
  QTest::keyClick(list->list(), Qt::Key_Down);
  QTest::keyClick(list->list(), Qt::Key_Up);
  QTest::keyClick(list->list(), Qt::Key_Down);
  ASSERT_EQ(list->list()->currentItem()->text(), QString::fromUtf8("修飾"));
  QTest::keyClick(list->list(), Qt::Key_Return);
  EXPECT_TRUE(numberLabels);
  EXPECT_FALSE(list->isVisible());
}

// The box of the pixels that differ from the corner (the background).
QRect inkedBox(const QImage &img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != img.pixel(0, 0)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(ShellWindow, ResizedAndArrangedWindowsAreFittedAgain) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->resize(1000, 800);
  window->runCommand(CommandId::NewDrawing);
  DrawingWindow *w0 = window->drawingWindow(0);
  for (QSize size : {QSize(300, 250), QSize(700, 500)}) {
    SCOPED_TRACE(size.width());
    w0->subWindow()->resize(size);
    QApplication::processEvents();
    const QImage &img = w0->picture()->image();
    EXPECT_EQ(img.size(), w0->picture()->size());
    // The whole frame is in the picture and fills a good part of it.
    QRect box = inkedBox(img);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), img.size()).contains(box));
    EXPECT_TRUE(box.width() * 2 > img.width() || box.height() * 2 > img.height());
  }
  EXPECT_EQ(session->CurrentWindow, 0);

  // Tiled side by side: the two windows do not overlap and both are drawn.
  window->runCommand(CommandId::TileWindows);
  QApplication::processEvents();
  DrawingWindow *w1 = window->drawingWindow(1);
  EXPECT_FALSE(w0->subWindow()->geometry().intersects(w1->subWindow()->geometry()));
  for (DrawingWindow *w : {w0, w1}) {
    EXPECT_EQ(w->picture()->image().size(), w->picture()->size());
    EXPECT_FALSE(inkedBox(w->picture()->image()).isEmpty());
  }
  window->runCommand(CommandId::CascadeWindows);
  QApplication::processEvents();
  EXPECT_NE(w0->subWindow()->pos(), w1->subWindow()->pos());
}

TEST_F(ShellWindow, CommandRefusalsSayWhy) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());

  // File > New while the current window is maximised.
  window->drawingWindow(0)->subWindow()->showMaximized();
  QApplication::processEvents();
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "ウィンドウが最大表示のとき、新規図面を開くことはできません");
  EXPECT_EQ(session->OpenWindowCount, 1);
  window->drawingWindow(0)->subWindow()->showNormal();
  window->runCommand(CommandId::NewDrawing);
  EXPECT_EQ(session->OpenWindowCount, 2);

  // File > Open of a file with nothing in it asks again; a cancel keeps all.
  messages.shown.clear();
  std::ofstream(dataDir / "TINY.PLT", std::ios::binary) << "ab";
  dialogs.answers.push_back(pltPath("TINY"));
  dialogs.answers.push_back(std::nullopt);
  window->runCommand(CommandId::OpenFile);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "図化内容が出力されていません。正しいファイルを選択してください。");
  EXPECT_EQ(session->OpenWindowCount, 2);
  EXPECT_EQ(session->data.settings.DataName3D, "FRAME");

  // "Redraw" while a modal dialog is open redraws and says the button is
  // not available.
  messages.shown.clear();
  window->commands().set(CommandId::FrameDiagram, [&](ShellHost &host) {
    QDialog d(host.dialogParent());
    host.session().DialogId = 1;
    host.dialogOpened(&d, 1);
    QTimer::singleShot(0, [&] {
      window->onDdeExecute("Redraw");
      d.reject();
    });
    d.exec();
    host.dialogClosed(&d);
    host.session().DialogId = 0;
  });
  window->dispatchDrawingKind("架構図");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "ダイアログ表示中の図化ボタンは無効となります");
  EXPECT_EQ(messages.shown[0].title, "");
  EXPECT_EQ(endCalls, 0);
}

TEST_F(ShellWindow, AboutBoxShowsTheProductOfTheDataFamily) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  EXPECT_EQ(window->ProgramVersion3D, "5.00.00");
  EXPECT_EQ(window->ProgramMajorMinor3D, "5.00");
  EXPECT_TRUE(window->loadsOffered());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *box = qobject_cast<AboutBox *>(w)) {
        seen = box->productText() == "QORA/3D" && box->versionText() == "Version5.00.00";
        box->accept();
      }
  });
  window->runCommand(CommandId::VersionInfo);
  EXPECT_TRUE(seen);
}
// The help menu on a system without the Windows help files: the message
// names the file, says in Japanese what went wrong and gives the system's
// own text of the cause.
TEST_F(ShellWindow, HelpMenuSaysInJapaneseWhyTheHelpFileCannotBeShown) {
  struct Row {
    const char *name;
    data::DataKind kind;
    Variant variant;
    CommandId command;
    const char *file;
  };
  const Row rows[] = {
      {"contents, 3D", DataKind::Result3D, Variant::ThreeD, CommandId::HelpContents, "DURU32.HLP"},
      {"overview, 3D", DataKind::Result3D, Variant::ThreeD, CommandId::HelpOverview,
       "GAIYOU32.HLP"},
      {"contents, M", DataKind::InputM, Variant::M, CommandId::HelpContents, "ZEVUR32.HLP"},
      {"overview, M", DataKind::InputM, Variant::M, CommandId::HelpOverview, "MGAIYOU32.HLP"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    writeDataSet(r.kind);
    if (r.kind == DataKind::Result3D) dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start(r.variant));
    messages.shown.clear();
    window->runCommand(r.command);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, (appDir / r.file).string() +
                                          "\r\nヘルプファイルを開けません。\r\n" +
                                          std::strerror(ENOENT));
    window.reset();
  }
}

} // namespace
} // namespace qora::shell::testing
