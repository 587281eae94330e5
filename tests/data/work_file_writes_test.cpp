// The work files of an open are scratch: made afresh from the drawing file at
// every open and deleted at exit. They are written and every write is
// checked, but none of them is flushed to the disk. The files the user keeps
// still are, each once and its folder once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>

#include "data/ini_export.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "fixture.h"
#include "platform/settings_store.h"
#include "tests/platform/file_faults.h"
#include "tools/gen/frame_gen.h"

extern char **environ;

namespace qora::data::test {
namespace {

namespace fs = std::filesystem;
using qora::testing::FileFaults;

constexpr int Cases = 4, Modes = 3;

// A frame numbered by floor with gaps, as engineers number real ones.
const gen::Frame &gappedFrame() {
  static const gen::Frame frame = [] {
    gen::FrameShape shape;
    shape.storeys = 5;
    shape.cases = Cases;
    shape.combinations = 1;
    shape.modes = Modes;
    shape.numbering = gen::Numbering::Gaps;
    gen::Frame f;
    EXPECT_TRUE(gen::buildFrame(shape, f).ok);
    return f;
  }();
  return frame;
}

// A drawing file of the frame and the work files its unpacking writes.
struct DrawingKind {
  const char *name;
  DataKind kind;
  const char *file;
  std::vector<std::string> perCase; // prefixes of the per-case (per-mode) files
  int count;                        // cases or modes
  const char *failing;              // a work file written late in the unpacking
};
const DrawingKind drawingKinds[] = {
    {"result", DataKind::Result3D, "FRAME101.PLT", {"DISP", "STRS", "STR2"}, Cases, "STR23.WOK"},
    {"eigen", DataKind::EigenResult3D, "FRAME101.PLE", {"EIGEN"}, Modes, "EIGEN2.WOK"},
};

std::vector<std::string> workFileNames(const DrawingKind &k) {
  std::vector<std::string> names = {"BEAM.WOK", "CONTROL.WOK", "SETTEN.WOK", "TRUSS.WOK",
                                    "WALL.WOK"};
  for (const std::string &prefix : k.perCase)
    for (int i = 1; i <= k.count; ++i)
      names.push_back(caseWorkFileName(prefix, i));
  std::sort(names.begin(), names.end());
  return names;
}

std::string writeDrawingFile(SessionFixture &fx, const DrawingKind &k,
                             const gen::Frame &frame = gappedFrame()) {
  const std::string path = fx.folder.file(k.file);
  const gen::GenResult r =
      k.kind == DataKind::EigenResult3D ? gen::writePle(path, frame) : gen::writePlt(path, frame);
  EXPECT_TRUE(r.ok) << r.error;
  return path;
}

UnpackResult unpack(SessionFixture &fx, const DrawingKind &k, const std::string &path) {
  return k.kind == DataKind::EigenResult3D ? UnpackEigenDrawingFile(fx.session, path)
                                           : UnpackResultDrawingFile(fx.session, path);
}

// The sorted paths of the recorded calls of one kind.
std::vector<std::string> pathsOf(const FileFaults &faults, const std::string &what) {
  std::vector<std::string> out;
  for (const FileFaults::Call &c : faults.calls)
    if (c.what == what) out.push_back(c.path);
  std::sort(out.begin(), out.end());
  return out;
}

// Makes every write to a file whose path begins with `prefix` take half of
// what it is given (rounded down), so that the file fills up part-way and
// the last write takes nothing, as on a disk that runs full mid-file.
class ShortWrites {
public:
  explicit ShortWrites(std::string prefix) : saved_(platform::fileSystemCalls()) {
    prefix_() = std::move(prefix);
    write_() = saved_.write;
    platform::fileSystemCalls().write = &halfWrite;
  }
  ~ShortWrites() { platform::fileSystemCalls() = saved_; }
  ShortWrites(const ShortWrites &) = delete;
  ShortWrites &operator=(const ShortWrites &) = delete;

private:
  static std::string &prefix_() {
    static std::string p;
    return p;
  }
  using Write = decltype(platform::FileSystemCalls::write);
  static Write &write_() {
    static Write w = nullptr;
    return w;
  }
  static ssize_t halfWrite(int fd, const void *data, std::size_t size) {
    std::error_code ec;
    const std::string path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
    if (path.rfind(prefix_(), 0) != 0) return write_()(fd, data, size);
    return size / 2 == 0 ? 0 : write_()(fd, data, size / 2);
  }
  platform::FileSystemCalls saved_;
};

TEST(WorkFileWrites, AnOpenFlushesNoneOfItsWorkFilesToTheDisk) {
  for (const DrawingKind &k : drawingKinds) {
    SCOPED_TRACE(k.name);
    SessionFixture fx(k.kind);
    const std::string path = writeDrawingFile(fx, k);
    std::vector<std::string> expected;
    for (const std::string &name : workFileNames(k))
      expected.push_back(fx.work(name));
    // The first open writes into an empty work folder, the second over the
    // files of the first.
    for (const char *open : {"first open", "second open"}) {
      SCOPED_TRACE(open);
      FileFaults faults;
      const UnpackResult r = unpack(fx, k, path);
      ASSERT_TRUE(r.ok()) << r.detail;
      EXPECT_EQ(pathsOf(faults, "fsync"), std::vector<std::string>{});
      // Every work file is written through the calls that tests can make
      // fail, under its own name, and closed.
      EXPECT_EQ(pathsOf(faults, "open"), expected);
      EXPECT_EQ(pathsOf(faults, "close"), expected);
      EXPECT_EQ(fx.workNames(), workFileNames(k));
    }
  }
}

// What the flush probe did in a fresh process: the calls it logged ("CALL
// PATH"), sorted, and the temporary file that stood in for the kept file.
struct ProbeRun {
  std::vector<std::string> calls;
  std::string keptTemporary;
};

// Runs the flush probe (an open of `drawing` into `folder`/temp, then a
// replacement of the kept file `kept`) as a fresh process with the flush
// library preloaded; empty with a failure when the probe does not run
// through.
ProbeRun flushCallsOfFreshOpen(const DrawingKind &k, const std::string &drawing,
                               const std::string &folder, const std::string &kept) {
  const std::string log = folder + "/flush.log", out = folder + "/probe.out";
  fs::remove(log);
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (!v.starts_with("LD_PRELOAD=") && !v.starts_with("QORA_FLUSH_LOG=") &&
        !v.starts_with("ASAN_OPTIONS="))
      env.emplace_back(v);
  }
  env.push_back(std::string("LD_PRELOAD=") + QORA_FLUSH_LOG_LIBRARY);
  env.push_back("QORA_FLUSH_LOG=" + log);
  // A sanitized build wants its runtime loaded first; the library only
  // passes the calls on.
  const char *asan = std::getenv("ASAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
  std::vector<char *> envp;
  for (std::string &v : env)
    envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string program = QORA_FLUSH_PROBE, kind = k.kind == DataKind::EigenResult3D ? "ple" : "plt";
  std::string in = drawing, at = folder, keep = kept;
  char *argv[] = {program.data(), kind.data(), in.data(), at.data(), keep.data(), nullptr};
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &io, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&io);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return {};
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << program << " ended with status " << status;
    return {};
  }
  ProbeRun run;
  std::ifstream calls(log);
  for (std::string line; std::getline(calls, line);)
    run.calls.push_back(line);
  std::sort(run.calls.begin(), run.calls.end());
  std::ifstream printed(out);
  std::getline(printed, run.keptTemporary);
  return run;
}

// Seen from outside the seam, as the C library is called: a flush of a work
// file made directly, not through the calls tests can swap, shows here too.
TEST(WorkFileWrites, AnOpenInAFreshProcessMakesNoFlushCallButForTheFilesTheUserKeeps) {
  for (const DrawingKind &k : drawingKinds) {
    SCOPED_TRACE(k.name);
    SessionFixture fx(k.kind);
    const std::string drawing = writeDrawingFile(fx, k);
    const std::string folder = fs::canonical(fx.folder.path()).string() + "/app";
    fs::create_directories(folder);
    const std::string kept = folder + "/QORAWIN.INI";
    // The first open writes into an empty work folder, the second over the
    // files of the first.
    for (const char *open : {"first open", "second open"}) {
      SCOPED_TRACE(open);
      // The kept file's flushes show that the calls are seen at all.
      const ProbeRun run = flushCallsOfFreshOpen(k, drawing, folder, kept);
      EXPECT_EQ(run.calls,
                (std::vector<std::string>{"fsync " + folder, "fsync " + run.keptTemporary}));
      EXPECT_EQ(fs::path(run.keptTemporary).parent_path(), fs::path(folder));
      std::vector<std::string> written;
      for (const auto &e : fs::directory_iterator(folder + "/temp"))
        written.push_back(e.path().filename().string());
      std::sort(written.begin(), written.end());
      EXPECT_EQ(written, workFileNames(k));
    }
  }
}

TEST(WorkFileWrites, AFailingStepFailsTheOpenWithThePathAndTheCause) {
  struct Step {
    const char *name;
    const char *call; // the call made to fail; nullptr: writes run short
    int error;        // the cause told
  };
  const Step steps[] = {
      {"open", "open", EROFS},
      {"write", "write", EIO},
      {"short write", nullptr, ENOSPC},
      {"close", "close", EDQUOT},
  };
  for (const DrawingKind &k : drawingKinds) {
    for (const Step &step : steps) {
      SCOPED_TRACE(std::string(k.name) + ", " + step.name);
      SessionFixture fx(k.kind);
      const std::string path = writeDrawingFile(fx, k);
      const std::string failing = fx.work(k.failing);
      std::unique_ptr<FileFaults> faults;
      std::unique_ptr<ShortWrites> shortWrites;
      if (step.call) {
        faults = std::make_unique<FileFaults>();
        faults->failWhen([&](const FileFaults::Call &c) {
          return c.what == step.call && c.path.rfind(failing, 0) == 0 ? step.error : 0;
        });
      } else {
        shortWrites = std::make_unique<ShortWrites>(failing);
      }
      const UnpackResult r = unpack(fx, k, path);
      faults.reset();
      shortWrites.reset();
      EXPECT_EQ(r.code, UnpackCode::WriteFailed);
      EXPECT_EQ(r.detail, failing + "\r\n" + std::strerror(step.error) + "\r\nﾌｧｲﾙに書けません。");
      // Nothing part-written is left under the name, and no model can be
      // loaded from the half-written folder.
      EXPECT_FALSE(fs::exists(failing));
      EXPECT_FALSE(fs::exists(fx.work("CONTROL.WOK")));
      EXPECT_EQ(fx.session.results.caseCount(), 0);
      EXPECT_TRUE(fx.boxes.shown.empty()); // the caller tells it
    }
  }
}

// The drawing file is read as its check walks it: a read that fails part-way
// fails the open with the path and the cause before any work file is
// written, and the data set in use stays as it was.
TEST(WorkFileWrites, AReadFailingPartWayLeavesTheDataSetInUseAndSaysWhy) {
  // Large enough to be read in more than one step.
  static const gen::Frame frame = [] {
    gen::FrameShape shape = gen::shapeForTarget(3000, 9000, Cases, 1);
    shape.modes = Modes;
    shape.numbering = gen::Numbering::Gaps;
    gen::Frame f;
    EXPECT_TRUE(gen::buildFrame(shape, f).ok);
    return f;
  }();
  for (const DrawingKind &k : drawingKinds) {
    SCOPED_TRACE(k.name);
    SessionFixture fx(k.kind);
    const std::string path = writeDrawingFile(fx, k, frame);
    ASSERT_TRUE(unpack(fx, k, path).ok());
    const Bytes control = readFile(fx.work("CONTROL.WOK"));
    for (int failing : {1, 2}) {
      SCOPED_TRACE("read " + std::to_string(failing));
      // The second read comes part-way.
      ASSERT_GT(fs::file_size(path), 300000u);
      FileFaults faults;
      int reads = 0;
      faults.failWhen([&](const FileFaults::Call &c) {
        return c.what == "read" && c.path == path && ++reads == failing ? EIO : 0;
      });
      const UnpackResult r = unpack(fx, k, path);
      EXPECT_EQ(reads, failing);
      EXPECT_EQ(r.code, UnpackCode::NoFile);
      EXPECT_EQ(r.detail, path + "\r\n" + std::strerror(EIO));
      EXPECT_EQ(pathsOf(faults, "open"), std::vector<std::string>{}); // nothing written
      EXPECT_EQ(fx.workNames(), workFileNames(k));
      EXPECT_EQ(readFile(fx.work("CONTROL.WOK")), control);
      EXPECT_EQ(fx.session.results.caseCount(), k.count);
    }
  }
}

// The STR2 files, made while the case is converted, hold every beam's record
// at its element's place and zeros everywhere else, whatever the records of
// the case before held: here hundreds of beams with points (more than are
// ever held in memory at once), columns without points between them, point
// counts that fall from case to case and a case without any; forces
// converted by a factor and not converted.
TEST(WorkFileWrites, Str2FilesHoldEveryRecordInItsPlaceAndZerosElsewhere) {
  gen::FrameShape shape;
  shape.baysX = 6;
  shape.baysY = 5;
  shape.storeys = 9;
  shape.cases = 6;
  shape.combinations = 2;
  shape.beamPoints = 3;
  shape.varyPointsByCase = true; // 3, 2, 1, 0, 3, 2 points
  shape.numbering = gen::Numbering::Gaps;
  struct Units {
    int code;
    double factor, applied;
  };
  for (const Units units : {Units{9, 2.0, 2.0}, Units{6, 2.0, 1.0}}) {
    SCOPED_TRACE(units.code);
    shape.unitCode = units.code;
    shape.forceFactor = units.factor;
    gen::Frame frame;
    ASSERT_TRUE(gen::buildFrame(shape, frame).ok);
    SessionFixture fx;
    ASSERT_TRUE(gen::writePlt(fx.folder.file("FRAME101.PLT"), frame).ok);
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.folder.file("FRAME101.PLT")).ok());

    static constexpr int column[Str2Columns] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 14, 15};
    int beamsWithPoints = 0;
    for (int k = 1; k <= shape.cases; ++k) {
      SCOPED_TRACE(k);
      const gen::CaseResults results = gen::caseResults(frame, k);
      Bytes expected;
      for (int b = 1; b <= frame.counts.beams; ++b) {
        const gen::BeamResultValues v = gen::beamResultValues(frame, results, b, k);
        if (v.points == 0) continue;
        beamsWithPoints += k == 1;
        expected.resize(std::size_t(b) * Str2RecordSize, 0);
        unsigned char *row = expected.data() + std::size_t(b - 1) * Str2RecordSize;
        for (int j = 0; j < v.points; ++j, row += 4 * Str2Columns)
          for (int c = 0; c < Str2Columns; ++c)
            putF32(row + 4 * c, column[c] == 0
                                    ? v.point[j][0]
                                    : float(double(v.point[j][column[c]]) * units.applied));
      }
      EXPECT_EQ(expected.empty(), k == 4);
      const Bytes written = readFile(fx.work(str2FileName(k)));
      ASSERT_EQ(written.size(), expected.size());
      std::size_t firstDifference = 0;
      while (firstDifference < written.size() &&
             written[firstDifference] == expected[firstDifference])
        ++firstDifference;
      EXPECT_EQ(firstDifference, written.size())
          << "record " << firstDifference / Str2RecordSize + 1;
    }
    EXPECT_GT(beamsWithPoints, 600); // more than the writer holds in memory at once
  }
}

TEST(WorkFileWrites, FilesTheUserKeepsAreStillFlushedOnceAndTheirFolderOnce) {
  struct Kept {
    const char *name;
    // Writes the file and answers its path.
    std::function<std::string(SessionFixture &)> write;
  };
  const Kept kept[] = {
      {"QORAWIN.INI",
       [](SessionFixture &fx) {
         auto store = platform::SettingsStore::atPath(fx.folder.file("store.ini"));
         store.set("Data File", "3DDataFileName", fx.folder.path() + "\\FRAME101");
         fx.session.store = &store;
         EXPECT_TRUE(WriteIniFile(fx.session));
         fx.session.store = nullptr;
         return fx.folder.file("QORAWIN.INI");
       }},
      {"settings store",
       [](SessionFixture &fx) {
         const std::string path = fx.folder.file("QoraWinVer5.0.ini");
         auto store = platform::SettingsStore::atPath(path);
         store.set("Calcurate Condition", "DrawingType", "3DResult");
         EXPECT_TRUE(store.flush());
         return path;
       }},
  };
  for (const Kept &file : kept) {
    SCOPED_TRACE(file.name);
    SessionFixture fx;
    // Written while a data set is open, as at exit.
    ASSERT_TRUE(unpack(fx, drawingKinds[0], writeDrawingFile(fx, drawingKinds[0])).ok());
    FileFaults faults;
    const std::string path = file.write(fx);
    EXPECT_EQ(pathsOf(faults, "fsync"),
              (std::vector<std::string>{fx.folder.path(), platform::temporaryPathFor(path)}));
    EXPECT_TRUE(faults.putInPlaceDurably(path));
    EXPECT_TRUE(fx.boxes.shown.empty());
  }
}

} // namespace
} // namespace qora::data::test
