// A drawing file unpacked beside the data set in use is put in its place
// only whole: a move that fails on the way puts every file back, and the
// data set in use keeps its work files and tables.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "data/staged_data_set.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "fixture.h"
#include "tests/platform/file_faults.h"
#include "tools/gen/frame_gen.h"

namespace qora::data::test {
namespace {

using qora::testing::FileFaults;

std::string writeFrame(SessionFixture &fx, const char *name, int cases, int baysX) {
  gen::FrameShape shape;
  shape.cases = cases;
  shape.combinations = 1;
  shape.baysX = baysX;
  shape.numbering = gen::Numbering::Gaps;
  gen::Frame frame;
  EXPECT_TRUE(gen::buildFrame(shape, frame).ok);
  const std::string path = fx.folder.file(name);
  EXPECT_TRUE(gen::writePlt(path, frame).ok);
  return path;
}

// Every file in the work folder (not in the folders under it) with its bytes.
std::map<std::string, Bytes> workFolderFiles(const SessionFixture &fx) {
  std::map<std::string, Bytes> files;
  for (const std::string &name : fx.workNames())
    if (std::filesystem::is_regular_file(fx.work(name))) files[name] = readFile(fx.work(name));
  return files;
}

TEST(StagedDataSet, AMoveFailingAtAnyFilePutsEveryFileBack) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, writeFrame(fx, "FRAME101.PLT", 5, 3)).ok());
  const std::string next = writeFrame(fx, "NEXT.PLT", 2, 4);
  const auto inUse = workFolderFiles(fx);
  ASSERT_EQ(inUse.size(), 5u + 3 * 5);
  const int cases = fx.session.results.caseCount();
  const float moment = fx.session.results.caseMaxMoment(5);

  // Every move: the work files in use go aside, then the new ones come in.
  int moves = 0;
  {
    StagedDataSet staged(fx.session);
    ASSERT_TRUE(staged.unpack(next).ok());
    FileFaults faults;
    UnpackResult r;
    ASSERT_TRUE(staged.moveIntoWorkFolder(fx.session, r));
    for (const auto &c : faults.calls)
      moves += c.what == "rename";
  }
  // The data set in use back in place for the failing runs below.
  ASSERT_EQ(moves, int(inUse.size()) + 5 + 3 * 2);
  std::filesystem::remove_all(fx.session.workFolder);
  std::filesystem::create_directories(fx.session.workFolder);
  for (const auto &[name, bytes] : inUse)
    writeFile(fx.work(name), bytes);

  for (int failing = 1; failing <= moves; ++failing) {
    SCOPED_TRACE(failing);
    StagedDataSet staged(fx.session);
    ASSERT_TRUE(staged.unpack(next).ok());
    std::string failedOn;
    UnpackResult r;
    {
      FileFaults faults;
      int seen = 0;
      faults.failWhen([&](const FileFaults::Call &c) {
        if (c.what != "rename" || ++seen != failing) return 0;
        failedOn = c.path;
        return EIO;
      });
      EXPECT_FALSE(staged.moveIntoWorkFolder(fx.session, r));
    }
    EXPECT_EQ(r.code, UnpackCode::WriteFailed);
    const std::string name = std::filesystem::path(failedOn).filename().string();
    EXPECT_EQ(r.detail, fx.work(name) + "\r\n" + std::strerror(EIO) + "\r\nﾌｧｲﾙに書けません。");
    EXPECT_EQ(workFolderFiles(fx), inUse);
    EXPECT_EQ(fx.session.results.caseCount(), cases);
    EXPECT_EQ(fx.session.results.caseMaxMoment(5), moment);
  }

  // Unhindered, only the new data set is left, and its tables come with it.
  {
    StagedDataSet staged(fx.session);
    ASSERT_TRUE(staged.unpack(next).ok());
    UnpackResult r;
    ASSERT_TRUE(staged.moveIntoWorkFolder(fx.session, r));
    staged.takeTables(fx.session);
  }
  EXPECT_EQ(fx.session.results.caseCount(), 2);
  EXPECT_EQ(fx.workNames().size(), 5u + 3 * 2);
  EXPECT_EQ(fx.session.workFilesOnDisk.caseFiles, 2);
}

} // namespace
} // namespace qora::data::test
