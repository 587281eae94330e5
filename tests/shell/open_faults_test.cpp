// File > Open and start-up where things go wrong: a move of the swap and its
// move back both failing, a model the loader refuses, memory running out,
// folders left by a run that ended during an open, links in their place,
// and a FIFO or a folder where a drawing file is expected.
#include "shell_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <sys/stat.h>

#include "data/file_names.h"
#include "data/file_ops.h"
#include "data/staged_data_set.h"
#include "shell/drawing_window.h"
#include "tests/platform/file_faults.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;
using qora::testing::FileFaults;

std::string fileBytes(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The files directly in `folder`, with their bytes.
std::map<std::string, std::string> filesIn(const fs::path &folder) {
  std::map<std::string, std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto &e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = fileBytes(e.path());
  return files;
}

// Message boxes and file dialogs that pass on to the scripted ones and count
// those shown under the hourglass pointer.
struct PointerWatch : platform::MessageBoxes, platform::FileDialogs {
  PointerWatch(platform::MessageBoxes &m, platform::FileDialogs &d) : messages(m), dialogs(d) {}
  platform::Answer show(const std::string &text, const std::string &title,
                        platform::Buttons buttons, platform::Icon icon) override {
    underHourglass += QApplication::overrideCursor() != nullptr;
    return messages.show(text, title, buttons, icon);
  }
  std::optional<std::string> getOpenFileName(const platform::FileDialogRequest &r) override {
    underHourglass += QApplication::overrideCursor() != nullptr;
    return dialogs.getOpenFileName(r);
  }
  std::optional<std::string> getSaveFileName(const platform::FileDialogRequest &r) override {
    return dialogs.getSaveFileName(r);
  }
  platform::MessageBoxes &messages;
  platform::FileDialogs &dialogs;
  int underHourglass = 0;
};

class OpenFaults : public ShellFixture {
protected:
  // Ends the run so far and starts from nothing.
  void afresh() {
    TearDown();
    SetUp();
    endCalls = 0;
    messages.shown.clear();
    dialogs.answers.clear();
  }
  fs::path temp() const { return appDir / "temp"; }
  fs::path setAside() const { return temp() / std::string(data::SetAsideFolderName); }
  fs::path staging() const { return temp() / std::string(data::StagingFolderName); }

  // Starts on FRAME (8 cases) with a second window, and writes OTHER (3
  // cases, more bays).
  void startWithOther() {
    writeDataSet(DataKind::Result3D);
    writeOtherPlt();
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    window->runCommand(CommandId::NewDrawing);
    ASSERT_EQ(session->OpenWindowCount, 2);
  }

  // The data set in use is whole and open: its windows, its model, its
  // name, a Redraw without a word.
  void expectDataSetInUse(int nodes, const std::map<std::string, std::string> &files) {
    EXPECT_EQ(session->OpenWindowCount, 2);
    EXPECT_EQ(session->data.model.NodeCount, nodes);
    EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
    EXPECT_EQ(window->drawingWindow(0)->subWindow()->windowTitle().toStdString(), "FRAME : 1");
    EXPECT_EQ(filesIn(temp()), files);
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_FALSE(fs::exists(setAside()));
    messages.shown.clear();
    window->onDdeExecute("Redraw");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(session->data.model.NodeCount, nodes);
    // The settings saved at the end name it still.
    window->runCommand(CommandId::ExitProgram);
    EXPECT_EQ(endCalls, 1);
    platform::SettingsStore saved("QoraWinVer5.0");
    EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
              data::JoinDataFileValue(dataDir.string(), "FRAME"));
  }
};

// A move of the swap fails, and so does the first move back: nothing more
// moves, nothing of the data set in use is removed, the message says where
// its files are, and the data set is closed so that nothing reads the mixed
// work folder.
TEST_F(OpenFaults, AFailedMoveBackClosesTheDataSetInUseAndRemovesNothingOfIt) {
  struct Case {
    const char *name;
    std::function<bool(const FileFaults::Call &, const fs::path &temp)> failing;
  };
  const Case cases[] = {
      {"a work file in use set aside",
       [](const FileFaults::Call &c, const fs::path &temp) {
         return c.path == (temp / "BEAM.WOK").string();
       }},
      {"a new work file moved in",
       [](const FileFaults::Call &c, const fs::path &temp) {
         return c.to == (temp / "CONTROL.WOK").string() &&
                c.path.rfind((temp / "open").string() + "/", 0) == 0;
       }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    afresh();
    startWithOther();
    const auto inUse = filesIn(temp());
    std::string backFrom;
    {
      FileFaults faults;
      bool failed = false, failedBack = false;
      faults.failWhen([&](const FileFaults::Call &c) {
        if (c.what != "rename") return 0;
        if (!failed && k.failing(c, temp())) {
          failed = true;
          return EIO;
        }
        if (failed && !failedBack) {
          failedBack = true;
          backFrom = c.path;
          return EROFS;
        }
        return 0;
      });
      dialogs.answers.push_back(pltPath("OTHER"));
      window->runCommand(CommandId::OpenFile);
      EXPECT_TRUE(failedBack);
    }
    EXPECT_TRUE(dialogs.answers.empty());

    // One message: both failures, where the files set aside are, and that the
    // data set is closed.
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string &text = messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].title, "ファイルオープンエラー");
    EXPECT_NE(text.find(std::string(std::strerror(EIO)) + "\r\nﾌｧｲﾙに書けません。"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string(data::TextNotPutBack)), std::string::npos) << text;
    EXPECT_NE(text.find(backFrom + "\r\n" + std::strerror(EROFS) + "\r\n" +
                        std::string(data::TextCannotMoveBack)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(setAside().string()), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\r\n使用中のデータを閉じます。")) << text;

    // Every file of the data set in use is whole, in the work folder or set
    // aside.
    const auto inWork = filesIn(temp()), aside = filesIn(setAside());
    ASSERT_FALSE(aside.empty());
    for (const auto &[name, bytes] : inUse) {
      const bool whole = (inWork.count(name) && inWork.at(name) == bytes) ||
                         (aside.count(name) && aside.at(name) == bytes);
      EXPECT_TRUE(whole) << name;
    }

    // Closed: no window, no model, no new drawing; a Redraw and the menus
    // read nothing from the work folder.
    EXPECT_EQ(session->OpenWindowCount, 0);
    EXPECT_EQ(session->HighestWindowSlot, -1);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(session->data.model.NodeCount, 0);
    EXPECT_FALSE(window->menuItem(0, 0)->isEnabled());
    EXPECT_TRUE(window->menuItem(0, 1)->isEnabled());
    EXPECT_EQ(session->data.settings.DataName3D, "FRAME");
    {
      FileFaults reads;
      window->onDdeExecute("Redraw");
      window->runCommand(CommandId::NewDrawing);
      for (const auto &c : reads.calls)
        EXPECT_NE(c.path.rfind(temp().string() + "/", 0), 0u) << c.what << " " << c.path;
    }
    EXPECT_EQ(session->OpenWindowCount, 0);
    EXPECT_EQ(messages.shown.size(), 1u);

    // What was set aside stays through the end of the run; the next start
    // removes it and opens the data set named by the settings.
    window->runCommand(CommandId::ExitProgram);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(filesIn(setAside()), aside);
    platform::SettingsStore saved("QoraWinVer5.0");
    EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
              data::JoinDataFileValue(dataDir.string(), "FRAME"));
    window.reset();
    messages.shown.clear();
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(setAside()));
    EXPECT_EQ(session->OpenWindowCount, 1);
  }
}

TEST_F(OpenFaults, AModelTheLoaderRefusesKeepsTheDataSetInUse) {
  startWithOther();
  const int nodes = session->data.model.NodeCount;
  const auto inUse = filesIn(temp());
  // The file unpacks, the loader refuses it.
  writeRefusedModelPlt();
  dialogs.answers.push_back(pltPath("BROKEN"));
  dialogs.answers.push_back(std::nullopt); // no other file
  window->runCommand(CommandId::OpenFile);
  EXPECT_TRUE(dialogs.answers.empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "指定されたファイルをオープンできません\r\n" +
                                        pltPath("BROKEN") +
                                        "\r\n骨組み材データが誤っています。　データ番号＝ 1");
  EXPECT_EQ(messages.shown[0].title, "ファイルオープンエラー");
  EXPECT_EQ(endCalls, 0);
  expectDataSetInUse(nodes, inUse);
}

// Memory running out while the drawing file is unpacked or while its model
// is read: told with the file, and the data set in use stays.
TEST_F(OpenFaults, MemoryRunningOutDuringFileOpenKeepsTheDataSetInUse) {
  const std::string setten = (staging() / "SETTEN.WOK").string();
  struct Case {
    const char *name;
    std::function<bool(const FileFaults::Call &)> when;
    std::string told; // after the drawing file's path
  };
  const Case cases[] = {
      {"reading the drawing file",
       [this](const FileFaults::Call &c) { return c.path == pltPath("OTHER"); },
       std::strerror(ENOMEM)},
      // The loader names the work file it was reading.
      {"reading the new model", [&](const FileFaults::Call &c) { return c.path == setten; },
       setten + "\r\n" + std::strerror(ENOMEM) + "\r\nﾌｧｲﾙが開けません。"},
  };
  for (const auto &[name, when, told] : cases) {
    SCOPED_TRACE(name);
    afresh();
    startWithOther();
    const int nodes = session->data.model.NodeCount;
    const auto inUse = filesIn(temp());
    bool thrown = false;
    {
      FileFaults faults;
      faults.failWhen([&, when = when](const FileFaults::Call &c) -> int {
        if (c.what == "read" && !thrown && when(c)) {
          thrown = true;
          throw std::bad_alloc();
        }
        return 0;
      });
      dialogs.answers.push_back(pltPath("OTHER"));
      dialogs.answers.push_back(std::nullopt); // no other file
      window->runCommand(CommandId::OpenFile);
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(dialogs.answers.empty()) << "another file was not asked for";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "指定されたファイルをオープンできません\r\n" + pltPath("OTHER") + "\r\n" + told);
    expectDataSetInUse(nodes, inUse);
    window.reset();
  }
}

// What a run that ended during File > Open left, and links of the folders'
// names to a folder of the user's: start-up and File > Open remove the
// names and never touch what they point to.
TEST_F(OpenFaults, FoldersLeftByAnEndedOpenGoAndLinksAreNotFollowed) {
  writeDataSet(DataKind::Result3D);
  const fs::path elsewhere = dataDir / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "A.WOK") << "kept";
  std::ofstream(elsewhere / "PLAN.DXF") << "kept too";
  const auto kept = filesIn(elsewhere);

  // Start-up after a killed open: the folders with files, and links.
  fs::create_directories(staging());
  std::ofstream(staging() / "CONTROL.WOK") << "new";
  fs::create_directory_symlink(elsewhere, staging() / "LINK");
  fs::create_directory_symlink(elsewhere, setAside());
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(fs::exists(fs::symlink_status(staging())));
  EXPECT_FALSE(fs::exists(fs::symlink_status(setAside())));
  EXPECT_EQ(filesIn(elsewhere), kept);

  // File > Open with a link of either name.
  for (const fs::path &link : {staging(), setAside()}) {
    SCOPED_TRACE(link.string());
    fs::create_directory_symlink(elsewhere, link);
    dialogs.answers.push_back(pltPath());
    window->runCommand(CommandId::OpenFile);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(session->OpenWindowCount, 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(filesIn(elsewhere), kept);
  }
}

// Whatever became of the open, the pointer is the default one in every box
// and dialog on the way and after the open.
TEST_F(OpenFaults, ThePointerIsTheDefaultInEveryBoxAndAfterEveryOpen) {
  startWithOther();
  writeRefusedModelPlt();
  PointerWatch watch(messages, dialogs);
  session->data.messages = &watch;
  session->data.fileDialogs = &watch;
  struct Case {
    const char *name;
    std::vector<std::optional<std::string>> answers;
    int rule; // 0 none, 1 memory runs out, 2 a move and its move back fail
  };
  const Case cases[] = {
      {"a refused model, then the good file", {pltPath("BROKEN"), pltPath("OTHER")}, 0},
      {"a refused model, then no file", {pltPath("BROKEN"), std::nullopt}, 0},
      {"memory running out", {pltPath("OTHER"), std::nullopt}, 1},
      {"a move and its move back failing", {pltPath("OTHER")}, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FileFaults faults;
    int renames = 0;
    faults.failWhen([&](const FileFaults::Call &call) -> int {
      if (c.rule == 1 && call.what == "read" && call.path == pltPath("OTHER"))
        throw std::bad_alloc();
      if (c.rule == 2 && call.what == "rename" && ++renames >= 3) return EROFS;
      return 0;
    });
    messages.shown.clear();
    for (const auto &a : c.answers)
      dialogs.answers.push_back(a);
    window->runCommand(CommandId::OpenFile);
    EXPECT_TRUE(dialogs.answers.empty());
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(watch.underHourglass, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// A FIFO or a folder where the settings or the open dialog name the drawing
// file: one message, with the path and what is there.
TEST_F(OpenFaults, WhatIsNoFileIsToldWithItsPathOnce) {
  struct Case {
    const char *name;
    std::function<void(const fs::path &)> make;
    std::string cause;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       std::string(data::TextNotRegularFile)},
      {"a folder", [](const fs::path &p) { fs::create_directories(p); }, std::strerror(EISDIR)},
  };
  for (const Case &c : cases) {
    for (const DataKind kind : {DataKind::Result3D, DataKind::EigenResult3D}) {
      SCOPED_TRACE(::testing::Message() << c.name << " named at start-up, kind " << code(kind));
      afresh();
      writeDataSet(kind);
      const bool eigen = kind == DataKind::EigenResult3D;
      const fs::path odd = dataDir / (eigen ? "ODD.PLE" : "ODD.PLT");
      c.make(odd);
      writeSetting("Data File", eigen ? "3DEDataFileName" : "3DDataFileName",
                   data::JoinDataFileValue(dataDir.string(), "ODD"));
      dialogs.answers.push_back((dataDir / (eigen ? "FRAME.PLE" : "FRAME.PLT")).string());
      ASSERT_TRUE(start());
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text,
                odd.string() + "\r\n" + c.cause + "\r\nファイルを選択してください。");
      EXPECT_EQ(session->OpenWindowCount, 1);
    }

    {
      SCOPED_TRACE(::testing::Message() << c.name << " named as the 3D file of the M kind");
      afresh();
      writeDataSet(DataKind::InputM);
      const fs::path odd = dataDir / "ODD.PLT";
      c.make(odd);
      writeSetting("Data File", "STR1FileName", data::JoinDataFileValue(dataDir.string(), "ODD"));
      EXPECT_FALSE(start(Variant::M));
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text,
                "３Ｄ図化ファイルをオープンできません。\r\n" + odd.string() + "\r\n" + c.cause);
      EXPECT_EQ(messages.shown[0].title, "ファイルオープンエラー");
    }
    {
      SCOPED_TRACE(::testing::Message() << c.name << " named as the check file");
      afresh();
      writeDataSet(DataKind::ResultM);
      const fs::path odd = dataDir / "ODD.PLM";
      c.make(odd);
      writeSetting("Data File", "MDataFileName", data::JoinDataFileValue(dataDir.string(), "ODD"));
      dialogs.answers.push_back((dataDir / "CHECK.PLM").string());
      EXPECT_TRUE(start(Variant::M));
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text,
                odd.string() + "\r\n" + c.cause + "\r\nファイルを選択してください。");
    }

    SCOPED_TRACE(::testing::Message() << c.name << " chosen in File > Open");
    afresh();
    writeDataSet(DataKind::Result3D);
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    const fs::path odd = dataDir / "ODD.PLT";
    c.make(odd);
    dialogs.answers.push_back(odd.string());
    dialogs.answers.push_back(std::nullopt);
    window->runCommand(CommandId::OpenFile);
    EXPECT_TRUE(dialogs.answers.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              odd.string() + "\r\n" + c.cause + "\r\n" + std::string(data::TextUnknownLength));
    EXPECT_EQ(session->OpenWindowCount, 1);
  }
}

} // namespace
} // namespace qora::shell::testing
