#include <gtest/gtest.h>

#include "data/file_names.h"
#include "test_support.h"

using namespace qora::data;

namespace {
struct SplitCase {
  const char *value, *folder, *name;
};
} // namespace

TEST(SplitFolderAndName, SplitsAtTheLastSeparator) {
  const SplitCase cases[] = {
      {"C:\\DATA\\FRAME1", "C:\\DATA", "FRAME1"},
      {"C:\\DATA\\", "C:\\DATA", ""},
      {"\\", "", ""},
      {"\\FRAME1", "", "FRAME1"},
      {"/home/u/data/FRAME1", "/home/u/data", "FRAME1"},
      {"/home/u\\mixed/F", "/home/u\\mixed", "F"},
      {"/opt/qora\\", "/opt/qora", ""},
      {"C:\\A.B\\FRAME.OLD", "C:\\A.B", "FRAME.OLD"},
      // No separator at all: no folder, the whole value is the name.
      {"FRAME1", "", "FRAME1"},
      {" FRAME 1 ", "", " FRAME 1 "},
  };
  for (const auto &c : cases) {
    auto r = SplitFolderAndName(c.value, "/prog");
    EXPECT_EQ(r.folder, c.folder) << c.value;
    EXPECT_EQ(r.name, c.name) << c.value;
  }
}

TEST(SplitFolderAndName, EmptyValueGivesTheProgramFolder) {
  auto r = SplitFolderAndName("", "/opt/qora");
  EXPECT_EQ(r.folder, "/opt/qora");
  EXPECT_EQ(r.name, "");
}

TEST(SplitFolderAndName, LongValuesAreNotCut) {
  std::string folder = "/" + std::string(300, 'f');
  std::string name(300, 'n');
  auto r = SplitFolderAndName(folder + "\\" + name, "/p");
  EXPECT_EQ(r.folder, folder);
  EXPECT_EQ(r.name, name);
}

TEST(JoinDataFileValue, TrimsBlanksAndJoinsWithOneBackslash) {
  EXPECT_EQ(JoinDataFileValue("C:\\DATA", "FRAME1"), "C:\\DATA\\FRAME1");
  EXPECT_EQ(JoinDataFileValue("  /data  ", "  F1 "), "/data\\F1");
  EXPECT_EQ(JoinDataFileValue("", ""), "\\");
}

TEST(SplitChosenPath, BaseNameEndsAtTheLastDotOfTheFileName) {
  const SplitCase cases[] = {
      {"D:\\job\\frame.plt", "D:\\job", "frame"},
      {"/job/frame.plt", "/job", "frame"},
      {"/job/frame.old.plt", "/job", "frame.old"},
      {"/job/FRAME.PLT", "/job", "FRAME"},
      {"/job.d/frame", "/job.d", "frame"}, // dot in the folder only
      {"/job/ frame .plt", "/job", "frame"},
      {"frame.plt", "", "frame"},
      {"/frame.plt", "", "frame"},
  };
  for (const auto &c : cases) {
    auto r = SplitChosenPath(c.value);
    EXPECT_EQ(r.folder, c.folder) << c.value;
    EXPECT_EQ(r.name, c.name) << c.value;
  }
}

TEST(SplitChosenPath, LongNamesAreNotCut) {
  std::string folder = "/" + std::string(300, 'd');
  std::string name(300, 'n');
  auto r = SplitChosenPath(folder + "/" + name + ".plt");
  EXPECT_EQ(r.folder, folder);
  EXPECT_EQ(r.name, name);
}

TEST(StripTrailingBackslash, RemovesOneTrailingSeparator) {
  EXPECT_EQ(StripTrailingBackslash("D:\\job\\"), "D:\\job");
  EXPECT_EQ(StripTrailingBackslash("D:\\job\\\\"), "D:\\job\\");
  EXPECT_EQ(StripTrailingBackslash("/opt/qora/"), "/opt/qora");
  EXPECT_EQ(StripTrailingBackslash("/opt/qora"), "/opt/qora");
  EXPECT_EQ(StripTrailingBackslash(""), "");
}

TEST(DataFilePath, FindsTheExtensionWhateverItsCase) {
  qora::testing::TempFolder dir;
  qora::testing::writeFile(dir.str("frame.plt"), "x");
  qora::testing::writeFile(dir.str("other.Ple"), "x");
  EXPECT_EQ(DataFilePath(dir.str(), "frame", "PLT"), dir.str("frame.plt"));
  EXPECT_EQ(DataFilePath(dir.str(), "other", "ple"), dir.str("other.Ple"));
  // Nothing there: the path as asked for.
  EXPECT_EQ(DataFilePath(dir.str(), "missing", "PLT"), dir.str("missing.PLT"));
  // The base name itself is matched exactly.
  EXPECT_EQ(DataFilePath(dir.str(), "FRAME", "plt"), dir.str("FRAME.plt"));
  EXPECT_EQ(DataFilePath(dir.str() + "/nowhere", "frame", "plt"), dir.str() + "/nowhere/frame.plt");
}
