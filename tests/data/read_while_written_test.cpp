// A drawing file that another program writes, or that reads other bytes,
// while it is unpacked: whatever the moment, the unpacking fails with the
// file and what happened, and no data set is taken from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "data/unpack_eigen.h"
#include "data/unpack_io.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "tests/platform/file_faults.h"
#include "tools/gen/frame_gen.h"

namespace qora::data::test {
namespace {

namespace fs = std::filesystem;
using qora::testing::FileFaults;

const std::string CannotOpen = "指定されたファイルをオープンできません";
constexpr std::size_t ReadWindow = std::size_t(4) << 20; // the unpackers' read memory
const std::string Changed = "読み込み中にファイルが変更されました。";

struct Drawing {
  const char *name;
  bool eigen;
  bool windowed; // longer than the read memory, so that the second pass reads it again
};

// The generated frames of the drawings below: a file held whole still comes
// in several reads; one longer than the read memory, in many.
const gen::Frame &frameFor(const Drawing &d) {
  static std::map<std::string, gen::Frame> frames;
  auto [it, fresh] = frames.try_emplace(d.name);
  if (fresh) {
    gen::FrameShape shape;
    shape.numbering = gen::Numbering::Gaps;
    if (d.windowed) {
      shape.baysX = 6;
      shape.baysY = 4;
      shape.storeys = 9;
      shape.cases = 25;
      shape.combinations = 3;
      shape.beamPoints = 7;
      shape.columnPoints = 3;
      shape.modes = 1500;
    } else {
      shape.baysX = 4;
      shape.storeys = 6;
      shape.cases = 12;
      shape.beamPoints = 5;
      shape.modes = 300;
    }
    EXPECT_TRUE(gen::buildFrame(shape, it->second).ok);
  }
  return it->second;
}

// Writes the drawing with the times of an earlier day: a rewrite is a
// change to the file system however soon it comes.
std::string writeDrawing(const SessionFixture &fx, const Drawing &d) {
  const std::string path = fx.folder.file(d.eigen ? "FRAME.PLE" : "FRAME.PLT");
  const gen::Frame &f = frameFor(d);
  EXPECT_TRUE((d.eigen ? gen::writePle(path, f) : gen::writePlt(path, f)).ok);
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  const std::uint64_t length = fs::file_size(path);
  if (d.windowed)
    EXPECT_GT(length, ReadWindow + ReadWindow / 2);
  else
    EXPECT_LT(length, ReadWindow);
  return path;
}

UnpackResult unpack(SessionFixture &fx, const Drawing &d, const std::string &path) {
  return d.eigen ? UnpackEigenDrawingFile(fx.session, path)
                 : UnpackResultDrawingFile(fx.session, path);
}

// The file's position of a descriptor.
std::uint64_t positionOf(int fd) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  return at < 0 ? 0 : std::uint64_t(at);
}

std::string pathOf(int fd) {
  std::error_code ec;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// The reads of a drawing file in one unpacking: how many, and which of them
// is the first that goes back towards the start (the second pass begins).
struct ReadCount {
  int reads = 0, secondPass = 0;
};
ReadCount countReads(const Drawing &d) {
  SessionFixture fx(d.eigen ? DataKind::EigenResult3D : DataKind::Result3D);
  const std::string path = writeDrawing(fx, d);
  FileFaults faults;
  ReadCount n;
  std::uint64_t furthest = 0;
  faults.failWhen([&](const FileFaults::Call &c) {
    if (c.what != "read" || c.path != path) return 0;
    ++n.reads;
    int fd = -1;
    for (const auto &e : fs::directory_iterator("/proc/self/fd"))
      if (std::error_code ec; fs::read_symlink(e.path(), ec) == path)
        fd = std::stoi(e.path().filename().string());
    const std::uint64_t at = fd >= 0 ? positionOf(fd) : 0;
    if (at < furthest && n.secondPass == 0) n.secondPass = n.reads;
    furthest = std::max(furthest, at);
    return 0;
  });
  EXPECT_TRUE(unpack(fx, d, path).ok());
  return n;
}

// The file written again in place, as long as before, with the first node
// one metre further along x: a sound file, of other geometry.
void rewriteInPlace(const std::string &path, bool eigen) {
  Bytes b = readFile(path);
  const ControlRecord c = decodeControlRecord(b.data() + ControlOffset);
  const std::size_t node = AfterControlOffset + (eigen ? 0 : std::size_t(c.L6) * SectionRecordSize);
  putF32(b.data() + node + 5, getF32(b.data() + node + 5) + 1.0f);
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, b.data(), b.size(), 0), ssize_t(b.size()));
  ::close(fd);
}

const Drawing Drawings[] = {
    {"a .PLT held whole", false, false},
    {"a .PLT longer than the read memory", false, true},
    {"a .PLE held whole", true, false},
    {"a .PLE longer than the read memory", true, true},
};

// Rewritten in place while it is read (for a file held whole, while it is
// read in; for a longer one, in the middle of the second pass) or after its
// last read, as the last case's work file is closed: refused as changed,
// and nothing of it is taken.
TEST(DrawingReadWhileWritten, ARewriteInPlaceIsRefusedAsAChange) {
  for (const Drawing &d : Drawings) {
    const ReadCount n = countReads(d);
    ASSERT_GT(n.reads, 2) << d.name;
    // A file held whole is read in the first pass; after each pass only its
    // control records are read again, to compare them.
    if (!d.windowed) {
      EXPECT_EQ(n.reads, n.secondPass + 1) << d.name;
    }
    const int middle = d.windowed ? (n.secondPass + n.reads) / 2 : n.secondPass / 2;
    for (const bool atEnd : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (atEnd ? ", after the last read" : ", mid-read"));
      SessionFixture fx(d.eigen ? DataKind::EigenResult3D : DataKind::Result3D);
      const std::string path = writeDrawing(fx, d);
      const gen::FrameShape &shape = frameFor(d).shape;
      const int cases = d.eigen ? shape.modes : shape.cases;
      const std::string last = (d.eigen ? "EIGEN" : "STRS") + std::to_string(cases) + ".WOK";
      FileFaults faults;
      int reads = 0;
      bool rewritten = false;
      faults.failWhen([&](const FileFaults::Call &c) {
        const bool now = atEnd ? c.what == "close" && c.path == fx.work(last)
                               : c.what == "read" && c.path == path && ++reads == middle;
        if (now && !rewritten) {
          rewritten = true;
          rewriteInPlace(path, d.eigen);
        }
        return 0;
      });
      const UnpackResult r = unpack(fx, d, path);
      ASSERT_TRUE(rewritten);
      EXPECT_EQ(r.code, UnpackCode::Damaged);
      EXPECT_EQ(unpackFailureMessage(r), CannotOpen + "\r\n" + path + "\r\n" + Changed);
      // Nothing taken: no case of it is offered and no model to load.
      EXPECT_FALSE(fx.session.results.hasCase(1));
      EXPECT_FALSE(fs::exists(fx.work("CONTROL.WOK")));
    }
  }
}

// A read that fails, wherever it comes, is told with the platform's text:
// the first read, the first of the second pass (which compares the control
// records) and one in the middle of the second pass.
TEST(DrawingReadWhileWritten, AFailedReadIsToldByItsCause) {
  for (const Drawing &d : Drawings) {
    if (!d.windowed) continue;
    const ReadCount n = countReads(d);
    for (const int failing : {1, n.secondPass, (n.secondPass + n.reads) / 2}) {
      SCOPED_TRACE(std::string(d.name) + ", read " + std::to_string(failing));
      SessionFixture fx(d.eigen ? DataKind::EigenResult3D : DataKind::Result3D);
      const std::string path = writeDrawing(fx, d);
      FileFaults faults;
      int reads = 0;
      faults.failWhen([&](const FileFaults::Call &c) {
        return c.what == "read" && c.path == path && ++reads == failing ? EIO : 0;
      });
      const UnpackResult r = unpack(fx, d, path);
      EXPECT_EQ(r.code, UnpackCode::NoFile);
      EXPECT_EQ(unpackFailureMessage(r),
                CannotOpen + "\r\n" + path + "\r\n" + std::string(std::strerror(EIO)));
      EXPECT_FALSE(fx.session.results.hasCase(1));
    }
  }
}

// Reads of one file through the read seam give other bytes than the file
// holds at the places patched, once the reads have gone back towards the
// file's start (the second pass): the file itself, its length and times
// stay as they were, so only the second pass's own checks can see it.
class SecondPassReadsOtherBytes {
public:
  SecondPassReadsOtherBytes(std::string path, std::uint64_t at, Bytes bytes)
      : path_(std::move(path)), at_(at), bytes_(std::move(bytes)),
        saved_(platform::fileSystemCalls()) {
    current() = this;
    platform::fileSystemCalls().read = &read;
  }
  ~SecondPassReadsOtherBytes() {
    platform::fileSystemCalls() = saved_;
    current() = nullptr;
  }
  SecondPassReadsOtherBytes(const SecondPassReadsOtherBytes &) = delete;
  SecondPassReadsOtherBytes &operator=(const SecondPassReadsOtherBytes &) = delete;
  // Whether a read of the second pass got the patched bytes.
  bool patched() const { return patched_; }

private:
  static SecondPassReadsOtherBytes *&current() {
    static SecondPassReadsOtherBytes *p = nullptr;
    return p;
  }
  static ssize_t read(int fd, void *data, std::size_t size) {
    SecondPassReadsOtherBytes &s = *current();
    const std::uint64_t from = positionOf(fd);
    const ssize_t n = s.saved_.read(fd, data, size);
    if (n <= 0 || pathOf(fd) != s.path_) return n;
    if (from < s.furthest_) s.second_ = true;
    s.furthest_ = std::max(s.furthest_, from + std::uint64_t(n));
    if (!s.second_) return n;
    for (std::size_t i = 0; i < s.bytes_.size(); ++i) {
      const std::uint64_t at = s.at_ + i;
      if (at >= from && at < from + std::uint64_t(n)) {
        static_cast<unsigned char *>(data)[at - from] = s.bytes_[i];
        s.patched_ = true;
      }
    }
    return n;
  }

  std::string path_;
  std::uint64_t at_;
  Bytes bytes_;
  platform::FileSystemCalls saved_;
  std::uint64_t furthest_ = 0;
  bool second_ = false, patched_ = false;
};

Bytes bytesOf(float v) {
  Bytes b(4);
  putF32(b.data(), v);
  return b;
}
Bytes bytesOf(std::int32_t v) {
  Bytes b(4);
  putI32(b.data(), v);
  return b;
}

// Where the records of a .PLT lie, walked from its counts and its beams'
// point counts as the format lays them out (not by the unpacker's code).
struct PltPlaces {
  std::uint64_t nodes = 0, firstCase = 0, disp = 0, beam = 0, truss = 0, wall = 0;
  std::uint64_t pointedBeam = 0, lastPointedBeam = 0; // the first and last beam with points
  std::int32_t points = 0, lastPoints = 0;
};
PltPlaces placesOf(const Bytes &b) {
  auto i32 = [&](std::uint64_t at) { return getI32(b.data() + at); };
  const std::int32_t nodes = i32(1 + 5), beams = i32(1 + 9), trusses = i32(1 + 13),
                     walls = i32(1 + 17), sections = i32(1 + 21);
  PltPlaces p;
  p.nodes = 1 + 130 + 42 + std::uint64_t(sections) * 27;
  p.firstCase = p.nodes + std::uint64_t(nodes) * 22 + std::uint64_t(beams) * 54 +
                std::uint64_t(trusses) * 38 + std::uint64_t(walls) * 90;
  p.disp = p.firstCase;
  p.beam = p.disp + std::uint64_t(nodes) * 50;
  std::uint64_t at = p.beam;
  for (std::int32_t k = 0; k < beams; ++k) {
    // The count is the sixteenth value of the first data block.
    const std::int32_t n = i32(at + 1 + 60);
    if (n > 0 && p.points == 0) {
      p.pointedBeam = at;
      p.points = n;
    }
    if (n > 0) {
      p.lastPointedBeam = at;
      p.lastPoints = n;
    }
    const std::uint64_t data = 64 + 64 * std::uint64_t(n);
    at += 1 + data + (data + 127) / 128;
  }
  p.truss = at;
  p.wall = at + std::uint64_t(trusses) * 62;
  return p;
}

// Every record the second pass converts, changed between the passes: each
// change is refused by the second pass's own check.
TEST(DrawingReadWhileWritten, EveryRecordTheSecondPassConvertsIsCheckedAgain) {
  const Drawing plt = Drawings[1], ple = Drawings[3];
  const float NaN = std::nanf("");
  const std::string badValue = "数値でない結果の値があります。";
  struct Row {
    const char *name;
    bool eigen;
    std::function<std::uint64_t(const PltPlaces &, const Bytes &)> at;
    Bytes bytes;
    std::string cause; // empty: the node named by the coordinate check
  };
  const Row rows[] = {
      {"a displacement", false, [](const PltPlaces &p, const Bytes &) { return p.disp + 1 + 8; },
       bytesOf(NaN), badValue},
      {"a reaction", false, [](const PltPlaces &p, const Bytes &) { return p.disp + 25 + 4; },
       bytesOf(NaN), badValue},
      {"a beam end value", false, [](const PltPlaces &p, const Bytes &) { return p.beam + 1 + 20; },
       bytesOf(NaN), badValue},
      {"a beam point value", false,
       // p6 of the first point: data byte 84, after the marker of the first block.
       [](const PltPlaces &p, const Bytes &) { return p.pointedBeam + 1 + 84 + 84 / 128; },
       bytesOf(NaN), badValue},
      // The last beam of the case: no later point count can refuse it instead.
      {"a point count beyond the table", false,
       [](const PltPlaces &p, const Bytes &) { return p.lastPointedBeam + 1 + 60; },
       bytesOf(std::int32_t(22)), "中間点の数が誤っています。"},
      // The case's trusses and walls are then read from other places, as
      // finite values: only where the case ends tells.
      {"a point count that moves the next case", false,
       [](const PltPlaces &p, const Bytes &) { return p.lastPointedBeam + 1 + 60; }, Bytes{},
       Changed},
      {"a truss value", false, [](const PltPlaces &p, const Bytes &) { return p.truss + 1 + 24; },
       bytesOf(NaN), badValue},
      {"a wall value", false, [](const PltPlaces &p, const Bytes &) { return p.wall + 1 + 8; },
       bytesOf(NaN), badValue},
      {"a node coordinate", false,
       [](const PltPlaces &p, const Bytes &) { return p.nodes + 22 + 9; }, bytesOf(NaN), ""},
      {"a node number", false, [](const PltPlaces &p, const Bytes &) { return p.nodes + 22 + 1; },
       bytesOf(std::int32_t(0)), "節点データが節点数と合いません。"},
      {"a mode shape value", true,
       [](const PltPlaces &, const Bytes &b) {
         const ControlRecord c = decodeControlRecord(b.data() + ControlOffset);
         return AfterControlOffset + std::uint64_t(c.L2) * 18 + std::uint64_t(c.L3 + c.L4) * 30 +
                std::uint64_t(c.L5) * 86 + 14 * std::uint64_t(c.L2) * 500 + 5;
       },
       bytesOf(NaN), badValue},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const Drawing &d = row.eigen ? ple : plt;
    SessionFixture fx(d.eigen ? DataKind::EigenResult3D : DataKind::Result3D);
    const std::string path = writeDrawing(fx, d);
    const Bytes file = readFile(path);
    const PltPlaces places = row.eigen ? PltPlaces{} : placesOf(file);
    ASSERT_TRUE(row.eigen || places.points > 0);
    const std::uint64_t at = row.at(places, file);
    // No bytes given: the point count one less.
    const Bytes bytes = row.bytes.empty() ? bytesOf(places.lastPoints - 1) : row.bytes;
    std::string cause = row.cause;
    if (cause.empty())
      cause = "節点データが誤っています。　節点番号＝ " +
              std::to_string(getI32(file.data() + places.nodes + 22 + 1));
    SecondPassReadsOtherBytes other(path, at, bytes);
    const UnpackResult r = unpack(fx, d, path);
    EXPECT_TRUE(other.patched());
    EXPECT_EQ(r.code, UnpackCode::Damaged);
    EXPECT_EQ(r.detail, path + "\r\n" + cause);
    EXPECT_FALSE(fx.session.results.hasCase(1));
  }
}

} // namespace
} // namespace qora::data::test
