// The main window's start-up on generated data sets: every data kind, the
// open dialog, the first click after it, the menus by data kind, the
// second-copy refusal and the data files that do not open.
#include "shell_fixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "data/file_names.h"
#include "platform/qt/qt_file_dialogs.h"
#include "shell/dde_address.h"
#include "shell/drawing_kind_window.h"
#include "shell/drawing_kinds.h"
#include "shell/drawing_window.h"
#include "shell/picture_box.h"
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

// A click as the window system delivers it: to the top-level window at the
// point under `target`, so that modal windows, open popups and grabs have
// their say before the widget gets it.
void clickAsTheUser(QWidget *target, Qt::MouseButton button, QPoint at) {
  QWidget *top = target->window();
  const QPoint p = target->mapTo(top, at);
  QTest::mousePress(top->windowHandle(), button, {}, p);
  QTest::mouseRelease(top->windowHandle(), button, {}, p);
}

class ShellStartUp : public ShellFixture {};

TEST_F(ShellStartUp, StartsEveryDataKindWithOneWindowAndItsDrawingKinds) {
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

TEST_F(ShellStartUp, OpenDialogOffersTheFilesOfTheDataKind) {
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
TEST_F(ShellStartUp, FirstClickAfterTheStartUpDialogReachesMenusToolbarAndPicture) {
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

TEST_F(ShellStartUp, MenusOfferWhatTheDataKindSupports) {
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

TEST_F(ShellStartUp, UnknownDataKindEndsWithoutAWord) {
  for (const char *value : {"3dresult", "", "3DResult ", "7"}) {
    writeSetting("Calcurate Condition", "DrawingType", value);
    EXPECT_FALSE(start()) << value;
    EXPECT_TRUE(messages.shown.empty()) << value;
    EXPECT_FALSE(fs::exists(ddeSocketPath())) << value;
    window.reset();
  }
}

TEST_F(ShellStartUp, SecondCopyIsRefusedAndTheFirstKeepsRunning) {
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

TEST_F(ShellStartUp, SecondCopyOnTheWorkFolderIsRefusedEvenWithASocketOfItsOwn) {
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

TEST_F(ShellStartUp, StartUpRefusalsSayWhy) {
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

TEST_F(ShellStartUp, EndedBeforeTheSettingsAreReadLeavesThemAsTheyWere) {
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

TEST_F(ShellStartUp, StaleSocketFileIsTakenOver) {
  writeDataSet(DataKind::Result3D);
  fs::create_directories(ddeFolder());
  std::ofstream(ddeSocketPath()) << "left over";
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShellStartUp, MissingDataFileAsksForAnother) {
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

TEST_F(ShellStartUp, CorruptDataFileIsReportedAndAnotherOneOpens) {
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

} // namespace
} // namespace qora::shell::testing
