// File > Open on generated data sets: the data set replaced once after a good
// unpack, the work files written once, a work file that cannot be written,
// and the check file of the M result kind.
#include "shell_fixture.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>

#include "data/file_names.h"
#include "data/result_loaders.h"
#include "data/work_files.h"
#include "diagrams/qt/frm_kaju.h"
#include "shell/drawing_window.h"
#include "shell/work_folder_lock.h"
#include "tests/platform/file_faults.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;

class ShellFileOpen : public ShellFixture {};

TEST_F(ShellFileOpen, FileOpenReplacesTheDataSetOnceAfterTheFirstGoodUnpack) {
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

TEST_F(ShellFileOpen, FileOpenWritesEachWorkFileOnceAndLeavesOnlyTheNewDataSet) {
  gen::FrameShape shape;
  shape.numbering = gen::Numbering::Gaps;
  writeDataSet(DataKind::Result3D, shape);
  gen::Frame other;
  writeOtherPlt(&other);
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

TEST_F(ShellFileOpen, FileOpenWhoseWorkFileCannotBeWrittenKeepsTheDataSetInUseDrawable) {
  gen::FrameShape shape;
  shape.numbering = gen::Numbering::Gaps;
  const fs::path temp = appDir / "temp";
  const std::string names[] = {"CONTROL.WOK", "SETTEN.WOK", "BEAM.WOK",  "TRUSS.WOK",
                               "WALL.WOK",    "DISP1.WOK",  "STRS1.WOK", "STR21.WOK",
                               "DISP3.WOK",   "STRS3.WOK",  "STR23.WOK"};
  for (const std::string &failing : names) {
    SCOPED_TRACE(failing);
    TearDown();
    SetUp();
    writeDataSet(DataKind::Result3D, shape);
    writeOtherPlt();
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

TEST_F(ShellFileOpen, FileOpenOfTheCheckKindReplacesTheWindowsAndKeepsTheModel) {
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

} // namespace
} // namespace qora::shell::testing
