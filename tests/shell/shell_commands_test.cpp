// The menus and the toolbar of the main window: their texts, the commands
// that are not part of this build (a plain message, nothing changed), DXF
// output of the input kind, and the ways a run ends from inside an opening.
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/file_names.h"
#include "output/qt/frm_layer.h"
#include "shell/drawing_window.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;

std::string readFile(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ShellCommands : public ShellFixture {
protected:
  void startResult() {
    writeDataSet(DataKind::Result3D);
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    messages.shown.clear();
  }
};

TEST_F(ShellCommands, MenuCaptionsAndToolbarTipsAreTheSystemsOwn) {
  startResult();
  struct Item {
    int menu, index; // 0 File, 1 Entry, 2 Option, 3 Help, 4 Option > Defaults
    const char *caption;
  };
  const Item items[] = {
      {0, 0, "新規図面(&N)"},
      {0, 1, "ファイルを開く(&O)..."},
      {0, 3, "プリンタ・プロッタの設定(&S)..."},
      {0, 4, "印刷(&P)..."},
      {0, 6, "ＤＸＦファイル出力"},
      {0, 7, "終了(&U)"},
      {1, 0, "図化データ　登録／抹消..."},
      {1, 1, "登録データによる図化..."},
      {2, 0, "重ねて表示(&C)"},
      {2, 1, "並べて表示(&T)"},
      {2, 2, "アイコンの整列(&A)"},
      {2, 3, "表示色・フォントの変更(&B)..."},
      {2, 4, "デフォルトに戻す"},
      {2, 5, "表示色・フォント一覧..."},
      {4, 0, "表示色"},
      {4, 1, "フォント"},
      {4, 2, "線種・線幅"},
      {3, 0, "目次(&C)"},
      {3, 1, "キーワードで検索(&S)..."},
      {3, 3, "ＱＯＲＡ／３Ｄについて(&I)"},
      {3, 4, "バージョン情報(&A)..."},
  };
  for (const Item &i : items) {
    QAction *a = window->menuItem(i.menu, i.index);
    ASSERT_NE(a, nullptr) << i.caption;
    EXPECT_EQ(a->text().toStdString(), i.caption);
  }
  for (auto [menu, index] : {std::pair{0, 2}, {0, 5}, {3, 2}})
    EXPECT_TRUE(window->menuItem(menu, index)->isSeparator()) << menu << "/" << index;
  const char *tops[] = {"ファイル(&F)", "登録(&E)", "オプション(&O)", "&?"};
  for (int m = 0; m < 4; ++m)
    EXPECT_EQ(window->topMenu(m)->title().toStdString(), tops[m]);

  struct Button {
    int button;
    const char *tip;
    bool toggle;
  };
  const Button buttons[] = {{2, "図化選択", false}, {4, "視点変更", true},
                            {5, "範囲指定", true},  {7, "部分拡大", true},
                            {8, "移動", true},      {10, "架構図以外をクリア", false},
                            {11, "印刷", true},     {12, "DXFファイル出力", false}};
  for (const Button &b : buttons) {
    EXPECT_EQ(window->toolbarButton(b.button)->toolTip().toStdString(), b.tip);
    EXPECT_EQ(window->toolbarButton(b.button)->isCheckable(), b.toggle) << b.tip;
  }
  for (int b : {1, 3, 6, 9})
    EXPECT_TRUE(window->toolbarButton(b)->isSeparator()) << b;
}

TEST_F(ShellCommands, HelpItemThreeFollowsTheDataFamily) {
  struct Row {
    DataKind kind;
    const char *answer;
    const char *caption;
  };
  const Row rows[] = {{DataKind::Result3D, "FRAME.PLT", "ＱＯＲＡ／３Ｄについて(&I)"},
                      {DataKind::ResultM, "CHECK.PLM", "ＱＯＲＡ／Ｍについて(&I)"}};
  for (const Row &r : rows) {
    TearDown();
    SetUp();
    writeDataSet(r.kind);
    dialogs.answers.push_back((dataDir / r.answer).string());
    ASSERT_TRUE(start());
    emit window->topMenu(3)->aboutToShow();
    EXPECT_EQ(window->menuItem(3, 3)->text().toStdString(), r.caption);
  }
}

TEST_F(ShellCommands, CommandsNotBuiltYetSayPlainlySoAndChangeNothing) {
  startResult();
  window->runCommand(CommandId::NewDrawing);
  messages.shown.clear();
  struct Row {
    CommandId command;
    const char *caption; // as named in the message
    int menu, index;     // the menu item; -1: a toolbar button; -2: a drawing-kind caption
    int button;
  };
  const Row rows[] = {
      {CommandId::PrinterSettings, "プリンタ・プロッタの設定", 0, 3, 0},
      {CommandId::PrintCurrentDrawing, "印刷", 0, 4, 0},
      {CommandId::RegisterDrawings, "図化データ　登録／抹消", 1, 0, 0},
      {CommandId::DrawFromRegistration, "登録データによる図化", 1, 1, 0},
      {CommandId::ChangeColoursAndFonts, "表示色・フォントの変更", 2, 3, 0},
      {CommandId::ListColoursAndFonts, "表示色・フォント一覧", 2, 5, 0},
      {CommandId::DefaultColours, "デフォルトに戻す（表示色）", 4, 0, 0},
      {CommandId::DefaultFonts, "デフォルトに戻す（フォント）", 4, 1, 0},
      {CommandId::DefaultLineStyles, "デフォルトに戻す（線種・線幅）", 4, 2, 0},
      {CommandId::ChangeViewPoint, "視点変更", -1, 0, 4},
      {CommandId::SetDrawingRange, "範囲指定", -1, 0, 5},
      {CommandId::PrintCurrentDrawing, "印刷", -1, 0, 11},
      {CommandId::IsolatedNodes, "単独節点", -2, 0, 0},
      {CommandId::LoadCaseChoice, "荷重ケース指定", -2, 0, 0},
      {CommandId::MomentDiagram, "モーメント図", -2, 0, 0},
      {CommandId::ReactionDiagram, "支点反力図", -2, 0, 0},
      {CommandId::StressLabelStyle, "応力表示形式", -2, 0, 0},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.caption);
    window->commands().set(r.command, {});
    messages.shown.clear();
    if (r.menu >= 0)
      window->menuItem(r.menu, r.index)->trigger();
    else if (r.menu == -1)
      window->toolbarButton(r.button)->trigger();
    else
      window->dispatchDrawingKind(r.caption);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              std::string("「") + r.caption + "」はこのバージョンではまだ使用できません。");
    EXPECT_EQ(messages.shown[0].title, "");
    EXPECT_EQ(session->DialogId, 0);
    EXPECT_EQ(session->OpenWindowCount, 2);
    EXPECT_EQ(dialogs.requests.size(), 1u); // only the start-up dialog
    if (r.button) {
      EXPECT_FALSE(window->toolbarButton(r.button)->isChecked());
    }
  }
}

// Confirms the layer-name dialog that DXF output shows first, once it is up.
void confirmLayerNames() {
  QTimer::singleShot(0, [] {
    auto *form = dynamic_cast<output::frmLayer *>(QApplication::activeModalWidget());
    if (!form) {
      ADD_FAILURE() << "the layer-name dialog did not come up";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    form->cmdOK_Click();
  });
}

TEST_F(ShellCommands, DxfOutputOfTheInputKindWritesTheChosenFile) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  EXPECT_TRUE(window->toolbarButton(12)->isVisible() || !window->isVisible());
  EXPECT_TRUE(window->menuItem(0, 6)->isEnabled());
  EXPECT_EQ(session->dxf.DxfLayerNames[2], "Beam");
  EXPECT_EQ(session->dxf.DxfLayerNames[13], "Title");

  // Cancelled: nothing is written.
  dialogs.answers.push_back(std::nullopt);
  confirmLayerNames();
  window->menuItem(0, 6)->trigger();
  EXPECT_TRUE(messages.shown.empty());

  // From the menu and from the toolbar, to the chosen path.
  for (const char *name : {"menu.dxf", "toolbar.dxf"}) {
    const fs::path out = dataDir / name;
    dialogs.answers.push_back(out.string());
    confirmLayerNames();
    if (std::string(name) == "menu.dxf")
      window->menuItem(0, 6)->trigger();
    else
      window->onToolbarButton(12);
    ASSERT_TRUE(fs::exists(out)) << name;
    std::string dxf = readFile(out);
    EXPECT_NE(dxf.find("LINE"), std::string::npos) << name;
    EXPECT_NE(dxf.find("\nBeam"), std::string::npos) << name;
    EXPECT_NE(dxf.find("EOF"), std::string::npos) << name;
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(dialogs.requests.back().defaultExt, "dxf");

  // The item comes back with a new window after the last one closed.
  window->drawingWindow(0)->subWindow()->close();
  EXPECT_FALSE(window->menuItem(0, 6)->isEnabled());
  window->runCommand(CommandId::NewDrawing);
  EXPECT_TRUE(window->menuItem(0, 6)->isEnabled());
  EXPECT_TRUE(window->toolbarButton(12)->isEnabled());
}

TEST_F(ShellCommands, DxfOutputIsNotOfferedForTheOtherKinds) {
  startResult();
  EXPECT_FALSE(window->menuItem(0, 6)->isEnabled());
  EXPECT_FALSE(window->toolbarButton(12)->isVisible());
  window->onToolbarButton(12);
  EXPECT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShellCommands, FileOpenGivenUpKeepsTheOpenDataSetsNames) {
  startResult();
  fs::copy_file(pltPath(), pltPath("BAD"));
  fs::resize_file(pltPath("BAD"), 300);
  dialogs.answers.push_back(pltPath("BAD"));
  dialogs.answers.push_back(std::nullopt); // the retry dialog cancelled
  window->runCommand(CommandId::OpenFile);
  EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
  EXPECT_EQ(session->data.settings.DataFolder3D, dataDir.string());
  window->runCommand(CommandId::NewDrawing);
  EXPECT_EQ(window->drawingWindow(1)->subWindow()->windowTitle().toStdString(), "FRAME : 2");
}

TEST_F(ShellCommands, FileOpenOfAFileWhoseModelFailsKeepsTheDataSetInUse) {
  startResult();
  // A beam numbered 0: the file unpacks, the model is refused.
  writeRefusedModelPlt();
  dialogs.answers.push_back(pltPath("BROKEN"));
  dialogs.answers.push_back(std::nullopt); // no other file
  window->runCommand(CommandId::OpenFile);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_EQ(session->OpenWindowCount, 1);
  EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
}

// Message boxes during which the package's input program sends "Close".
class ClosingMessageBoxes : public platform::MessageBoxes {
public:
  std::function<void()> during;
  std::vector<std::string> shown;
  platform::Answer show(const std::string &text, const std::string &, platform::Buttons,
                        platform::Icon) override {
    shown.push_back(text);
    if (during) during();
    return platform::Answer::Ok;
  }
};

TEST_F(ShellCommands, CloseWhileFileOpenSaysWhyTheModelFailsEndsTheRunOnce) {
  startResult();
  writeRefusedModelPlt();
  ClosingMessageBoxes closing;
  closing.during = [this] { window->onDdeExecute("Close"); };
  session->data.messages = &closing;
  dialogs.answers.push_back(pltPath("BROKEN"));
  window->runCommand(CommandId::OpenFile);
  session->data.messages = &messages;
  ASSERT_FALSE(closing.shown.empty());
  EXPECT_EQ(endCalls, 1);
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
}

TEST_F(ShellCommands, ExitKeepsWhatAnotherProgramWroteAndCopiesItIntoTheIniFile) {
  startResult();
  // The package's input program names another file while this one runs.
  platform::SettingsStore other("QoraWinVer5.0");
  other.set("Data File", "PLTFileName", "C:\\JOB\\OTHER");
  ASSERT_TRUE(other.flush());
  window->runCommand(CommandId::ExitProgram);
  EXPECT_EQ(endCalls, 1);
  platform::SettingsStore after("QoraWinVer5.0");
  EXPECT_EQ(after.get("Data File", "PLTFileName"), "C:\\JOB\\OTHER");
  EXPECT_EQ(after.get("Data File", "3DDataFileName"), dataDir.string() + "\\FRAME");
  const std::string ini = readFile(appDir / "QORAWIN.INI");
  EXPECT_NE(ini.find("PLTFileName = C:\\JOB\\OTHER\r\n"), std::string::npos) << ini;
}

TEST_F(ShellCommands, ExitGoesOnWhenTheSettingsAndTheIniFileCannotBeWritten) {
  startResult();
  ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  const fs::path storeFile = configDir / "QoraWinVer5.0.ini";
  const std::string before = readFile(storeFile);
  // Folders in the two files' places: neither can be read or replaced.
  fs::rename(storeFile, configDir / "kept.ini");
  fs::create_directories(storeFile / "x");
  fs::create_directories(appDir / "QORAWIN.INI" / "x");
  window->runCommand(CommandId::ExitProgram);
  EXPECT_EQ(endCalls, 1);
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const auto &[path, shown] :
       {std::pair{storeFile, messages.shown[0]}, {appDir / "QORAWIN.INI", messages.shown[1]}}) {
    EXPECT_EQ(shown.text.rfind(path.string() + "\r\n", 0), 0u) << shown.text;
    EXPECT_TRUE(shown.text.ends_with("\r\nﾌｧｲﾙに書けません。")) << shown.text;
  }
  // The work files are deleted all the same, and nothing else was touched.
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_TRUE(fs::is_directory(storeFile / "x"));
  EXPECT_TRUE(fs::is_directory(appDir / "QORAWIN.INI" / "x"));
  EXPECT_EQ(readFile(configDir / "kept.ini"), before);
}

// A file dialog during which the package's input program sends "Close".
class ClosingFileDialogs : public platform::FileDialogs {
public:
  std::function<void()> during;
  std::string answer;
  std::optional<std::string> getOpenFileName(const platform::FileDialogRequest &) override {
    if (during) during();
    return answer;
  }
  std::optional<std::string> getSaveFileName(const platform::FileDialogRequest &) override {
    return std::nullopt;
  }
};

TEST_F(ShellCommands, CloseDuringTheStartUpDialogEndsTheRunThere) {
  writeDataSet(DataKind::Result3D);
  ClosingFileDialogs closing;
  closing.answer = pltPath();
  store->reload();
  session->data.store = store.get();
  session->data.messages = &messages;
  session->data.fileDialogs = &closing;
  window = std::make_unique<MainWindow>(*session, Variant::ThreeD);
  window->setEndProgram([this] { ++endCalls; });
  closing.during = [this] { window->onDdeExecute("Close"); };
  EXPECT_FALSE(window->startUp());
  EXPECT_EQ(endCalls, 1);
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  // The dialog gave its file all the same: what start-up went on to unpack
  // is gone with the rest.
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "SETTEN.WOK"));
}

} // namespace
} // namespace qora::shell::testing
