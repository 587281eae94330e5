#include <gtest/gtest.h>

#include "data/data_kind_setting.h"
#include "data/data_session.h"
#include "data/open_dialogs.h"
#include "data/settings_io.h"
#include "data/work_folder.h"
#include "platform/file_dialog.h"
#include "platform/settings_store.h"
#include "test_support.h"

using namespace qora;
using namespace qora::data;

TEST(ReadDrawingType, ExactTextsOnly) {
  qora::testing::TempFolder dir;
  auto store = platform::SettingsStore::atPath(dir.str("s.ini"));
  EXPECT_EQ(ReadDrawingType(store), DataKind::Unknown); // missing key
  const std::pair<const char *, DataKind> cases[] = {{"3DInput", DataKind::Input3D},
                                                     {"3DResult", DataKind::Result3D},
                                                     {"3DEResult", DataKind::EigenResult3D},
                                                     {"MInput", DataKind::InputM},
                                                     {"MResult", DataKind::ResultM},
                                                     {"3dresult", DataKind::Unknown},
                                                     {"3DResult ", DataKind::Unknown},
                                                     {"4", DataKind::Unknown},
                                                     {"", DataKind::Unknown}};
  for (const auto &[text, kind] : cases) {
    store.set("Calcurate Condition", "DrawingType", text);
    EXPECT_EQ(ReadDrawingType(store), kind) << text;
  }
}

TEST(CreateWorkFolder, MakesTempUnderTheApplicationFolder) {
  qora::testing::TempFolder dir;
  DataSession session;
  session.applicationFolder = dir.str();
  CreateWorkFolder(session);
  EXPECT_EQ(session.workFolder, dir.str() + "/temp");
  EXPECT_TRUE(std::filesystem::is_directory(session.workFolder));
  qora::testing::writeFile(session.workFolder + "/A.WOK", "x");
  CreateWorkFolder(session); // already there: nothing changes
  EXPECT_TRUE(std::filesystem::exists(session.workFolder + "/A.WOK"));

  // A folder that cannot be made is passed over; the name is still set.
  qora::testing::writeFile(dir.str("file"), "x");
  session.applicationFolder = dir.str("file");
  CreateWorkFolder(session);
  EXPECT_EQ(session.workFolder, dir.str("file") + "/temp");
}

TEST(OpenDialogs, PresetFileAndChosenFolderAndName) {
  qora::testing::TempFolder dir;
  qora::testing::writeFile(dir.str("frame.PLT"), "xxx");
  platform::ScriptedFileDialogs dialogs;
  dialogs.answers.push_back("D:\\job\\next.old.plt");
  std::string folder = " " + dir.str() + " ", name = " frame ";
  ASSERT_TRUE(
      ShowOpenDialogWithFile(dialogs, "図化ファイル(*.plt)|*.plt", "plt", "開く", name, folder));
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initialPath, dir.str("frame.PLT"));
  EXPECT_EQ(dialogs.requests[0].filter, "図化ファイル(*.plt)|*.plt");
  EXPECT_EQ(dialogs.requests[0].defaultExt, "plt");
  EXPECT_EQ(dialogs.requests[0].title, "開く");
  EXPECT_EQ(folder, "D:\\job");
  EXPECT_EQ(name, "next.old");
}

TEST(OpenDialogs, CancelLeavesThePairAlone) {
  platform::ScriptedFileDialogs dialogs;
  dialogs.answers.push_back(std::nullopt);
  dialogs.answers.push_back(std::string());
  std::string folder = "/keep", name = "KEEP";
  EXPECT_FALSE(ShowOpenDialog(dialogs, "", "*.plt", "", name, folder));
  EXPECT_FALSE(ShowOpenDialogWithFile(dialogs, "", "plt", "", name, folder));
  EXPECT_EQ(folder, "/keep");
  EXPECT_EQ(name, "KEEP");
  EXPECT_EQ(dialogs.requests[0].initialPath, "");
  EXPECT_EQ(dialogs.requests[0].defaultExt, "plt");
}

TEST(OpenDialogs, ChosenNamesAreSplitWhole) {
  const std::string longFolder = "/" + std::string(300, 'f');
  const std::string longName(300, 'n');
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"/job/frame.plt", "/job", "frame"},
      {"/job/frame", "/job", "frame"}, // no dot: the whole file name
      {longFolder + "/" + longName + ".ple", longFolder, longName},
  };
  for (const auto &[path, expectFolder, expectName] : cases) {
    platform::ScriptedFileDialogs dialogs;
    dialogs.answers.push_back(path);
    std::string folder, name;
    ASSERT_TRUE(ShowOpenDialog(dialogs, "", "ple", "", name, folder)) << path;
    EXPECT_EQ(folder, expectFolder);
    EXPECT_EQ(name, expectName);
  }
}

// The store as the sample script and the package's other programs leave it:
// the data kind and a data-file value with a backslash or a slash.
TEST(StoreWrittenByOthers, DataKindAndDataSetAreFound) {
  qora::testing::TempFolder dir;
  for (const char *separator : {"\\", "/"}) {
    const std::string data = dir.str("data");
    qora::testing::writeFile(dir.str("QoraWinVer5.0.ini"),
                             "[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n"
                             "3DDataFileName=" +
                                 data + separator + "SAMPLE\n");
    auto store = platform::SettingsStore::atPath(dir.str("QoraWinVer5.0.ini"));
    DataSession session;
    session.store = &store;
    session.dataKind = ReadDrawingType(store);
    session.applicationFolder = "/opt/qora";
    ASSERT_EQ(session.dataKind, DataKind::Result3D) << separator;
    LoadSettings(session);
    EXPECT_EQ(session.settings.DataFolder3D, data) << separator;
    EXPECT_EQ(session.settings.DataName3D, "SAMPLE") << separator;
  }
}
