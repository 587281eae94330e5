// Replacing a file through a temporary file: every step before the rename
// that fails keeps the old file byte for byte, leaves no temporary file
// behind and tells the platform's own reason (after the rename, the new file
// stands and the caller learns that it does); a replacement that succeeds is
// on the disk before it takes the file's name.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/durable_file.h"
#include "tests/platform/file_faults.h"

namespace fs = std::filesystem;
using qora::testing::FileFaults;

namespace {

fs::path scratch() {
  auto d =
      fs::temp_directory_path() / ("qora-durable-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string contents(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> names(const fs::path &dir) {
  std::vector<std::string> out;
  for (const auto &e : fs::directory_iterator(dir))
    out.push_back(e.path().filename().string());
  return out;
}

} // namespace

TEST(DurableFile, EveryFailingStepKeepsTheOldFileAndTellsItsCause) {
  struct Case {
    const char *step;
    bool onFolder; // the step acts on the folder, after the rename
    int error;
  };
  const Case cases[] = {
      {"open", false, EACCES},  {"write", false, ENOSPC}, {"fsync", false, EIO},
      {"close", false, EDQUOT}, {"rename", false, EXDEV}, {"open", true, ENOENT},
      {"fsync", true, EIO},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.step) + (c.onFolder ? " (folder)" : "") + " " +
                 std::strerror(c.error));
    const fs::path dir = scratch();
    const std::string path = (dir / "QORAWIN.INI").string();
    const std::string old = "[Data File]\r\n3DDataFileName = /data\\FRAME101\r\n";
    std::ofstream(path, std::ios::binary) << old;

    FileFaults faults;
    faults.failWhen([&](const FileFaults::Call &call) {
      const bool folder = call.path == dir.string();
      return call.what == c.step && folder == c.onFolder ? c.error : 0;
    });
    std::string error;
    bool inPlace = !c.onFolder;
    const bool replaced =
        qora::platform::replaceFile(path, std::string(70000, 'n'), error, &inPlace);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(error, std::strerror(c.error));
    // After the rename the new file is whole and has the name, and the
    // caller is told so.
    EXPECT_EQ(inPlace, c.onFolder);
    EXPECT_EQ(contents(path), c.onFolder ? std::string(70000, 'n') : old);
    EXPECT_EQ(names(dir), std::vector<std::string>{"QORAWIN.INI"});
  }
}

TEST(DurableFile, TheNewFileIsOnTheDiskBeforeItTakesTheName) {
  const fs::path dir = scratch();
  const std::string path = (dir / "FRAME101.EN2").string();
  std::ofstream(path, std::ios::binary) << "old";
  FileFaults faults;
  std::string error;
  ASSERT_TRUE(qora::platform::replaceFile(path, "new contents", error)) << error;
  EXPECT_EQ(contents(path), "new contents");
  EXPECT_TRUE(faults.putInPlaceDurably(path));
  EXPECT_EQ(names(dir), std::vector<std::string>{"FRAME101.EN2"});
}
