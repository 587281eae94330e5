// The main window on generated data sets: start-up of every data kind, the
// second-copy refusal, bad data files, File > Open, the window slots, the
// shutdown refusal and the DDE commands.
#include "shell_fixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "data/file_names.h"
#include "data/result_loaders.h"
#include "data/work_files.h"
#include "diagrams/qt/frm_kaju.h"
#include "engine/painter_surface.h"
#include "engine/projection.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "shell/about_box.h"
#include "shell/button_tip.h"
#include "shell/dde_address.h"
#include "shell/dialog_names.h"
#include "shell/drawing_kind_window.h"
#include "shell/drawing_kinds.h"
#include "shell/drawing_window.h"
#include "shell/picture_box.h"
#include "shell/work_folder_lock.h"
#include "tests/platform/file_faults.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;

std::vector<std::string> popupItems(const MainWindow &w) {
  std::vector<std::string> out;
  for (QAction *a : w.popupMenu()->actions())
    out.push_back(a->text().toStdString());
  return out;
}

std::vector<std::string> shownTexts(const platform::ScriptedMessageBoxes &m) {
  std::vector<std::string> out;
  for (const auto &s : m.shown)
    out.push_back(s.text);
  return out;
}

int subWindowCount(const MainWindow &w) {
  return int(w.mdiArea()->subWindowList().size());
}

// A copy of `from` cut to `bytes`.
void writeTruncated(const std::string &from, const std::string &to, std::uintmax_t bytes) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::resize_file(to, bytes);
}

// A click as the window system delivers it: to the top-level window at the
// point under `target`, so that modal windows, open popups and grabs have
// their say before the widget gets it.
void clickAsTheUser(QWidget *target, Qt::MouseButton button, QPoint at) {
  QWidget *top = target->window();
  const QPoint p = target->mapTo(top, at);
  QTest::mousePress(top->windowHandle(), button, {}, p);
  QTest::mouseRelease(top->windowHandle(), button, {}, p);
}

class ShellWindow : public ShellFixture {
protected:
  // Starts the program afresh on a data set of each data kind and runs
  // `check` on it.
  void forEveryDataKind(const std::function<void(int kind)> &check) {
    const std::pair<DataKind, const char *> kinds[] = {{DataKind::Input3D, nullptr},
                                                       {DataKind::Result3D, "FRAME.PLT"},
                                                       {DataKind::EigenResult3D, "FRAME.PLE"},
                                                       {DataKind::InputM, nullptr},
                                                       {DataKind::ResultM, "CHECK.PLM"}};
    for (auto [kind, answer] : kinds) {
      TearDown();
      SetUp();
      endCalls = 0;
      writeDataSet(kind);
      if (answer) dialogs.answers.push_back((dataDir / answer).string());
      ASSERT_TRUE(start());
      check(code(kind));
      window.reset();
    }
  }
  // Opens a second window, runs each drawing-kind command on it and closes
  // the window under the command's first dialog.
  void closeWindowsUnderEveryDialog(int kind);
  // Runs each drawing-kind command and tries to close the main window under
  // the command's first dialog.
  void closeMainWindowUnderEveryDialog(int kind);
};

TEST_F(ShellWindow, StartsEveryDataKindWithOneWindowAndItsDrawingKinds) {
  struct Row {
    DataKind kind;
    const char *dialogAnswer; // the file the start-up dialog is answered with
    int analysisKind;
    const char *caption;
    const char *mainCaption;
    int leftTwips;
  };
  // The input kinds name their windows by the first 20 characters of the
  // model title, full-width ones counted as one.
  const char *titled = "ＡＢＣＤＥabcdefghijklmno : 1";
  const Row rows[] = {
      {DataKind::Result3D, "FRAME.PLT", 1, "FRAME : 1", "ＱＯＲＡ／３Ｄ 解析結果", 200},
      {DataKind::EigenResult3D, "FRAME.PLE", 4, "FRAME : 1", "ＱＯＲＡ／３Ｄ－Ｅ 固有値解析結果",
       200},
      {DataKind::Input3D, nullptr, -1, titled, "ＱＯＲＡ／３Ｄ 入力", 7000},
      {DataKind::InputM, nullptr, 1, titled, "ＱＯＲＡ／Ｍ 入力", 7000},
      {DataKind::ResultM, "CHECK.PLM", 1, "断面算定（CHECK)  応力計算（FRAME） : 1",
       "ＱＯＲＡ／Ｍ 計算結果", 200},
  };
  gen::FrameShape shape;
  shape.title = "ＡＢＣＤＥabcdefghijklmnopqrst";
  shape.subtitle = " ";
  for (const Row &r : rows) {
    SCOPED_TRACE(code(r.kind));
    TearDown();
    SetUp();
    writeDataSet(r.kind, shape);
    if (r.dialogAnswer) dialogs.answers.push_back((dataDir / r.dialogAnswer).string());
    ASSERT_TRUE(start()) << ::testing::PrintToString(shownTexts(messages));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(window->windowTitle().toStdString(), r.mainCaption);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->pos().x() - avail.left(), twipsToPixels(r.leftTwips));
    EXPECT_EQ(window->pos().y() - avail.top(), twipsToPixels(200));
    EXPECT_EQ(session->OpenWindowCount, 1);
    EXPECT_EQ(session->HighestWindowSlot, 0);
    EXPECT_EQ(subWindowCount(*window), 1);
    EXPECT_GT(session->data.model.NodeCount, 0);
    if (r.analysisKind >= 0) {
      EXPECT_EQ(int(session->data.model.AnalysisKind), r.analysisKind);
    }
    auto expected = drawingKindItems(r.kind, int(session->data.model.AnalysisKind), true,
                                     session->LoadCaseTotal);
    EXPECT_EQ(window->drawingKindWindow()->items(), expected);
    EXPECT_EQ(popupItems(*window), expected);
    EXPECT_EQ(window->drawingWindow(0)->subWindow()->windowTitle().toStdString(), r.caption);
    // The frame was drawn: the picture is not blank.
    const QImage &img = window->drawingWindow(0)->picture()->image();
    bool inked = false;
    for (int y = 0; y < img.height() && !inked; y += 2)
      for (int x = 0; x < img.width() && !inked; x += 2)
        inked = img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_TRUE(inked);
  }
}

TEST_F(ShellWindow, OpenDialogOffersTheFilesOfTheDataKind) {
  struct Row {
    DataKind kind;
    const char *answer, *filter, *ext, *preset;
  };
  const Row rows[] = {
      {DataKind::Result3D, "FRAME.PLT", "図化ファイル(*.plt)|*.plt", "plt", "FRAME.PLT"},
      {DataKind::EigenResult3D, "FRAME.PLE", "固有値図化ファイル(*.ple)|*.ple", "ple", "FRAME.PLE"},
      {DataKind::ResultM, "CHECK.PLM", "検定値ファイル(*.plm)|*.plm", "plm", "CHECK.PLM"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(code(r.kind));
    TearDown();
    SetUp();
    dialogs.requests.clear();
    writeDataSet(r.kind);
    dialogs.answers.push_back((dataDir / r.answer).string());
    ASSERT_TRUE(start());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].filter, r.filter);
    EXPECT_EQ(dialogs.requests[0].defaultExt, r.ext);
    EXPECT_EQ(fs::path(dialogs.requests[0].initialPath).filename().string(), r.preset);
    window.reset();
  }
}

// The first click after the start-up open dialog, as the user makes it: the
// real open dialog confirmed with its Open button, then one click on the File
// menu, on the drawing-kind list's toolbar button or in the drawing window.
// Nothing of the dialog (a modal window, a popup, a grab) may be left to eat
// that click.
TEST_F(ShellWindow, FirstClickAfterTheStartUpDialogReachesMenusToolbarAndPicture) {
  struct Row {
    const char *what;
    std::function<void(MainWindow &)> click;
    std::function<QWidget *(MainWindow &)> opened;
  };
  const Row rows[] = {
      {"File menu",
       [](MainWindow &w) {
         QMenuBar *bar = w.menuBar();
         clickAsTheUser(bar, Qt::LeftButton,
                        bar->actionGeometry(w.topMenu(0)->menuAction()).center());
       },
       [](MainWindow &w) -> QWidget * { return w.topMenu(0); }},
      {"toolbar button",
       [](MainWindow &w) {
         QWidget *button = w.toolbar()->widgetForAction(w.toolbarButton(2));
         clickAsTheUser(button, Qt::LeftButton, button->rect().center());
       },
       [](MainWindow &w) -> QWidget * { return w.drawingKindWindow(); }},
      {"right button in the drawing window",
       [](MainWindow &w) {
         PictureBox *picture = w.drawingWindow(0)->picture();
         clickAsTheUser(picture, Qt::RightButton, picture->rect().center());
       },
       [](MainWindow &w) -> QWidget * { return w.popupMenu(); }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.what);
    TearDown();
    SetUp();
    writeDataSet(DataKind::Result3D);
    platform::QtFileDialogs openDialog;
    startUpDialogs = &openDialog;
    beforeStartUp = [&](MainWindow &w) { openDialog.setParent(&w); };
    // Confirms the open dialog with its Open button as soon as it is up.
    QString preset;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      user.stop();
      preset = dialog->selectedFiles().value(0);
      auto *buttons = dialog->findChild<QDialogButtonBox *>();
      ASSERT_NE(buttons, nullptr);
      QPushButton *open = buttons->button(QDialogButtonBox::Open);
      clickAsTheUser(open, Qt::LeftButton, open->rect().center());
    });
    user.start();
    const bool started = start();
    user.stop();
    startUpDialogs = nullptr;
    beforeStartUp = nullptr;
    ASSERT_TRUE(started);
    EXPECT_EQ(fs::path(preset.toStdString()).filename().string(), "FRAME.PLT");
    ASSERT_NE(window->drawingWindow(0), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    for (QWidget *top : QApplication::topLevelWidgets())
      EXPECT_FALSE(qobject_cast<QFileDialog *>(top) && top->isVisible());

    QWidget *opened = r.opened(*window);
    ASSERT_FALSE(opened->isVisible());
    r.click(*window);
    EXPECT_TRUE(opened->isVisible());
    if (auto *popup = QApplication::activePopupWidget()) popup->close();
    window.reset();
  }
}

TEST_F(ShellWindow, MenusOfferWhatTheDataKindSupports) {
  struct Row {
    DataKind kind;
    const char *answer;
    bool fileOpen, dxf, entry;
  };
  const Row rows[] = {
      {DataKind::Input3D, nullptr, false, true, true},
      {DataKind::Result3D, "FRAME.PLT", true, false, true},
      {DataKind::EigenResult3D, "FRAME.PLE", false, false, false},
      {DataKind::InputM, nullptr, false, false, true},
      {DataKind::ResultM, "CHECK.PLM", true, false, true},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(code(r.kind));
    TearDown();
    SetUp();
    writeDataSet(r.kind);
    if (r.answer) dialogs.answers.push_back((dataDir / r.answer).string());
    ASSERT_TRUE(start());
    EXPECT_EQ(window->menuItem(0, 1)->isEnabled(), r.fileOpen);
    EXPECT_EQ(window->menuItem(0, 6)->isEnabled(), r.dxf);
    EXPECT_EQ(window->toolbarButton(12)->isVisible(), r.dxf);
    EXPECT_EQ(window->topMenu(1)->menuAction()->isEnabled(), r.entry);
    EXPECT_TRUE(window->menuItem(0, 4)->isEnabled());
    EXPECT_TRUE(window->topMenu(2)->menuAction()->isEnabled());
    // The last window closed and a new one opened: the same again.
    window->drawingWindow(0)->subWindow()->close();
    window->runCommand(CommandId::NewDrawing);
    EXPECT_EQ(window->menuItem(0, 1)->isEnabled(), r.fileOpen);
    EXPECT_EQ(window->menuItem(0, 6)->isEnabled(), r.dxf);
    EXPECT_EQ(window->topMenu(1)->menuAction()->isEnabled(), r.entry);
    window.reset();
  }
}

TEST_F(ShellWindow, UnknownDataKindEndsWithoutAWord) {
  for (const char *value : {"3dresult", "", "3DResult ", "7"}) {
    writeSetting("Calcurate Condition", "DrawingType", value);
    EXPECT_FALSE(start()) << value;
    EXPECT_TRUE(messages.shown.empty()) << value;
    EXPECT_FALSE(fs::exists(ddeSocketPath())) << value;
    window.reset();
  }
}

TEST_F(ShellWindow, SecondCopyIsRefusedAndTheFirstKeepsRunning) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());

  engine::Session second;
  platform::ScriptedMessageBoxes secondMessages;
  second.data.store = store.get();
  second.data.messages = &secondMessages;
  second.data.fileDialogs = &dialogs;
  {
    MainWindow other(second, Variant::ThreeD);
    EXPECT_FALSE(other.startUp());
  }
  ASSERT_EQ(secondMessages.shown.size(), 1u);
  EXPECT_EQ(secondMessages.shown[0].text, "既に図化プログラムが起動しています。");
  EXPECT_EQ(secondMessages.shown[0].title, "プログラムの起動確認");
  EXPECT_TRUE(fs::exists(ddeSocketPath()));
  EXPECT_EQ(session->OpenWindowCount, 1);
}

TEST_F(ShellWindow, SecondCopyOnTheWorkFolderIsRefusedEvenWithASocketOfItsOwn) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  const fs::path control = appDir / "temp" / "CONTROL.WOK";
  ASSERT_TRUE(fs::exists(control));
  const auto controlSize = fs::file_size(control);

  // Another runtime folder: the socket does not see the first copy, the
  // work folder's lock does.
  const fs::path otherRun = root / "other-run";
  fs::create_directories(otherRun);
  engine::Session second;
  platform::ScriptedMessageBoxes secondMessages;
  second.data.store = store.get();
  second.data.messages = &secondMessages;
  second.data.fileDialogs = &dialogs;
  {
    MainWindow other(second, Variant::ThreeD, (otherRun / "frmDraw").string());
    EXPECT_FALSE(other.startUp());
  }
  ASSERT_EQ(secondMessages.shown.size(), 1u);
  EXPECT_EQ(secondMessages.shown[0].text, "既に図化プログラムが起動しています。");
  EXPECT_EQ(secondMessages.shown[0].title, "プログラムの起動確認");
  EXPECT_FALSE(fs::exists(otherRun / "frmDraw"));
  ASSERT_TRUE(fs::exists(control));
  EXPECT_EQ(fs::file_size(control), controlSize);
  EXPECT_EQ(session->OpenWindowCount, 1);

  // Once the first copy has ended, a copy starts on the folder again.
  window->onDdeExecute("Close");
  window.reset();
  engine::Session third;
  platform::ScriptedMessageBoxes thirdMessages;
  third.data.store = store.get();
  third.data.messages = &thirdMessages;
  third.data.fileDialogs = &dialogs;
  dialogs.answers.push_back(pltPath());
  MainWindow next(third, Variant::ThreeD, (otherRun / "frmDraw").string());
  EXPECT_TRUE(next.startUp());
  EXPECT_TRUE(thirdMessages.shown.empty());
}

TEST_F(ShellWindow, StartUpRefusalsSayWhy) {
  using Answers = std::vector<std::optional<std::string>>;
  using Shown = std::pair<std::string, std::string>; // text, title
  struct Row {
    const char *name;
    DataKind kind;
    std::function<void()> prepare;
    Answers answers; // file names in the data folder; nullopt: cancel
    bool started;
    std::function<std::vector<Shown>()> expected;
  };
  auto only = [](std::string text, std::string title = {}) {
    return [=] { return std::vector<Shown>{{text, title}}; };
  };
  static constexpr auto tiny = [](const fs::path &p) {
    std::ofstream(p, std::ios::binary) << "ab";
  };
  std::unique_ptr<qora::testing::FileFaults> faults; // for the rows that need them
  // Fails each `call` on a work file whose name starts with `prefix` with `err`.
  auto failWorkFiles = [this, &faults](std::string call, std::string prefix, int err) {
    return [this, &faults, call, prefix, err] {
      faults = std::make_unique<qora::testing::FileFaults>();
      const std::string start = (appDir / "temp").string() + "/" + prefix;
      faults->failWhen([call, start, err](const qora::testing::FileFaults::Call &c) {
        return c.what == call && c.path.rfind(start, 0) == 0 ? err : 0;
      });
    };
  };
  // A frame numbered from 101 with gaps whose node at `index` has a
  // coordinate that is no number, written as `file` and named by the
  // settings of `kind`; `badNode` is the node's number.
  int badNode = 0;
  auto badNodeFile = [this, &badNode](DataKind kind, std::string file, std::size_t index,
                                      double value) {
    return [this, &badNode, kind, file, index, value] {
      gen::FrameShape shape;
      shape.numbering = gen::Numbering::Gaps;
      gen::Frame frame;
      ASSERT_TRUE(gen::buildFrame(shape, frame));
      ASSERT_LT(index, frame.nodes.size());
      frame.nodes[index].z = value;
      badNode = frame.nodes[index].number;
      const std::string path = (dataDir / file).string();
      const bool eigen = kind == DataKind::EigenResult3D;
      ASSERT_TRUE(eigen ? gen::writePle(path, frame) : gen::writePlt(path, frame));
      const std::string key = eigen                        ? "3DEDataFileName"
                              : kind == DataKind::Result3D ? "3DDataFileName"
                                                           : "STR1FileName";
      const std::string value = data::JoinDataFileValue(dataDir.string(), file.substr(0, 3));
      writeSetting("Data File", key, value);
      if (kind == DataKind::InputM) writeSetting("Data File", "3DDataFileName", value);
    };
  };
  // The open's fixed text and, under it, the node that is wrong.
  auto badNodeShown = [&badNode](std::string fixedText) {
    return [&badNode, fixedText] {
      return std::vector<Shown>{
          {fixedText + "\r\n節点データが誤っています。　節点番号＝ " + std::to_string(badNode),
           "ファイルオープンエラー"}};
    };
  };
  // The control work file that cannot be written, told with its cause.
  auto controlFileUnwritable = [this](int err) {
    return [this, err] {
      return std::vector<Shown>{{(appDir / "temp" / "CONTROL.WOK").string() + "\r\n" +
                                     std::strerror(err) + "\r\nﾌｧｲﾙに書けません。",
                                 "ファイルオープンエラー"}};
    };
  };
  const Row rows[] = {
      {"a result file of two bytes: confirmed, then another chosen",
       DataKind::Result3D,
       [this] {
         tiny(dataDir / "TINY.PLT");
         writeSetting("Data File", "3DDataFileName",
                      data::JoinDataFileValue(dataDir.string(), "TINY"));
       },
       {"TINY.PLT", "FRAME.PLT"},
       true,
       only("図化内容が出力されていません。正しいファイルを選択してください。")},
      {"an eigen file of two bytes",
       DataKind::EigenResult3D,
       [this] {
         tiny(dataDir / "TINY.PLE");
         writeSetting("Data File", "3DEDataFileName",
                      data::JoinDataFileValue(dataDir.string(), "TINY"));
       },
       {"TINY.PLE"},
       false,
       only("図化内容が出力されていません。")},
      {"a missing eigen file, the choice cancelled",
       DataKind::EigenResult3D,
       [this] {
         writeSetting("Data File", "3DEDataFileName",
                      data::JoinDataFileValue(dataDir.string(), "GONE"));
       },
       {std::nullopt},
       false,
       only("ファイルが存在しません。ファイルを選択してください。")},
      {"an M kind not linked to 3D",
       DataKind::InputM,
       [this] { writeSetting("Calcurate Condition", "SectionDesignType", "2D"); },
       {},
       false,
       only("３Ｄとの連携でない場合、図化はしません。")},
      {"an M kind without its 3D drawing file",
       DataKind::InputM,
       [this] {
         writeSetting("Data File", "3DDataFileName",
                      data::JoinDataFileValue(dataDir.string(), "GONE"));
       },
       {},
       false,
       [this] {
         return std::vector<Shown>{
             {"ＱＯＲＡ／３Ｄ図化ファイル" + (dataDir / "GONE.PLT").string() + "が存在しません。",
              ""}};
       }},
      {"a missing check file, another one chosen",
       DataKind::ResultM,
       [this] {
         writeSetting("Data File", "MDataFileName",
                      data::JoinDataFileValue(dataDir.string(), "NOPLM"));
       },
       {"CHECK.PLM"},
       true,
       [this] {
         return std::vector<Shown>{{"検定値ファイル" + (dataDir / "NOPLM.PLM").string() +
                                        "が存在しません。ファイルを選択してください。",
                                    ""}};
       }},
      {"an M kind whose 3D drawing file does not unpack",
       DataKind::ResultM,
       [this] {
         writeTruncated(pltPath(), pltPath("CUT"), 300);
         fs::rename(pltPath("CUT"), pltPath());
       },
       {"CHECK.PLM"},
       false,
       only("３Ｄ図化ファイルをオープンできません。\r\n" + pltPath() +
                "\r\nファイルが途中で終わっています。",
            "ファイルオープンエラー")},
      {"a result file on a full work folder, the next choice cancelled",
       DataKind::Result3D,
       failWorkFiles("write", "CONTROL.WOK", ENOSPC),
       {"FRAME.PLT", std::nullopt},
       false,
       controlFileUnwritable(ENOSPC)},
      {"an eigen file and a read-only work folder",
       DataKind::EigenResult3D,
       failWorkFiles("open", "", EROFS),
       {"FRAME.PLE"},
       false,
       controlFileUnwritable(EROFS)},
      {"an M kind whose work folder is full",
       DataKind::ResultM,
       failWorkFiles("write", "CONTROL.WOK", ENOSPC),
       {"CHECK.PLM"},
       false,
       controlFileUnwritable(ENOSPC)},
      {"a result file with a node that is no number, then another chosen",
       DataKind::Result3D,
       badNodeFile(DataKind::Result3D, "NAN.PLT", 5, std::nan("")),
       {"NAN.PLT", "FRAME.PLT"},
       true,
       badNodeShown("指定されたファイルをオープンできません")},
      {"a result file with an infinite node coordinate",
       DataKind::Result3D,
       badNodeFile(DataKind::Result3D, "INF.PLT", 17, HUGE_VAL),
       {"INF.PLT", std::nullopt},
       false,
       badNodeShown("指定されたファイルをオープンできません")},
      {"an eigen file with a node that is no number",
       DataKind::EigenResult3D,
       badNodeFile(DataKind::EigenResult3D, "NAN.PLE", 9, std::nan("")),
       {"NAN.PLE"},
       false,
       badNodeShown("指定されたファイルをオープンできません")},
      {"an eigen file with an infinite node coordinate",
       DataKind::EigenResult3D,
       badNodeFile(DataKind::EigenResult3D, "INF.PLE", 17, HUGE_VAL),
       {"INF.PLE"},
       false,
       badNodeShown("指定されたファイルをオープンできません")},
      {"an M kind whose 3D drawing file has an infinite node coordinate",
       DataKind::InputM,
       badNodeFile(DataKind::InputM, "INF.PLT", 17, HUGE_VAL),
       {},
       false,
       badNodeShown("３Ｄ図化ファイルをオープンできません。")},
      {"the input kind without its load control file",
       DataKind::Input3D,
       [this] { fs::remove(appDir / "temp" / "LOADC.WOK"); },
       {},
       true,
       [] {
         return std::vector<Shown>{
             {"荷重データはありません。", ""},
             {"図化用荷重データが構築できませんでした。荷重の図化はできません。" +
                  std::string(16, ' '),
              ""}};
       }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    messages.shown.clear();
    dialogs.answers.clear();
    writeDataSet(r.kind);
    r.prepare();
    for (const auto &a : r.answers)
      dialogs.answers.push_back(a ? std::optional((dataDir / *a).string()) : std::nullopt);
    EXPECT_EQ(start(), r.started);
    faults.reset();
    std::vector<Shown> shown;
    for (const auto &m : messages.shown)
      shown.push_back({m.text, m.title});
    EXPECT_EQ(shown, r.expected());
    EXPECT_TRUE(dialogs.answers.empty()) << "a dialog was not asked for";
    EXPECT_EQ(session->OpenWindowCount, r.started ? 1 : 0);
    window.reset();
  }
}

TEST_F(ShellWindow, EndedBeforeTheSettingsAreReadLeavesThemAsTheyWere) {
  // The input program ends at once, or the user closes the window as it
  // appears: either is there when the main window first lets messages
  // through, before the data set is opened.
  const std::pair<const char *, std::function<void()>> ways[] = {
      {"DDE Close", [this] { window->onDdeExecute("Close"); }},
      {"closing the main window", [this] { window->close(); }},
  };
  for (const auto &[name, end] : ways) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    endCalls = 0;
    dialogs.answers.clear();
    writeDataSet(DataKind::Result3D);
    const std::string before = store->get("Data File", "3DDataFileName");
    ASSERT_FALSE(before.empty());
    QTimer::singleShot(0, end);
    dialogs.answers.push_back(pltPath());
    EXPECT_FALSE(start());
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(dialogs.answers.size(), 1u) << "the data set was opened";
    platform::SettingsStore saved("QoraWinVer5.0");
    EXPECT_EQ(saved.get("Data File", "3DDataFileName"), before);
    EXPECT_EQ(saved.get("Calcurate Condition", "DrawingType"), "3DResult");
    EXPECT_FALSE(fs::exists(appDir / "QORAWIN.INI"));
    window.reset();
  }
}

TEST_F(ShellWindow, StaleSocketFileIsTakenOver) {
  writeDataSet(DataKind::Result3D);
  fs::create_directories(ddeFolder());
  std::ofstream(ddeSocketPath()) << "left over";
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShellWindow, MissingDataFileAsksForAnother) {
  writeDataSet(DataKind::Result3D);
  writeSetting("Data File", "3DDataFileName", data::JoinDataFileValue(dataDir.string(), "GONE"));
  dialogs.answers.push_back(std::nullopt);
  EXPECT_FALSE(start());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "ファイルが存在しません。ファイルを選択してください。");
  window.reset();

  messages.shown.clear();
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
  EXPECT_EQ(session->OpenWindowCount, 1);
}

TEST_F(ShellWindow, CorruptDataFileIsReportedAndAnotherOneOpens) {
  writeDataSet(DataKind::Result3D);
  writeTruncated(pltPath(), pltPath("BAD"), 300);
  writeSetting("Data File", "3DDataFileName", data::JoinDataFileValue(dataDir.string(), "BAD"));
  dialogs.answers.push_back(pltPath("BAD")); // the preset file, confirmed
  dialogs.answers.push_back(pltPath());      // the retry
  ASSERT_TRUE(start());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "指定されたファイルをオープンできません\r\n" + pltPath("BAD") +
                                        "\r\nファイルが途中で終わっています。");
  EXPECT_EQ(messages.shown[0].title, "ファイルオープンエラー");
  EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
  EXPECT_EQ(session->OpenWindowCount, 1);
}

TEST_F(ShellWindow, FileOpenReplacesTheDataSetOnceAfterTheFirstGoodUnpack) {
  writeDataSet(DataKind::Result3D);
  gen::FrameShape bigger;
  bigger.baysX = 5;
  gen::Frame other;
  ASSERT_TRUE(gen::buildFrame(bigger, other));
  ASSERT_TRUE(gen::writePlt(pltPath("OTHER"), other));
  writeTruncated(pltPath(), pltPath("BAD"), 300);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->OpenWindowCount, 3);
  const int oldNodes = session->data.model.NodeCount;

  // A bad file first: nothing is torn down, the retry dialog comes up; then a
  // good one replaces everything once.
  dialogs.answers.push_back(pltPath("BAD"));
  dialogs.answers.push_back(pltPath("OTHER"));
  window->runCommand(CommandId::OpenFile);
  QApplication::processEvents();
  EXPECT_EQ(shownTexts(messages),
            std::vector<std::string>{"指定されたファイルをオープンできません\r\n" + pltPath("BAD") +
                                     "\r\nファイルが途中で終わっています。"});
  EXPECT_EQ(session->OpenWindowCount, 1);
  EXPECT_EQ(session->HighestWindowSlot, 0);
  EXPECT_EQ(session->WindowSlots.size(), 1u);
  EXPECT_EQ(subWindowCount(*window), 1);
  EXPECT_EQ(session->data.model.NodeCount, int(other.nodes.size()));
  EXPECT_NE(session->data.model.NodeCount, oldNodes);
  EXPECT_EQ(session->data.settings.DataName3D, "OTHER");
  EXPECT_EQ(window->drawingWindow(0)->subWindow()->windowTitle().toStdString(), "OTHER : 1");

  // A bad file and then a cancel keeps the open data set and its windows.
  messages.shown.clear();
  window->runCommand(CommandId::NewDrawing);
  dialogs.answers.push_back(pltPath("BAD"));
  dialogs.answers.push_back(std::nullopt);
  window->runCommand(CommandId::OpenFile);
  EXPECT_EQ(session->OpenWindowCount, 2);
  EXPECT_EQ(session->data.model.NodeCount, int(other.nodes.size()));
  EXPECT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
}

// The work files created under the work folder, by name, with how often.
std::map<std::string, int> workFilesCreated(const qora::testing::FileFaults &faults,
                                            const fs::path &workFolder) {
  std::map<std::string, int> created;
  for (const auto &c : faults.calls)
    if (c.what == "open" && (c.flags & O_CREAT) && c.path.rfind(workFolder.string() + "/", 0) == 0)
      ++created[fs::path(c.path).filename().string()];
  return created;
}

std::string fileBytes(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The files in `folder` and, one level down, in its folders.
std::set<std::string> filesUnder(const fs::path &folder) {
  std::set<std::string> names;
  for (const auto &e : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(e.path(), folder).string());
  return names;
}

TEST_F(ShellWindow, FileOpenWritesEachWorkFileOnceAndLeavesOnlyTheNewDataSet) {
  gen::FrameShape shape;
  shape.numbering = gen::Numbering::Gaps;
  writeDataSet(DataKind::Result3D, shape);
  gen::FrameShape fewerCases;
  fewerCases.baysX = 5;
  fewerCases.cases = 3;
  fewerCases.combinations = 1;
  gen::Frame other;
  ASSERT_TRUE(gen::buildFrame(fewerCases, other));
  ASSERT_TRUE(gen::writePlt(pltPath("OTHER"), other));
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  const fs::path temp = appDir / "temp";

  std::map<std::string, int> created;
  {
    qora::testing::FileFaults faults;
    dialogs.answers.push_back(pltPath("OTHER"));
    window->runCommand(CommandId::OpenFile);
    created = workFilesCreated(faults, temp);
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, int(other.nodes.size()));
  std::map<std::string, int> once;
  for (const char *name : {"CONTROL.WOK", "SETTEN.WOK", "BEAM.WOK", "TRUSS.WOK", "WALL.WOK"})
    once[name] = 1;
  for (int k = 1; k <= 3; ++k)
    for (const std::string &name :
         {data::dispFileName(k), data::strsFileName(k), data::str2FileName(k)})
      once[name] = 1;
  EXPECT_EQ(created, once);
  // The seven cases of the data set before are gone with it; nothing is
  // left beside the new work files.
  std::set<std::string> names;
  for (const auto &[name, count] : once)
    names.insert(name);
  names.insert(std::string(WorkFolderLockName));
  EXPECT_EQ(filesUnder(temp), names);
}

TEST_F(ShellWindow, FileOpenWhoseWorkFileCannotBeWrittenKeepsTheDataSetInUseDrawable) {
  gen::FrameShape shape;
  shape.numbering = gen::Numbering::Gaps;
  gen::FrameShape fewerCases;
  fewerCases.baysX = 5;
  fewerCases.cases = 3;
  fewerCases.combinations = 1;
  gen::Frame other;
  ASSERT_TRUE(gen::buildFrame(fewerCases, other));
  const fs::path temp = appDir / "temp";
  const std::string names[] = {"CONTROL.WOK", "SETTEN.WOK", "BEAM.WOK",  "TRUSS.WOK",
                               "WALL.WOK",    "DISP1.WOK",  "STRS1.WOK", "STR21.WOK",
                               "DISP3.WOK",   "STRS3.WOK",  "STR23.WOK"};
  for (const std::string &failing : names) {
    SCOPED_TRACE(failing);
    TearDown();
    SetUp();
    writeDataSet(DataKind::Result3D, shape);
    ASSERT_TRUE(gen::writePlt(pltPath("OTHER"), other));
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    window->runCommand(CommandId::NewDrawing);
    ASSERT_EQ(session->OpenWindowCount, 2);
    const int nodes = session->data.model.NodeCount;
    const int cases = session->data.model.ResultCaseCount;
    ASSERT_GT(cases, 3);
    const std::set<std::string> before = filesUnder(temp);
    std::map<std::string, std::string> bytes;
    for (const std::string &name : before)
      bytes[name] = fileBytes(temp / name);

    {
      qora::testing::FileFaults faults;
      faults.failWhen([&](const qora::testing::FileFaults::Call &c) {
        return c.what == "write" && fs::path(c.path).filename() == failing ? ENOSPC : 0;
      });
      dialogs.answers.push_back(pltPath("OTHER"));
      dialogs.answers.push_back(std::nullopt); // no other file
      window->runCommand(CommandId::OpenFile);
    }
    // Told why: the file that could not be written and the cause.
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string &text = messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].title, "ファイルオープンエラー");
    EXPECT_EQ(text.rfind(temp.string() + "/", 0), 0u) << text;
    EXPECT_TRUE(
        text.ends_with("/" + failing + "\r\n" + std::strerror(ENOSPC) + "\r\nﾌｧｲﾙに書けません。"))
        << text;

    // The data set in use is as it was, to the byte.
    EXPECT_EQ(session->OpenWindowCount, 2);
    EXPECT_EQ(session->data.model.NodeCount, nodes);
    EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
    EXPECT_EQ(filesUnder(temp), before);
    for (const std::string &name : before)
      EXPECT_EQ(fileBytes(temp / name), bytes[name]) << name;

    // Redraw reads it again without a word.
    messages.shown.clear();
    window->onDdeExecute("Redraw");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(session->data.model.NodeCount, nodes);

    // The last case is chosen and its results load.
    runCommandAnswering(CommandId::LoadCaseChoice, [&](QDialog &d) {
      if (auto *k = dynamic_cast<diagrams::frmKaju *>(&d)) {
        k->clickBox(cases);
        k->confirm();
      }
    });
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    const int slot = session->CurrentWindow;
    const data::ResultLoadStatus stresses = data::LoadStressResults(session->data, slot);
    EXPECT_TRUE(stresses.ok()) << stresses.message;
    EXPECT_EQ(session->data.results.WindowCaseFileNumbers.at(slot), cases);
    const data::ResultLoadStatus disp = data::ReadNodeDisplacements(session->data, slot);
    EXPECT_TRUE(disp.ok()) << disp.message;
    EXPECT_GT(session->data.results.caseMaxMoment(cases), 0.0f);
    window.reset();
  }
}

TEST_F(ShellWindow, FileOpenOfTheCheckKindReplacesTheWindowsAndKeepsTheModel) {
  writeDataSet(DataKind::ResultM);
  dialogs.answers.push_back((dataDir / "CHECK.PLM").string());
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->OpenWindowCount, 3);
  const int nodes = session->data.model.NodeCount;
  EXPECT_TRUE(window->menuItem(0, 1)->isEnabled());

  // Cancelled: nothing changes.
  dialogs.answers.push_back(std::nullopt);
  window->runCommand(CommandId::OpenFile);
  EXPECT_EQ(session->OpenWindowCount, 3);
  EXPECT_EQ(session->data.settings.DataNameM, "CHECK");

  std::ofstream(dataDir / "OTHER.PLM") << "check";
  dialogs.answers.push_back((dataDir / "OTHER.PLM").string());
  window->runCommand(CommandId::OpenFile);
  QApplication::processEvents();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(session->OpenWindowCount, 1);
  EXPECT_EQ(session->HighestWindowSlot, 0);
  EXPECT_EQ(subWindowCount(*window), 1);
  EXPECT_EQ(session->data.settings.DataNameM, "OTHER");
  EXPECT_EQ(session->data.model.NodeCount, nodes);
  EXPECT_EQ(window->drawingWindow(0)->subWindow()->windowTitle().toStdString(),
            "断面算定（OTHER)  応力計算（FRAME） : 1");
  // The work files of the 3D result stay: nothing is unpacked again.
  EXPECT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
}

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

TEST_F(ShellWindow, ShutdownIsRefusedWhileADialogIsOpenThenSavesEverything) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  session->DialogId = 11;
  window->close();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "「モーメント図」画面が表示されています。\r\n"
                                    "図化プログラムを終了する前にこの画面を閉じてください。");
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(fs::exists(appDir / "QORAWIN.INI"));

  session->DialogId = 0;
  window->close();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(session->OpenWindowCount, 0);
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "STRS1.WOK"));
  platform::SettingsStore saved("QoraWinVer5.0");
  EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
            data::JoinDataFileValue(dataDir.string(), "FRAME"));
}

TEST_F(ShellWindow, EveryWayOutSavesTheState) {
  struct Row {
    const char *name;
    int dialogId; // in progress when the program is told to end
    std::function<void()> end;
  };
  const Row rows[] = {
      {"File > Exit during a dialog chain", 11,
       [this] { window->runCommand(CommandId::ExitProgram); }},
      {"DDE Close during a dialog", 1, [this] { window->onDdeExecute("Close"); }},
      {"closing the main window", 0, [this] { window->close(); }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    messages.shown.clear();
    endCalls = 0;
    writeDataSet(DataKind::Result3D);
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    window->runCommand(CommandId::NewDrawing);
    ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
    ASSERT_FALSE(fs::exists(appDir / "QORAWIN.INI"));
    ASSERT_TRUE(
        platform::SettingsStore("QoraWinVer5.0").get("3DDrawingParameter", "BeamColor").empty());
    session->DialogId = std::int16_t(r.dialogId);
    r.end();
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
    EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
    EXPECT_FALSE(fs::exists(appDir / "temp" / "SETTEN.WOK"));
    // The drawing parameters are written only by the saving.
    platform::SettingsStore saved("QoraWinVer5.0");
    EXPECT_EQ(saved.get("3DDrawingParameter", "BeamColor"), "Yellow");
    // Only the closing of the main window unloads the drawing windows first.
    EXPECT_EQ(session->OpenWindowCount, r.dialogId == 0 ? 0 : 2);
    session->DialogId = 0;
    window.reset();
  }
}

TEST_F(ShellWindow, ShutdownIsRefusedUnderEveryDrawingKindDialog) {
  forEveryDataKind([this](int kind) { closeMainWindowUnderEveryDialog(kind); });
}

void ShellWindow::closeMainWindowUnderEveryDialog(int kind) {
  DialogNameTable names{};
  frm_WNameSet(names);
  for (const std::string &caption : window->drawingKindWindow()->items()) {
    if (caption == "全体座標方向軸") continue; // no dialog
    SCOPED_TRACE(std::to_string(kind) + " " + caption);
    messages.shown.clear();
    int idAtClose = -1;
    QWidget *dialog = nullptr, *focused = nullptr;
    QTimer sweeper;
    QObject::connect(&sweeper, &QTimer::timeout, [&] {
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (!d) return;
      if (!dialog) {
        dialog = d;
        idAtClose = session->DialogId;
        window->close();
        focused = QApplication::activeModalWidget();
      }
      d->reject();
    });
    sweeper.start(0);
    window->dispatchDrawingKind(caption);
    sweeper.stop();
    if (!dialog) continue; // the command showed no dialog here
    // The stress-label dialog is the one that does not count as in progress.
    if (caption == "応力表示形式") {
      EXPECT_EQ(idAtClose, 0);
      EXPECT_EQ(endCalls, 1);
      return; // the program has ended
    }
    ASSERT_NE(idAtClose, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, shutdownRefusalText(names, idAtClose));
    EXPECT_EQ(focused, dialog);
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(session->DialogId, 0);
  }
}

TEST_F(ShellWindow, RefusedShutdownFocusesTheDialogThatIsOpen) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  std::string focused;
  // The mode choice shares id 9 with the load-case choice.
  window->commands().set(CommandId::ModeShapeDiagram, [&](ShellHost &host) {
    QDialog modeChoice(host.dialogParent());
    modeChoice.setObjectName("frmJisu");
    host.session().DialogId = 9;
    host.dialogOpened(&modeChoice, 9);
    QTimer::singleShot(0, [&] {
      window->close();
      if (QWidget *m = QApplication::activeModalWidget()) focused = m->objectName().toStdString();
      modeChoice.reject();
    });
    modeChoice.exec();
    host.dialogClosed(&modeChoice);
    host.session().DialogId = 0;
  });
  window->runCommand(CommandId::ModeShapeDiagram);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "「荷重ケース指定または計算次数指定」画面が表示されています。\r\n"
            "図化プログラムを終了する前にこの画面を閉じてください。");
  EXPECT_EQ(focused, "frmJisu");
  EXPECT_EQ(endCalls, 0);
}

TEST_F(ShellWindow, DdeTextsOtherThanTheTwoAreIgnored) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  for (const char *t : {"redraw", "Close ", "close", "", "Quit"})
    window->onDdeExecute(t);
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  window->onDdeExecute("Close");
  EXPECT_EQ(endCalls, 1);
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
}

TEST_F(ShellWindow, RedrawKeepsThePreviousModelWhenTheNewOneFailsItsChecks) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  const int nodes = session->data.model.NodeCount;
  const auto setten = appDir / "temp" / "SETTENI.WOK";
  const auto saved = root / "SETTENI.saved";
  fs::copy_file(setten, saved);
  fs::resize_file(setten, 10);
  window->onDdeExecute("Redraw");
  EXPECT_FALSE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, nodes);
  EXPECT_EQ(session->OpenWindowCount, 2);
  EXPECT_EQ(endCalls, 0);

  // A good model again: read once, every window redrawn, no message.
  messages.shown.clear();
  fs::copy_file(saved, setten, fs::copy_options::overwrite_existing);
  window->onDdeExecute("Redraw");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, nodes);
  EXPECT_EQ(session->HighestWindowSlot, 1);
}

TEST_F(ShellWindow, RedrawFitsEveryWindowToTheReReadModel) {
  // The input program has grown the frame: after "Redraw" every node of the
  // new model stands inside the picture of each window.
  gen::FrameShape small;
  small.baysX = 1, small.baysY = 1, small.storeys = 1;
  writeDataSet(DataKind::Input3D, small);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  gen::FrameShape grown;
  grown.baysX = 4, grown.baysY = 3, grown.storeys = 6, grown.spanX = 9;
  writeDataSet(DataKind::Input3D, grown);
  window->onDdeExecute("Redraw");
  engine::Session &s = *session;
  const auto &m = s.data.model;
  ASSERT_GT(m.NodeCount, 50);
  for (int w = 0; w <= 1; ++w) {
    s.CurrentWindow = std::int16_t(w);
    const engine::UserScale us = window->drawingWindow(w)->picture()->surface()->userScale();
    for (int i = 1; i <= m.NodeCount; ++i) {
      float X, Y;
      engine::ProjectPoint(s, m.NodeTable[i].x, m.NodeTable[i].y, m.NodeTable[i].z, X, Y);
      EXPECT_GE(X, us.left) << w << " " << i;
      EXPECT_LE(X, us.left + us.width) << w << " " << i;
      EXPECT_LE(Y, us.top) << w << " " << i;
      EXPECT_GE(Y, us.top + us.height) << w << " " << i;
    }
  }
  EXPECT_EQ(s.ViewDirty, 0);
}

TEST_F(ShellWindow, RedrawKeepsTheUsersZoomAndMoveAndFitsOnlyFittedWindows) {
  gen::FrameShape small;
  small.baysX = 1, small.baysY = 1, small.storeys = 1;
  writeDataSet(DataKind::Input3D, small);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  engine::Session &s = *session;
  auto scaleOf = [&](int w) { return window->drawingWindow(w)->picture()->surface()->userScale(); };
  auto same = [](const engine::UserScale &a, const engine::UserScale &b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  };
  // Whether every node of the model stands inside window w's picture.
  auto showsAllNodes = [&](int w) {
    s.CurrentWindow = std::int16_t(w);
    const engine::UserScale us = scaleOf(w);
    const auto &m = s.data.model;
    for (int i = 1; i <= m.NodeCount; ++i) {
      float X, Y;
      engine::ProjectPoint(s, m.NodeTable[i].x, m.NodeTable[i].y, m.NodeTable[i].z, X, Y);
      if (X < us.left || X > us.left + us.width || Y > us.top || Y < us.top + us.height)
        return false;
    }
    return true;
  };
  auto drag = [&](int w, int mode, QPointF from, QPointF to) {
    DrawingWindow *d = window->drawingWindow(w);
    const auto at = [d](QPointF p) { return d->picture()->toDrawing(p); };
    s.MouseMode = std::int16_t(mode);
    d->pictureMouseDown(Qt::LeftButton, at(from));
    d->pictureMouseMove(at(to));
    d->pictureMouseUp(Qt::LeftButton, at(to));
    s.MouseMode = 0;
  };
  // The input program grows the frame a little more before each redraw.
  int bays = 2;
  auto growAndRedraw = [&] {
    gen::FrameShape grown;
    grown.baysX = ++bays, grown.baysY = 2, grown.storeys = bays + 1, grown.spanX = 9;
    writeDataSet(DataKind::Input3D, grown);
    window->onDdeExecute("Redraw");
  };

  struct Step {
    const char *name;
    std::function<void()> act; // on window 0; window 1 is never touched
    bool keepsView;
  };
  const Step steps[] = {
      {"fitted", [] {}, false},
      {"zoomed",
       [&] {
         drag(0, 1, {100, 100}, {220, 180});
       },
       true},
      {"zoomed, then resized", [&] { window->drawingWindow(0)->onResize(); }, true},
      {"moved",
       [&] {
         drag(0, 2, {100, 100}, {160, 130});
       },
       true},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    const engine::UserScale before = scaleOf(0);
    growAndRedraw();
    EXPECT_EQ(same(scaleOf(0), before), step.keepsView);
    EXPECT_EQ(showsAllNodes(0), !step.keepsView);
    EXPECT_TRUE(showsAllNodes(1));
  }
  EXPECT_EQ(s.ViewDirty, 0);
}

TEST_F(ShellWindow, RedrawResetsTheRangeBoxOfWindowsNotFittedByTheRangeDialog) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  auto &v0 = session->WindowViews.at(0).FrameDrawing.RangeBox;
  auto &v1 = session->WindowViews.at(1).FrameDrawing.RangeBox;
  v0 = {0, 1, 0, 1, 0, 1};
  v1 = {0, 1, 0, 1, 0, 1};
  session->WindowFitToRange.at(1) = 1;
  window->onDdeExecute("Redraw");
  const auto &bb = session->data.model.NodeBoundingBox;
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(v0[size_t(i)], bb[size_t(i)]) << i;
  EXPECT_EQ(v1, (std::array<float, 6>{0, 1, 0, 1, 0, 1}));
}

TEST_F(ShellWindow, RedrawRereadsTheLoadsOfEveryWindowAndKeepsTheCurrentOne) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->HighestWindowSlot, 1);
  ASSERT_GT(session->LoadCaseTotal, 0);
  // A case with nodal loads.
  int caseRow = 0;
  for (int i = 1; i <= session->LoadCaseTotal && caseRow == 0; ++i)
    if (session->LoadCaseTable.at(size_t(i)).nodalCount > 0) caseRow = i;
  ASSERT_NE(caseRow, 0);
  for (int slot : {0, 1}) {
    auto &v = session->WindowViews.at(size_t(slot));
    v.NodalLoads.Order = 1;
    v.MemberLoads.Order = 2;
    auto &o = session->LoadDiagramOptions.at(size_t(slot));
    o.CaseRows[0] = caseRow;
    o.CaseRows[2] = caseRow;
  }
  // Window 0 is the one a dialog works on while the input program asks for
  // the redraw.
  session->CurrentWindow = session->DialogWindow = 0;
  const std::int32_t nodalMaxBefore = session->NodalLoadMax;
  // Drawn earlier in a window that no longer shows them.
  session->ForcedDisplacementsRead = 1;
  session->TemperatureLoadsRead = 1;

  // The input program has added bays: more loads in a case than before.
  gen::FrameShape bigger;
  bigger.baysX = 5;
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(bigger, frame));
  ASSERT_TRUE(gen::writeInputFolder((appDir / "temp").string(), frame));
  window->onDdeExecute("Redraw");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, int(frame.nodes.size()));
  ASSERT_NE(session->NodalLoadMax, nodalMaxBefore);

  // Every window holds the loads of the new files, not only the last one
  // redrawn; the last kind re-read is the chosen one.
  ASSERT_GE(session->NodalLoadCache.size(), 2u);
  for (int slot : {0, 1}) {
    const auto &rows = session->NodalLoadCache[size_t(slot)];
    ASSERT_GT(rows.size(), 1u) << slot;
    EXPECT_NE(rows[1].node, 0) << slot;
    EXPECT_EQ(session->LoadDiagramOptions.at(size_t(slot)).LoadKind, 2) << slot;
  }
  EXPECT_EQ(session->NodalLoadCache[0].size(), session->NodalLoadCache[1].size());
  EXPECT_EQ(session->NodalLoadCache[0][1].node, session->NodalLoadCache[1][1].node);
  EXPECT_EQ(session->CurrentWindow, 0);
  EXPECT_EQ(session->DialogWindow, 0);
  // The tables of the old files are not taken for the new ones.
  EXPECT_EQ(session->ForcedDisplacementsRead, 0);
  EXPECT_EQ(session->TemperatureLoadsRead, 0);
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

} // namespace
} // namespace qora::shell::testing

namespace qora::shell::testing {
namespace {

// Sends an execute text over the program's socket as qora-send does, without
// waiting for the answer: the program handles it in whatever event loop runs.
QLocalSocket *sendDde(const fs::path &runDir, const char *text) {
  auto *s = new QLocalSocket;
  QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
  s->connectToServer(QString::fromStdString(ddeSocketPathIn(ddeFolderUnder(runDir.string()))));
  s->write(text);
  s->write("\n");
  s->flush();
  return s;
}

// "Close" comes in the event loop of whatever box or dialog is open; the
// program ends once the command that opened them has returned, every one of
// them closed as cancelled, never under a command still at work.
TEST_F(ShellWindow, DdeCloseEndsTheProgramWhateverIsOpen) {
  struct Row {
    const char *name;
    // Done once the option dialog is shown; what is then on top.
    std::function<void()> open;
    std::string onTop;
  };
  const Row rows[] = {
      {"the message box of a Redraw under an option dialog", [this] { sendDde(runDir, "Redraw"); },
       "message box"},
      {"the closing refusal over an option dialog",
       [this] {
         QMetaObject::invokeMethod(
             window.get(), [this] { window->close(); }, Qt::QueuedConnection);
       },
       "message box"},
      {"an option dialog", [] {}, "単独節点"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    endCalls = 0;
    ASSERT_TRUE(startOnFrame());
    ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
    ASSERT_FALSE(fs::exists(appDir / "QORAWIN.INI"));
    // Real boxes from here on: each runs its own event loop, as the user sees it.
    platform::QtMessageBoxes boxes("Qora3dPlot", window.get());
    session->data.messages = &boxes;
    // What the user sees on top: a message box, or the dialog by its title.
    const auto shownOnTop = []() -> std::string {
      QWidget *m = QApplication::activeModalWidget();
      if (!m) return {};
      return qobject_cast<QMessageBox *>(m) ? "message box" : m->windowTitle().toStdString();
    };
    std::string openAtEnd = "not ended";
    int dialogIdAtEnd = -1;
    bool savedAtEnd = false;
    window->setEndProgram([&] {
      ++endCalls;
      openAtEnd = shownOnTop();
      dialogIdAtEnd = session->DialogId;
      savedAtEnd =
          fs::exists(appDir / "QORAWIN.INI") && !fs::exists(appDir / "temp" / "CONTROL.WOK") &&
          platform::SettingsStore("QoraWinVer5.0").get("3DDrawingParameter", "BeamColor") ==
              "Yellow";
    });
    enum { Opening, Closing, Done } step = Opening;
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      QWidget *top = QApplication::activeModalWidget();
      ++ticks;
      if (step == Opening && top) {
        r.open();
        step = Closing;
        ticks = 0;
      } else if (step == Closing && top && shownOnTop() == r.onTop) {
        sendDde(runDir, "Close");
        step = Done;
        ticks = 0;
      } else if (step == Done && top && (endCalls > 0 || ticks > 500)) {
        // Ended (or never will while this is open): clear the screen.
        top->close();
      } else if (step == Closing && ticks > 500 && top) {
        top->close();
      }
    });
    driver.start(10);
    window->runCommand(CommandId::IsolatedNodes);
    driver.stop();
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(openAtEnd, "");
    EXPECT_EQ(dialogIdAtEnd, 0) << "the option dialog's command was still at work";
    EXPECT_TRUE(savedAtEnd);
    session->data.messages = &messages;
  }
}

// Real message boxes that note, as each one returns into the command that
// showed it, whether the run had already ended under that command.
class NotingMessageBoxes : public platform::MessageBoxes {
public:
  NotingMessageBoxes(const MainWindow &window, fs::path workFile)
      : window_(window), workFile_(std::move(workFile)), boxes_("Qora3dPlot", nullptr) {}
  void setParent(QWidget *parent) { boxes_.setParent(parent); }
  platform::Answer show(const std::string &text, const std::string &title,
                        platform::Buttons buttons, platform::Icon icon) override {
    const platform::Answer a = boxes_.show(text, title, buttons, icon);
    returned.push_back({text, window_.ended(), fs::exists(workFile_)});
    return a;
  }
  struct Returned {
    std::string text;
    bool ended, workFileThere;
  };
  std::vector<Returned> returned;

private:
  const MainWindow &window_;
  fs::path workFile_;
  platform::QtMessageBoxes boxes_;
};

// Real open dialogs that note what each one gave back.
class NotingFileDialogs : public platform::FileDialogs {
public:
  std::optional<std::string> getOpenFileName(const platform::FileDialogRequest &r) override {
    answers.push_back(dialogs.getOpenFileName(r));
    return answers.back();
  }
  std::optional<std::string> getSaveFileName(const platform::FileDialogRequest &r) override {
    return dialogs.getSaveFileName(r);
  }
  platform::QtFileDialogs dialogs;
  std::vector<std::optional<std::string>> answers;
};

// Runs `command` as the program runs its commands, from its own event loop,
// with the program's own end (no stand-in): returns the loop's exit code.
// `tick` plays the user and the input program every few milliseconds; a
// run that never ends is left with -1 after a good while.
int runAsTheProgram(const std::function<void()> &command, const std::function<void()> &tick) {
  int ticks = 0;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (++ticks > 3000) {
      if (QWidget *top = QApplication::activeModalWidget()) top->close();
      QCoreApplication::exit(-1);
      return;
    }
    tick();
  });
  driver.start(10);
  QTimer::singleShot(0, command);
  const int code = QCoreApplication::exec();
  driver.stop();
  return code;
}

TEST_F(ShellWindow, CloseSentTwiceDuringTheMessageBoxOfARedrawEndsTheRunWhenTheRedrawHasReturned) {
  ASSERT_TRUE(startOnFrame());
  const fs::path control = appDir / "temp" / "CONTROL.WOK";
  ASSERT_TRUE(fs::exists(control));
  window->setEndProgram({});
  NotingMessageBoxes boxes(*window, control);
  boxes.setParent(window.get());
  session->data.messages = &boxes;
  // The input program rewrites the nodes and asks for a redraw: the model
  // read of the redraw stops at the file with its message.
  std::ofstream(appDir / "temp" / "SETTEN.WOK", std::ios::trunc).close();
  bool closeSent = false, redrawReturned = false, endedAfterRedraw = false;
  const int code = runAsTheProgram(
      [&] {
        window->runCommand(CommandId::Redraw);
        redrawReturned = true;
        endedAfterRedraw = window->ended();
      },
      [&] {
        if (!closeSent && qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
          sendDde(runDir, "Close");
          sendDde(runDir, "Close");
          closeSent = true;
        }
      });
  session->data.messages = &messages;
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(closeSent);
  // The box returned into a redraw that still had its data set; the run
  // ended as the redraw returned, once.
  ASSERT_FALSE(boxes.returned.empty());
  for (const auto &r : boxes.returned) {
    SCOPED_TRACE(r.text);
    EXPECT_FALSE(r.ended) << "the run ended under the redraw";
    EXPECT_TRUE(r.workFileThere) << "the work files went under the redraw";
  }
  EXPECT_TRUE(redrawReturned);
  EXPECT_TRUE(endedAfterRedraw);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  EXPECT_FALSE(fs::exists(control));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "SETTEN.WOK"));
  EXPECT_FALSE(fs::exists(ddeSocketPathIn(ddeFolderUnder(runDir.string()))));
  platform::SettingsStore saved("QoraWinVer5.0");
  EXPECT_EQ(saved.get("3DDrawingParameter", "BeamColor"), "Yellow");
  EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
            data::JoinDataFileValue(dataDir.string(), "FRAME"));
}

// File > Open of a file that does not unpack: its message box is open when
// "Close" comes. The retry dialog that follows closes as soon as it shows,
// and the run saves the data set in use, not the file that failed.
TEST_F(ShellWindow, CloseDuringFileOpenClosesTheRetryDialogAndSavesTheDataSetInUse) {
  ASSERT_TRUE(startOnFrame());
  writeTruncated(pltPath(), pltPath("BAD"), 300);
  const fs::path control = appDir / "temp" / "CONTROL.WOK";
  window->setEndProgram({});
  NotingMessageBoxes boxes(*window, control);
  boxes.setParent(window.get());
  NotingFileDialogs openDialogs;
  openDialogs.dialogs.setParent(window.get());
  session->data.messages = &boxes;
  session->data.fileDialogs = &openDialogs;
  int fileDialogsAnswered = 0;
  bool closeSent = false;
  const int code = runAsTheProgram([&] { window->runCommand(CommandId::OpenFile); },
                                   [&] {
                                     QWidget *top = QApplication::activeModalWidget();
                                     // Answer again on the next tick until the dialog has
                                     // gone (its name box may not have taken the name
                                     // yet); the retry dialog after the Close is left
                                     // alone.
                                     if (auto *d = qobject_cast<QFileDialog *>(top);
                                         d && d->isVisible() && !closeSent) {
                                       fileDialogsAnswered = 1;
                                       // Answered from the event loop, not from within
                                       // this tick, so that the dialog's own loop is
                                       // running when it is told to close.
                                       QTimer::singleShot(0, d, [this, d] {
                                         const QString bad = QString::fromStdString(pltPath("BAD"));
                                         d->selectFile(bad);
                                         // The whole path in the name box: what is typed
                                         // there wins over the selection.
                                         if (auto *edit = d->findChild<QLineEdit *>("fileNameEdit"))
                                           edit->setText(bad);
                                         if (auto *b = d->findChild<QDialogButtonBox *>()) {
                                           QPushButton *open = b->button(QDialogButtonBox::Open);
                                           if (open) open->click();
                                         }
                                       });
                                     } else if (!closeSent && qobject_cast<QMessageBox *>(top)) {
                                       sendDde(runDir, "Close");
                                       closeSent = true;
                                     }
                                   });
  session->data.messages = &messages;
  session->data.fileDialogs = &dialogs;
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(closeSent);
  ASSERT_EQ(boxes.returned.size(), 1u);
  // The fixed text, then the file and why it could not be opened.
  EXPECT_EQ(boxes.returned[0].text.rfind("指定されたファイルをオープンできません\r\n", 0), 0u)
      << boxes.returned[0].text;
  EXPECT_NE(boxes.returned[0].text.find("BAD.PLT"), std::string::npos) << boxes.returned[0].text;
  EXPECT_FALSE(boxes.returned[0].ended) << "the run ended under File > Open";
  // The retry dialog came up and went without an answer from the user.
  ASSERT_EQ(openDialogs.answers.size(), 2u);
  EXPECT_EQ(openDialogs.answers[1], std::nullopt);
  EXPECT_EQ(fileDialogsAnswered, 1);
  EXPECT_TRUE(window->ended());
  EXPECT_FALSE(fs::exists(control));
  platform::SettingsStore saved("QoraWinVer5.0");
  EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
            data::JoinDataFileValue(dataDir.string(), "FRAME"));
  std::ifstream in(appDir / "QORAWIN.INI", std::ios::binary);
  const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(ini.find("3DDataFileName = " + data::JoinDataFileValue(dataDir.string(), "FRAME")),
            std::string::npos)
      << ini;
}

} // namespace
} // namespace qora::shell::testing

namespace qora::shell::testing {
namespace {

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
