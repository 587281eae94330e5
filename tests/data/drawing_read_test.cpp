// How a drawing file is read: only a regular file, without waiting on it;
// through memory of a bounded size, so that a file longer than that memory
// is read twice, the second time checked again; and a failure told with the
// file and its cause under the open's fixed text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "data/file_ops.h"
#include "data/unpack_eigen.h"
#include "data/unpack_io.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "tests/platform/file_faults.h"
#include "tools/gen/frame_gen.h"

namespace qora::data::test {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view TextNotRegularFile = "通常のﾌｧｲﾙではありません（FIFO、デバイスなど）。";
constexpr std::string_view ReasonChanged = "読み込み中にファイルが変更されました。";
struct WindowedFile {
  static constexpr std::size_t DefaultWindow = std::size_t(4) << 20;
};
using qora::testing::FileFaults;

const std::string CannotOpen = "指定されたファイルをオープンできません";

// Every work file and its bytes.
std::map<std::string, Bytes> workFolderContents(const SessionFixture &fx) {
  std::map<std::string, Bytes> out;
  for (const std::string &name : fx.workNames())
    out[name] = readFile(fx.work(name));
  return out;
}

TEST(DrawingFileRead, ANameThatIsNotARegularFileIsRefusedAtOnce) {
  struct Case {
    const char *name;
    bool fifo;        // else `path` names what is there
    bool withWriter;  // a FIFO that another program holds open for writing
    std::string path; // empty: the fixture's folder
    std::string text;
  };
  const std::string notRegular(TextNotRegularFile);
  const Case cases[] = {
      {"a folder", false, false, "", "Is a directory"},
      {"a FIFO nobody writes", true, false, "", notRegular},
      {"a FIFO held open by a writer", true, true, "", notRegular},
      {"a device", false, false, "/dev/null", notRegular},
  };
  for (const Case &c : cases)
    for (DataKind kind : {DataKind::Result3D, DataKind::EigenResult3D}) {
      SCOPED_TRACE(c.name);
      SessionFixture fx(kind);
      std::string path = c.path.empty() ? fx.folder.path() : c.path;
      int writer = -1;
      if (c.fifo) {
        path = fx.folder.file("FRAME101.PLT");
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
        // Read and write: opening a FIFO so never waits.
        if (c.withWriter) writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
      }
      const UnpackResult r = kind == DataKind::Result3D ? UnpackResultDrawingFile(fx.session, path)
                                                        : UnpackEigenDrawingFile(fx.session, path);
      const UnpackResult checked = kind == DataKind::Result3D ? CheckResultDrawingFile(path, kind)
                                                              : CheckEigenDrawingFile(path);
      if (writer >= 0) ::close(writer);
      EXPECT_EQ(r.code, UnpackCode::NoFile);
      EXPECT_EQ(unpackFailureMessage(r), CannotOpen + "\r\n" + path + "\r\n" + c.text);
      EXPECT_EQ(checked.detail, r.detail);
      EXPECT_TRUE(fx.workNames().empty());
    }
}

// The length asked of a name that is no regular file, as the open asks it
// of the chosen file: the path and why, at once, and no length.
TEST(DrawingFileRead, TheLengthOfANameThatIsNotARegularFileIsRefusedWithItsPath) {
  const std::string notRegular(TextNotRegularFile);
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a device");
    SessionFixture fx;
    std::string path = "/dev/null";
    if (fifo) {
      path = fx.folder.file("FRAME101.PLT");
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    }
    EXPECT_EQ(GetFileLength(fx.session, path), 0);
    ASSERT_EQ(fx.boxes.shown.size(), 1u);
    EXPECT_EQ(fx.boxes.shown[0].text, path + "\r\n" + notRegular + "\r\nﾌｧｲﾙの大きさが不明です。");
  }
}

// Bad counts, a file cut short and a failed read are told under the fixed
// text with the file and the cause, as a bad node is.
TEST(DrawingFileRead, TheOpenMessageTellsTheFileAndTheCause) {
  struct Case {
    const char *name;
    std::function<void(Bytes &)> spoil;
    int failingRead; // the read of the drawing file that fails with EIO; 0: none
    UnpackCode code;
    std::string cause;
  };
  auto count = [](int field, std::int32_t value) {
    return [=](Bytes &b) { putI32(b.data() + ControlOffset + 1 + 4 * (field - 1), value); };
  };
  const Case cases[] = {
      {"too many nodes", count(2, 100000), 0, UnpackCode::Damaged,
       "* 節点数が制限範囲にありません"},
      {"no nodes", count(2, 0), 0, UnpackCode::Damaged, "節点データがありません。"},
      {"too many members", count(3, 18000), 0, UnpackCode::Damaged,
       "* 部材数が制限範囲にありません"},
      {"combinations above the cases", count(8, 5), 0, UnpackCode::Damaged,
       "* 荷重ケース数が制限範囲にありません"},
      {"cut short", [](Bytes &b) { b.resize(b.size() - 7); }, 0, UnpackCode::Damaged,
       "ファイルが途中で終わっています。"},
      {"cut short in the control record", [](Bytes &b) { b.resize(60); }, 0, UnpackCode::Damaged,
       "ファイルが途中で終わっています。"},
      {"a read that fails", [](Bytes &) {}, 1, UnpackCode::NoFile, std::strerror(EIO)},
      // One node more than the file's node records, in a file long enough
      // for the count: the fifth node is read from the first beam record.
      // No number read from it is told.
      {"a node count above the node records",
       [&](Bytes &b) {
         count(2, 5)(b);
         b.resize(b.size() + NodeRecordSize + 3 * DispRecordSize);
       },
       0, UnpackCode::Damaged, "節点データが節点数と合いません。"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    Bytes plt = buildPlt(sampleFrame(3));
    c.spoil(plt);
    const std::string path = fx.drawingFile(plt, "FRAME101.PLT");
    FileFaults faults;
    int reads = 0;
    faults.failWhen([&](const FileFaults::Call &call) {
      return call.what == "read" && call.path == path && ++reads == c.failingRead ? EIO : 0;
    });
    const UnpackResult r = UnpackResultDrawingFile(fx.session, path);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(unpackFailureMessage(r), CannotOpen + "\r\n" + path + "\r\n" + c.cause);
    EXPECT_TRUE(fx.workNames().empty());
  }
}

// A frame whose drawing file is several times the memory it is read
// through, numbered with gaps.
const gen::Frame &largeFrame() {
  static const gen::Frame frame = [] {
    gen::FrameShape shape;
    shape.baysX = 6;
    shape.baysY = 4;
    shape.storeys = 9;
    shape.cases = 25;
    shape.combinations = 3;
    shape.beamPoints = 7;
    shape.columnPoints = 3;
    shape.numbering = gen::Numbering::Gaps;
    gen::Frame f;
    EXPECT_TRUE(gen::buildFrame(shape, f).ok);
    return f;
  }();
  return frame;
}

// Where the results of the first case begin.
std::uint64_t firstCaseOffset(const std::string &path) {
  const Bytes head = [&] {
    std::ifstream in(path, std::ios::binary);
    Bytes b(AfterControlOffset);
    in.read(reinterpret_cast<char *>(b.data()), std::streamsize(b.size()));
    return b;
  }();
  const ControlRecord c = decodeControlRecord(head.data() + ControlOffset);
  return AfterControlOffset + std::uint64_t(c.L6) * SectionRecordSize +
         std::uint64_t(c.L2) * NodeRecordSize + std::uint64_t(c.L3) * BeamRecordSize +
         std::uint64_t(c.L4) * TrussRecordSize + std::uint64_t(c.L5) * WallRecordSize;
}

void overwrite(const std::string &path, std::uint64_t at, const Bytes &bytes) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(std::streamoff(at));
  f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

const Bytes NotANumber = {0x00, 0x00, 0xc0, 0x7f};

// The read position of the one descriptor open on `path`.
std::uint64_t readPosition(const std::string &path) {
  for (const auto &e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(e.path(), ec) != path) continue;
    const off_t at = ::lseek(std::stoi(e.path().filename().string()), 0, SEEK_CUR);
    if (at >= 0) return std::uint64_t(at);
  }
  return 0;
}

// Calls `change` once, before the first read of `path` that goes back
// towards its start: the second pass has begun.
class AtSecondPass {
public:
  AtSecondPass(const std::string &path, std::function<void()> change) {
    faults_.failWhen([this, path, change](const FileFaults::Call &c) {
      if (c.what != "read" || c.path != path) return 0;
      const std::uint64_t at = readPosition(path);
      if (at < furthest_ && !done_) {
        done_ = true;
        change();
      }
      furthest_ = std::max(furthest_, at);
      return 0;
    });
  }
  bool happened() const { return done_; }

private:
  FileFaults faults_;
  std::uint64_t furthest_ = 0;
  bool done_ = false;
};

// A file longer than the read memory that another program writes in place
// after the check has read past it: refused before anything is written, the
// data set in use whole.
TEST(DrawingFileRead, AFileChangedAfterItsCheckIsRefusedAndTheDataSetInUseStays) {
  SessionFixture fx;
  const std::string inUse = fx.folder.file("SMALL.PLT");
  {
    gen::FrameShape small;
    small.numbering = gen::Numbering::Gaps;
    gen::Frame f;
    ASSERT_TRUE(gen::buildFrame(small, f).ok);
    ASSERT_TRUE(gen::writePlt(inUse, f).ok);
  }
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, inUse).ok());
  const auto before = workFolderContents(fx);
  const auto sections = fx.session.model.SectionTable.size();
  const auto maxima = fx.session.results.CaseMaxMoment;

  const std::string path = fx.folder.file("FRAME101.PLT");
  ASSERT_TRUE(gen::writePlt(path, largeFrame()).ok);
  const std::uint64_t length = fs::file_size(path);
  ASSERT_GT(length, 2 * WindowedFile::DefaultWindow);
  // Times of an earlier day: the change below is a change to the file
  // system however soon it comes.
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  const std::uint64_t firstCase = firstCaseOffset(path);

  FileFaults faults;
  bool changed = false;
  faults.failWhen([&](const FileFaults::Call &c) {
    // Past the middle of the first pass, a value of the first case, checked
    // long since, is no number any more.
    if (c.what == "read" && c.path == path && !changed && readPosition(path) > length / 2) {
      changed = true;
      overwrite(path, firstCase + 1, NotANumber);
    }
    return 0;
  });
  const UnpackResult r = UnpackResultDrawingFile(fx.session, path);
  ASSERT_TRUE(changed);
  EXPECT_EQ(r.code, UnpackCode::Damaged);
  EXPECT_EQ(unpackFailureMessage(r),
            CannotOpen + "\r\n" + path + "\r\n" + std::string(ReasonChanged));
  EXPECT_EQ(workFolderContents(fx), before);
  EXPECT_EQ(fx.session.model.SectionTable.size(), sections);
  EXPECT_EQ(fx.session.results.CaseMaxMoment, maxima);
}

// A change while the second pass reads is caught by its own checks.
TEST(DrawingFileRead, AChangeWhileTheConversionReadsIsCaught) {
  struct Case {
    const char *name;
    std::function<void(const std::string &path)> change;
    std::string cause;
  };
  const Case cases[] = {
      {"a value of the last case",
       [](const std::string &path) {
         overwrite(path, fs::file_size(path) - WallResultRecordSize + 1, NotANumber);
       },
       std::string(ReasonBadValue)},
      {"cut short",
       [](const std::string &path) { fs::resize_file(path, fs::file_size(path) - 1001); },
       std::string(ReasonTruncated)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    const std::string path = fx.folder.file("FRAME101.PLT");
    ASSERT_TRUE(gen::writePlt(path, largeFrame()).ok);
    ASSERT_GT(fs::file_size(path), 2 * WindowedFile::DefaultWindow);
    AtSecondPass second(path, [&] { c.change(path); });
    const UnpackResult r = UnpackResultDrawingFile(fx.session, path);
    EXPECT_TRUE(second.happened());
    EXPECT_EQ(r.code, UnpackCode::Damaged);
    EXPECT_EQ(unpackFailureMessage(r), CannotOpen + "\r\n" + path + "\r\n" + c.cause);
    // What was written of it is no data set: nothing reads it as one.
    EXPECT_FALSE(fs::exists(fx.work("CONTROL.WOK")));
    EXPECT_FALSE(fx.session.results.hasCase(1));
  }
}

} // namespace
} // namespace qora::data::test
