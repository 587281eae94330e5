#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "platform/settings_store.h"

using qora::platform::SettingsStore;
namespace fs = std::filesystem;

namespace {
fs::path tempDir() {
  auto d =
      fs::temp_directory_path() / ("qora-store-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}
} // namespace

TEST(SettingsStore, RoundTripKeepsSectionsKeysAndOddValues) {
  auto dir = tempDir();
  auto path = (dir / "a.ini").string();
  {
    auto s = SettingsStore::atPath(path);
    s.set("Data File", "PLTDataFileName", "C:\\data\\frame.plt");
    s.set("3DDrawingParameter", "NodeFontName", "ＭＳ ゴシック");
    s.set("3DDrawingParameter", "Odd", "a=b\nline two\\");
    s.set("Calcurate Condition", "DrawingType", " 4 ");
    ASSERT_TRUE(s.flush());
  }
  auto r = SettingsStore::atPath(path);
  EXPECT_EQ(r.get("Data File", "PLTDataFileName"), "C:\\data\\frame.plt");
  EXPECT_EQ(r.get("3DDrawingParameter", "NodeFontName"), "ＭＳ ゴシック");
  EXPECT_EQ(r.get("3DDrawingParameter", "Odd"), "a=b\nline two\\");
  EXPECT_EQ(r.get("Calcurate Condition", "DrawingType"), " 4 ");
  EXPECT_EQ(r.get("Calcurate Condition", "Missing", "dflt"), "dflt");
  EXPECT_FALSE(r.find("No Section", "x").has_value());
}

TEST(SettingsStore, MissingEmptyAndGarbledFilesReadAsEmpty) {
  auto dir = tempDir();
  EXPECT_FALSE(SettingsStore::atPath((dir / "none.ini").string()).find("a", "b"));
  std::ofstream(dir / "empty.ini").close();
  EXPECT_FALSE(SettingsStore::atPath((dir / "empty.ini").string()).find("a", "b"));
  std::ofstream(dir / "bad.ini") << "\x01\xff garbage\n[unclosed\nkey=value\n[S]\n=novalue\nk=v\n";
  auto g = SettingsStore::atPath((dir / "bad.ini").string());
  EXPECT_EQ(g.get("S", "k"), "v");
}

TEST(SettingsStore, FailedWriteLeavesOldFileIntact) {
  if (::geteuid() == 0) {
    // root ignores folder permissions; use a path whose parent is a file.
    auto dir = tempDir();
    std::ofstream(dir / "file") << "x";
    auto s = SettingsStore::atPath((dir / "file" / "s.ini").string());
    s.set("A", "b", "c");
    std::string err;
    EXPECT_FALSE(s.flush(&err));
    EXPECT_FALSE(err.empty());
    return;
  }
  auto dir = tempDir();
  auto path = (dir / "s.ini").string();
  auto s = SettingsStore::atPath(path);
  s.set("A", "b", "old");
  ASSERT_TRUE(s.flush());
  ::chmod(dir.c_str(), 0500);
  s.set("A", "b", "new");
  EXPECT_FALSE(s.flush());
  ::chmod(dir.c_str(), 0700);
  EXPECT_EQ(SettingsStore::atPath(path).get("A", "b"), "old");
}

TEST(SettingsStore, DefaultPathFollowsXdgConfigHome) {
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(SettingsStore::defaultFilePath("QoraWinVer5.0"), "/tmp/xdg-test/QoraWinVer5.0.ini");
}

TEST(SettingsStore, ValueFormsAsReadFromTheFile) {
  auto dir = tempDir();
  struct Case {
    const char *line;  // as it stands in the file
    const char *value; // as read
  } cases[] = {
      {"v=C:\\DATA\\FRAME1", "C:\\DATA\\FRAME1"}, // as written by hand or by this store
      {"v=C:\\new\\results", "C:\\new\\results"}, // "\\n" in a path is no line break
      {"v=/data\\SAMPLE", "/data\\SAMPLE"},
      {"v=/opt/qora\\", "/opt/qora\\"},
      {"v=\\", "\\"},
      {"v=\"a\\nb\\rc\\\\\\\"\"", "a\nb\rc\\\""}, // quoted: escapes undone
      {"v=\"quoted\"", "quoted"},
      {"v=\"", "\""},
      {"v= two words ", " two words "},
      {"v=x=y", "x=y"},
      {"v=", ""},
      {"v=ends in CR\r", "ends in CR"},
  };
  for (const auto &c : cases) {
    const auto path = (dir / "v.ini").string();
    std::ofstream(path, std::ios::binary) << "[S]\n" << c.line << "\n";
    EXPECT_EQ(SettingsStore::atPath(path).get("S", "v", "<none>"), c.value) << c.line;
  }
}

TEST(SettingsStore, ByteOrderMarkDoesNotHideTheFirstSection) {
  auto dir = tempDir();
  const auto path = (dir / "bom.ini").string();
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF[Calcurate Condition]\r\n"
                                        << "DrawingType=3DResult\r\n";
  EXPECT_EQ(SettingsStore::atPath(path).get("Calcurate Condition", "DrawingType"), "3DResult");
}

TEST(SettingsStore, EveryValueSurvivesAWriteAndARead) {
  auto dir = tempDir();
  const auto path = (dir / "rt.ini").string();
  const std::string values[] = {"\\",
                                "\\\\",
                                "a\\nb",
                                "\\r",
                                "line\nbreak",
                                "cr\rhere",
                                " blank ",
                                "=",
                                "[not a section]",
                                "; not a comment",
                                "ＭＳ ゴシック",
                                "\"starts with a quote",
                                "\"in quotes\"",
                                "C:\\new\\results",
                                ""};
  // The keys k0, k1, ... appended: GCC 12 warns of an overlapping copy (a
  // false -Wrestrict) for `"k" + to_string(i)`.
  auto key = [](size_t i) { return std::string("k").append(std::to_string(i)); };
  {
    auto s = SettingsStore::atPath(path);
    for (size_t i = 0; i < std::size(values); ++i)
      s.set("S", key(i), values[i]);
    ASSERT_TRUE(s.flush());
  }
  auto r = SettingsStore::atPath(path);
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(r.get("S", key(i), "<none>"), values[i]) << values[i];
  // Paths stand in the file as they are, readable by hand and by other tools.
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("=C:\\new\\results\n"), std::string::npos) << text;
}

TEST(SettingsStore, SettingTheSameValuesLeavesTheFileAsItWas) {
  auto dir = tempDir();
  const auto path = (dir / "same.ini").string();
  const std::string text = "; written by another program\n[S]\nk = v\n";
  std::ofstream(path, std::ios::binary) << text;
  auto s = SettingsStore::atPath(path);
  s.set("S", "k", s.get("S", "k"));
  ASSERT_TRUE(s.flush());
  std::ifstream in(path, std::ios::binary);
  std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, text);
  // A new key, even with an empty value, is written.
  s.set("S", "new", "");
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(SettingsStore::atPath(path).get("S", "new", "<none>"), "");
}

TEST(SettingsStore, EntriesOtherProgramsWroteMeanwhileSurviveAFlush) {
  auto dir = tempDir();
  const auto path = (dir / "shared.ini").string();
  std::ofstream(path, std::ios::binary) << "[Calcurate Condition]\nDrawingType=3DResult\n"
                                        << "[Data File]\n3DDataFileName=C:\\OLD\\A\n"
                                        << "PLTFileName=C:\\OLD\\P\nSTFFileName=C:\\OLD\\S\n";
  auto s = SettingsStore::atPath(path);
  // Another program of the package rewrites the store while this one runs.
  std::ofstream(path, std::ios::binary) << "[Calcurate Condition]\nDrawingType=MResult\n"
                                        << "[Data File]\n3DDataFileName=C:\\OLD\\A\n"
                                        << "PLTFileName=C:\\NEW\\P\n";
  s.set("Data File", "3DDataFileName", "C:\\MINE\\B");
  s.set("Data File", "MDataFileName", "C:\\MINE\\M");
  s.remove("Data File", "PLTFileName");
  ASSERT_TRUE(s.flush());
  struct Case {
    const char *section, *key, *value;
  } cases[] = {
      {"Calcurate Condition", "DrawingType", "MResult"}, // theirs, not the value read first
      {"Data File", "3DDataFileName", "C:\\MINE\\B"},    // ours
      {"Data File", "MDataFileName", "C:\\MINE\\M"},     // ours, new
      {"Data File", "PLTFileName", "<none>"},            // removed by us
      {"Data File", "STFFileName", "<none>"},            // removed by them
  };
  const auto back = SettingsStore::atPath(path);
  for (const auto &c : cases) {
    EXPECT_EQ(back.get(c.section, c.key, "<none>"), c.value) << c.key;
    // What this store reads after the flush is the merged state as well.
    EXPECT_EQ(s.get(c.section, c.key, "<none>"), c.value) << c.key;
  }
}

TEST(SettingsStore, AStoreThatCannotBeReadIsNotReplaced) {
  auto dir = tempDir();
  // A folder where the file should be cannot be read, even by root.
  const auto path = dir / "store.ini";
  fs::create_directories(path / "inside");
  auto s = SettingsStore::atPath(path.string());
  s.set("A", "b", "c");
  std::string err;
  EXPECT_FALSE(s.flush(&err));
  EXPECT_NE(err.find(path.string()), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(path / "inside"));
  if (::geteuid() == 0) return; // root reads a file whatever its mode
  const auto file = (dir / "locked.ini").string();
  std::ofstream(file, std::ios::binary) << "[S]\nk=theirs\n";
  ::chmod(file.c_str(), 0200);
  auto locked = SettingsStore::atPath(file);
  locked.set("S", "mine", "x");
  EXPECT_FALSE(locked.flush());
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(SettingsStore::atPath(file).get("S", "k"), "theirs");
}
