#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "platform/settings_store.h"

using qora::platform::SettingsStore;
namespace fs = std::filesystem;

namespace {
fs::path tempDir() {
  auto d = fs::temp_directory_path() / ("qora-store-" + std::to_string(::getpid()) + "-" +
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
