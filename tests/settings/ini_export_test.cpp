#include <gtest/gtest.h>

#include "data/data_session.h"
#include "data/ini_export.h"
#include "data/settings_io.h"
#include "platform/cp932.h"
#include "platform/settings_store.h"
#include "test_support.h"

using namespace qora;
using namespace qora::data;
using qora::platform::SettingsStore;

namespace {
const char *EmptyIni3D = "[Data File]\r\n"
                         "3DDataFileName = \r\n"
                         "3DEDataFileName = \r\n"
                         "3DFDataFileName = \r\n"
                         "MDDataFileName = \r\n"
                         "STFFileName = \r\n"
                         "PLTFileName = \r\n"
                         "STR1FileName = \r\n"
                         "STR2FileName = \r\n"
                         "\r\n"
                         "[Calcurate Condition]\r\n"
                         "SectionDesignType = \r\n"
                         "VintarApplication = \r\n"
                         "3DWorkFirstDrive = \r\n"
                         "3DWorkLargeDrive = \r\n"
                         "3DERamDrive = \r\n"
                         "DrawingType = \r\n";

struct IniFixture : ::testing::Test {
  qora::testing::TempFolder dir;
  SettingsStore store = SettingsStore::atPath(dir.str("store.ini"));
  platform::ScriptedMessageBoxes messages;
  DataSession session;
  IniFixture() {
    session.store = &store;
    session.messages = &messages;
    session.applicationFolder = dir.str("app");
    std::filesystem::create_directory(session.applicationFolder);
  }
  std::string iniPath() const { return session.applicationFolder + "/QORAWIN.INI"; }
};
} // namespace

TEST_F(IniFixture, EmptyStoreGives17LinesEndingInTheBlank) {
  ASSERT_TRUE(WriteIniFile(session));
  EXPECT_EQ(qora::testing::readFile(iniPath()), EmptyIni3D);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(IniFixture, MVariantNamesLineFiveMDataFileName) {
  session.variant = Variant::M;
  store.set("Data File", "MDataFileName", "/m\\CHK");
  store.set("Data File", "MDDataFileName", "/md\\OTHER");
  std::string expected = EmptyIni3D;
  expected.replace(expected.find("MDDataFileName = "), 17, "MDataFileName = /m\\CHK");
  ASSERT_TRUE(WriteIniFile(session));
  EXPECT_EQ(qora::testing::readFile(iniPath()), expected);
}

TEST_F(IniFixture, ValuesAreCopiedAsStoredAfterTheSettingsAreSaved) {
  store.set("Data File", "3DFDataFileName", " spaced value ");
  store.set("Data File", "MDDataFileName", "/md\\MD");
  store.set("Data File", "STFFileName", "/stf\\S");
  store.set("Data File", "PLTFileName", "/plt\\P");
  store.set("Calcurate Condition", "3DWorkFirstDrive", "C:");
  store.set("Calcurate Condition", "3DWorkLargeDrive", "D:");
  store.set("Calcurate Condition", "3DERamDrive", "R:");
  store.set("Calcurate Condition", "DrawingType", "MResult");
  store.set("Calcurate Condition", "SectionDesignType", "MONO");
  store.set("Calcurate Condition", "VintarApplication", "yes");
  store.set("Data File", "STR1FileName", "/データ\\構造");
  session.dataKind = DataKind::ResultM;
  LoadSettings(session);
  SaveSettings(session);
  ASSERT_TRUE(WriteIniFile(session));
  const std::string expected = "[Data File]\r\n"
                               "3DDataFileName = /データ\\構造\r\n"
                               "3DEDataFileName = \r\n"
                               "3DFDataFileName =  spaced value \r\n"
                               "MDDataFileName = /md\\MD\r\n"
                               "STFFileName = /stf\\S\r\n"
                               "PLTFileName = /plt\\P\r\n"
                               "STR1FileName = \\\r\n" // emptied for "MONO"
                               "STR2FileName = \\\r\n"
                               "\r\n"
                               "[Calcurate Condition]\r\n"
                               "SectionDesignType = MONO\r\n"
                               "VintarApplication = yes\r\n"
                               "3DWorkFirstDrive = C:\r\n"
                               "3DWorkLargeDrive = D:\r\n"
                               "3DERamDrive = R:\r\n"
                               "DrawingType = MResult\r\n";
  EXPECT_EQ(BuildIniText(store, Variant::ThreeD), expected);
  // On disk in code page 932.
  EXPECT_EQ(qora::testing::readFile(iniPath()), platform::utf8ToCp932(expected));
}

TEST_F(IniFixture, FileIsReplacedWhole) {
  qora::testing::writeFile(iniPath(), std::string(5000, 'x'));
  ASSERT_TRUE(WriteIniFile(session));
  EXPECT_EQ(qora::testing::readFile(iniPath()), EmptyIni3D);
}

TEST_F(IniFixture, WriteFailureIsReportedAndTheExitGoesOn) {
  // A folder in the file's place: nothing can replace it.
  std::filesystem::create_directory(iniPath());
  EXPECT_FALSE(WriteIniFile(session));
  ASSERT_EQ(messages.shown.size(), 1u);
  const auto &shown = messages.shown[0];
  EXPECT_EQ(shown.text.rfind(iniPath() + "\r\n", 0), 0u) << shown.text;
  EXPECT_EQ(shown.text.substr(shown.text.size() - std::string("\r\nﾌｧｲﾙに書けません。").size()),
            "\r\nﾌｧｲﾙに書けません。");
  EXPECT_EQ(shown.title, "");
  EXPECT_TRUE(std::filesystem::is_directory(iniPath()));
  // No temporary file is left behind.
  int files = 0;
  for (const auto &e : std::filesystem::directory_iterator(session.applicationFolder)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);

  session.applicationFolder = dir.str("missing-folder");
  EXPECT_FALSE(WriteIniFile(session));
  EXPECT_EQ(messages.shown.size(), 2u);
}

// A value holding a line break stays on its own line: the break becomes a
// blank, so a value can never add a line (a second "DrawingType = ") of its
// own to the file the other programs read.
TEST_F(IniFixture, ALineBreakInAValueBecomesABlank) {
  struct Case {
    const char *name;
    std::string value;
    std::string line;
  };
  const Case cases[] = {
      {"CR LF", "/data\\FRAME101\r\nDrawingType = 3DInput",
       "/data\\FRAME101 DrawingType = 3DInput"},
      {"LF", "/data\\FRAME101\nDrawingType = 3DInput", "/data\\FRAME101 DrawingType = 3DInput"},
      {"CR", "/data\\FRAME101\rDrawingType = 3DInput", "/data\\FRAME101 DrawingType = 3DInput"},
      {"two and a trailing one", "a\n\nb\r\n", "a  b "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    store.set("Data File", "3DDataFileName", c.value);
    store.set("Calcurate Condition", "DrawingType", "3DResult");
    ASSERT_TRUE(WriteIniFile(session));
    const std::string text = qora::testing::readFile(iniPath());
    std::string expected = EmptyIni3D;
    expected.replace(expected.find("3DDataFileName = \r\n"), 19,
                     "3DDataFileName = " + c.line + "\r\n");
    expected.replace(expected.find("DrawingType = \r\n"), 16, "DrawingType = 3DResult\r\n");
    EXPECT_EQ(text, expected);
    std::size_t drawingTypeLines = 0;
    for (std::size_t at = text.find("\r\nDrawingType = "); at != std::string::npos;
         at = text.find("\r\nDrawingType = ", at + 1))
      ++drawingTypeLines;
    EXPECT_EQ(drawingTypeLines, 1u);
  }
}
