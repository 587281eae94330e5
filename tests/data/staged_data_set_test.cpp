// A drawing file unpacked beside the data set in use is put in its place
// only whole: a move that fails on the way puts every file back; when a move
// back fails too, nothing of the data set in use is removed and the message
// says where its files are. The staging folders are removed without
// following a link, also when a run that ended during an open left them.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/staged_data_set.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "fixture.h"
#include "tests/platform/file_faults.h"
#include "tools/gen/frame_gen.h"

namespace qora::data::test {
namespace {

namespace fs = std::filesystem;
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

// Every file in `folder` (not in the folders under it) with its bytes.
std::map<std::string, Bytes> filesIn(const std::string &folder) {
  std::map<std::string, Bytes> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto &e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = readFile(e.path().string());
  return files;
}

std::map<std::string, Bytes> workFolderFiles(const SessionFixture &fx) {
  return filesIn(fx.session.workFolder);
}

std::string setAside(const SessionFixture &fx) {
  return fx.work(std::string(SetAsideFolderName));
}
std::string staging(const SessionFixture &fx) {
  return fx.work(std::string(StagingFolderName));
}

// Puts the files `inUse` back as the only content of the work folder.
void restoreWorkFolder(SessionFixture &fx, const std::map<std::string, Bytes> &inUse) {
  fs::remove_all(fx.session.workFolder);
  fs::create_directories(fx.session.workFolder);
  for (const auto &[name, bytes] : inUse)
    writeFile(fx.work(name), bytes);
}

// A data set in use of 5 cases and the file of another one of 2 cases.
struct TwoDataSets : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, writeFrame(fx, "FRAME101.PLT", 5, 3)).ok());
    next = writeFrame(fx, "NEXT.PLT", 2, 4);
    inUse = workFolderFiles(fx);
    ASSERT_EQ(inUse.size(), 5u + 3 * 5);
  }
  // How many moves an unhindered swap makes.
  int countMoves() {
    int moves = 0;
    {
      StagedDataSet staged(fx.session);
      EXPECT_TRUE(staged.unpack(next).ok());
      FileFaults faults;
      UnpackResult r;
      EXPECT_EQ(staged.moveIntoWorkFolder(fx.session, r), SwapOutcome::Moved);
      for (const auto &c : faults.calls)
        moves += c.what == "rename";
    }
    restoreWorkFolder(fx, inUse);
    return moves;
  }

  SessionFixture fx;
  std::string next;
  std::map<std::string, Bytes> inUse;
};

TEST_F(TwoDataSets, AMoveFailingAtAnyFilePutsEveryFileBack) {
  const int cases = fx.session.results.caseCount();
  const float moment = fx.session.results.caseMaxMoment(5);
  // Every move: the work files in use go aside, then the new ones come in.
  const int moves = countMoves();
  ASSERT_EQ(moves, int(inUse.size()) + 5 + 3 * 2);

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
      EXPECT_EQ(staged.moveIntoWorkFolder(fx.session, r), SwapOutcome::PutBack);
    }
    EXPECT_EQ(r.code, UnpackCode::WriteFailed);
    const std::string name = fs::path(failedOn).filename().string();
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
    ASSERT_TRUE(staged.loadModel(next, r)) << r.detail;
    ASSERT_EQ(staged.moveIntoWorkFolder(fx.session, r), SwapOutcome::Moved);
    staged.takeTables(fx.session);
  }
  EXPECT_EQ(fx.session.results.caseCount(), 2);
  EXPECT_EQ(fx.session.model.ResultCaseCount, 2);
  EXPECT_EQ(fx.workNames().size(), 5u + 3 * 2);
  EXPECT_EQ(fx.session.workFilesOnDisk.caseFiles, 2);
  EXPECT_FALSE(fs::exists(staging(fx)));
  EXPECT_FALSE(fs::exists(setAside(fx)));
}

// Each move failing, and then the first or the last of its moves back
// failing as on a file system gone read-only.
TEST_F(TwoDataSets, AFailedMoveBackStopsAndRemovesNothingOfTheDataSetInUse) {
  const int moves = countMoves();
  enum class Back { First, Last };
  for (Back back : {Back::First, Back::Last}) {
    for (int failing = 2; failing <= moves; ++failing) {
      SCOPED_TRACE(::testing::Message() << (back == Back::First ? "first" : "last")
                                        << " move back failing after move " << failing);
      restoreWorkFolder(fx, inUse);
      UnpackResult r;
      SwapOutcome outcome;
      std::string backFrom; // the file whose move back failed
      {
        StagedDataSet staged(fx.session);
        ASSERT_TRUE(staged.unpack(next).ok());
        FileFaults faults;
        int seen = 0;
        faults.failWhen([&](const FileFaults::Call &c) {
          if (c.what != "rename") return 0;
          ++seen;
          if (seen == failing) return EIO;
          // Moves back: failing - 1 of them, after the failed move.
          const int firstBack = failing + 1, lastBack = failing + failing - 1;
          if (seen == (back == Back::First ? firstBack : lastBack)) {
            backFrom = c.path;
            return EROFS;
          }
          return 0;
        });
        outcome = staged.moveIntoWorkFolder(fx.session, r);
        // The moves stop at the failed move back.
        if (back == Back::First) {
          EXPECT_EQ(seen, failing + 1);
        }
      }
      ASSERT_EQ(outcome, SwapOutcome::NotPutBack);
      ASSERT_FALSE(backFrom.empty());

      // Every file of the data set in use is whole, in the work folder or
      // set aside; what was set aside is still there after the staged data
      // set has gone.
      const auto inWork = workFolderFiles(fx);
      const auto aside = filesIn(setAside(fx));
      for (const auto &[name, bytes] : inUse) {
        const bool there = (inWork.count(name) && inWork.at(name) == bytes) ||
                           (aside.count(name) && aside.at(name) == bytes);
        EXPECT_TRUE(there) << name;
      }
      EXPECT_FALSE(fs::exists(staging(fx)));

      // The message: the failed move, the failed move back with its cause,
      // and where the files set aside are, each by name.
      EXPECT_EQ(r.code, UnpackCode::WriteFailed);
      const std::string &text = r.detail;
      EXPECT_NE(text.find("\r\n" + std::string(std::strerror(EIO)) + "\r\nﾌｧｲﾙに書けません。"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(std::string(TextNotPutBack)), std::string::npos) << text;
      EXPECT_NE(text.find(backFrom + "\r\n" + std::strerror(EROFS) + "\r\n" +
                          std::string(TextCannotMoveBack)),
                std::string::npos)
          << text;
      std::size_t listed = 0;
      for (const auto &[name, bytes] : aside)
        if (inUse.count(name) && inUse.at(name) == bytes) {
          ++listed;
          EXPECT_NE(text.find("\r\n" + name), std::string::npos) << name << "\n" << text;
        }
      if (listed > 0) {
        EXPECT_NE(text.find(std::string(TextSetAsideFiles) + setAside(fx) +
                            std::string(TextSetAsideFilesEnd)),
                  std::string::npos)
            << text;
      }
    }
  }
}

TEST_F(TwoDataSets, AModelTheLoaderRefusesIsToldWithTheFile) {
  // A beam numbered 0 unpacks, but the model cannot hold it.
  gen::FrameShape shape;
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(shape, frame).ok);
  frame.beams[0].number = 0;
  const std::string path = fx.folder.file("BEAM0.PLT");
  ASSERT_TRUE(gen::writePlt(path, frame).ok);
  StagedDataSet staged(fx.session);
  ASSERT_TRUE(staged.unpack(path).ok());
  UnpackResult r;
  EXPECT_FALSE(staged.loadModel(path, r));
  EXPECT_EQ(r.cause, path + "\r\n骨組み材データが誤っています。　データ番号＝ 1");
  EXPECT_EQ(workFolderFiles(fx), inUse);
}

// What an open that was killed while it moved files leaves, made by a child
// killed at the eighth move; the next start-up removes it.
TEST_F(TwoDataSets, FoldersOfAKilledOpenAreRemovedAtTheNextStart) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StagedDataSet staged(fx.session);
    if (!staged.unpack(next).ok()) ::_exit(1);
    FileFaults faults;
    int seen = 0;
    faults.failWhen([&](const FileFaults::Call &c) {
      if (c.what == "rename" && ++seen == 8) ::raise(SIGKILL);
      return 0;
    });
    UnpackResult r;
    staged.moveIntoWorkFolder(fx.session, r);
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  ASSERT_EQ(filesIn(setAside(fx)).size(), 7u);
  ASSERT_FALSE(filesIn(staging(fx)).empty());

  EXPECT_TRUE(RemoveStagingFolders(fx.session));
  EXPECT_FALSE(fs::exists(staging(fx)));
  EXPECT_FALSE(fs::exists(setAside(fx)));
  EXPECT_TRUE(fx.boxes.shown.empty());
}

// A link, a plain file or a folder of links under either name: the names go,
// what they point to stays, at start-up and in an open.
TEST(StagingFolders, LinksAndFilesOfTheirNamesAreRemovedNeverFollowed) {
  struct Case {
    const char *name;
    std::function<void(const std::string &path, const std::string &elsewhere)> make;
  };
  const Case cases[] = {
      {"a link to another folder",
       [](const std::string &p, const std::string &e) { fs::create_directory_symlink(e, p); }},
      {"a link to a file",
       [](const std::string &p, const std::string &e) { fs::create_symlink(e + "/A.WOK", p); }},
      {"a plain file",
       [](const std::string &p, const std::string &) {
         writeFile(p, {1, 2});
       }},
      {"a folder of links",
       [](const std::string &p, const std::string &e) {
         fs::create_directories(p + "/deeper");
         fs::create_directory_symlink(e, p + "/LINKED");
         fs::create_symlink(e + "/A.WOK", p + "/A.WOK");
         fs::create_directory_symlink(e, p + "/deeper/LINKED");
       }},
      {"a FIFO",
       [](const std::string &p, const std::string &) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const bool inAnOpen : {false, true})
    for (const Case &c : cases)
      for (std::string_view name : {StagingFolderName, SetAsideFolderName}) {
        SCOPED_TRACE(::testing::Message()
                     << c.name << " as " << name << (inAnOpen ? " in an open" : " at start-up"));
        SessionFixture fx;
        ASSERT_TRUE(UnpackResultDrawingFile(fx.session, writeFrame(fx, "FRAME101.PLT", 2, 3)).ok());
        const auto inUse = workFolderFiles(fx);
        const std::string elsewhere = fx.folder.file("elsewhere");
        fs::create_directories(elsewhere + "/inner");
        writeFile(elsewhere + "/A.WOK", {1, 2, 3});
        writeFile(elsewhere + "/inner/B.WOK", {4, 5});
        const std::string path = fx.work(std::string(name));
        c.make(path, elsewhere);

        if (inAnOpen) {
          StagedDataSet staged(fx.session);
          const std::string next = writeFrame(fx, "NEXT.PLT", 3, 2);
          ASSERT_TRUE(staged.unpack(next).ok());
          EXPECT_TRUE(fs::is_directory(fs::symlink_status(path)));
          UnpackResult r;
          ASSERT_TRUE(staged.loadModel(next, r));
          ASSERT_EQ(staged.moveIntoWorkFolder(fx.session, r), SwapOutcome::Moved);
        } else {
          EXPECT_TRUE(RemoveStagingFolders(fx.session));
          EXPECT_EQ(workFolderFiles(fx), inUse);
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_EQ(readFile(elsewhere + "/A.WOK"), (Bytes{1, 2, 3}));
        EXPECT_EQ(readFile(elsewhere + "/inner/B.WOK"), (Bytes{4, 5}));
        EXPECT_TRUE(fx.boxes.shown.empty());
      }
}

} // namespace
} // namespace qora::data::test
