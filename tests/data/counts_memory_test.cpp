// Counts that a drawing file cannot hold are refused before anything is
// sized from them, and memory that runs out while a file is unpacked or a
// model loaded is a failure told with the file, never the end of the
// program.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/model.h"
#include "data/model_loader.h"
#include "data/unpack_eigen.h"
#include "data/unpack_io.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "tests/platform/file_faults.h"
#include "tools/qora-dump/dump.h"

namespace qora::data::test {
namespace {

using qora::testing::FileFaults;

const std::string CannotOpen = "指定されたファイルをオープンできません";
const std::string Truncated = "ファイルが途中で終わっています。";

// Writes `head` at the start of `path` and `tail` at `at`, with nothing
// written between (a hole that reads as zeros), and makes the file
// `length` bytes long (0: it ends after the tail).
void writeSparse(const std::string &path, const Bytes &head, std::uint64_t at, const Bytes &tail,
                 std::uint64_t length = 0) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), ssize_t(head.size()));
  if (!tail.empty()) {
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(at)), ssize_t(tail.size()));
  }
  if (length > 0) {
    ASSERT_EQ(::ftruncate(fd, off_t(length)), 0) << std::strerror(errno);
  }
  ::close(fd);
}

void setCount(Bytes &b, std::size_t controlAt, int field, std::int32_t value) {
  putI32(b.data() + controlAt + 1 + 4 * (field - 1), value);
}

// A drawing file of 16 GB with 99999 sound nodes and nothing else written
// (the rest is a hole, which reads as zeros: sound values), whose counts call
// for far more (every node in each of 32767 cases): refused as cut short at
// once, before the file is read past its nodes.
TEST(DrawingFileCounts, CountsLongerThanTheFileAreRefusedAtOnce) {
  for (const bool eigen : {false, true}) {
    SCOPED_TRACE(eigen ? ".PLE" : ".PLT");
    SessionFixture fx(eigen ? DataKind::EigenResult3D : DataKind::Result3D);
    const MiniFrame f = sampleFrame(1);
    Bytes head = eigen ? buildPle(f) : buildPlt(f);
    head.resize(AfterControlOffset);
    for (int field : {3, 4, 5, 6, 8})
      setCount(head, ControlOffset, field, 0);
    setCount(head, ControlOffset, 2, MaxNodeCount);
    setCount(head, ControlOffset, 7, MaxCaseCount);
    const std::size_t nodeSize = eigen ? 18 : 22;
    for (std::int32_t i = 1; i <= MaxNodeCount; ++i) {
      Bytes node(nodeSize, 0);
      putI32(node.data() + 1, i);
      putF32(node.data() + 5, float(i)); // x; y, z and the support code 0
      head.insert(head.end(), node.begin(), node.end());
    }
    const std::string path = fx.folder.file(eigen ? "HUGE.PLE" : "HUGE.PLT");
    writeSparse(path, head, 0, {}, std::uint64_t(16) << 30);
    FileFaults faults;
    const UnpackResult checked =
        eigen ? CheckEigenDrawingFile(path) : CheckResultDrawingFile(path, DataKind::Result3D);
    const UnpackResult r = eigen ? UnpackEigenDrawingFile(fx.session, path)
                                 : UnpackResultDrawingFile(fx.session, path);
    EXPECT_EQ(r.code, UnpackCode::Damaged);
    EXPECT_EQ(unpackFailureMessage(r), CannotOpen + "\r\n" + path + "\r\n" + Truncated);
    EXPECT_EQ(checked.detail, r.detail);
    EXPECT_TRUE(fx.workNames().empty());
    // Nothing past the control records was read (by either of the two).
    std::uint64_t reads = 0;
    for (const FileFaults::Call &c : faults.calls)
      reads += c.what == "read" && c.path == path;
    EXPECT_LE(reads, 2u);
  }
}

// A section record is held in no more memory than it takes in the file.
static_assert(sizeof(SectionRecord) <= SectionRecordSize);

#if defined(__SANITIZE_ADDRESS__)
#define QORA_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QORA_TEST_SANITIZED 1
#endif
#endif

// The address space the process holds now.
std::uint64_t addressSpace() {
  std::uint64_t pages = 0;
  if (FILE *f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", reinterpret_cast<unsigned long *>(&pages)) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * std::uint64_t(::sysconf(_SC_PAGESIZE));
}

// Runs `body` in a child process (not under the sanitizers, below) whose address space may grow by
// `room` bytes at most; the child's exit status (a signal counts as failure, with its number).
[[maybe_unused]] std::string inLimitedChild(std::uint64_t room,
                                            const std::function<std::string()> &body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string out;
    const rlimit limit{addressSpace() + room, addressSpace() + room};
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
      out = "setrlimit failed";
    else
      out = body();
    if (::write(pipeFds[1], out.data(), out.size()) != ssize_t(out.size())) _exit(2);
    _exit(0);
  }
  ::close(pipeFds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
    got.append(buf, std::size_t(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "exit status " + std::to_string(status);
  return got;
}

// The memory a child below may take beyond what it holds.
[[maybe_unused]] constexpr std::uint64_t Room = std::uint64_t(128) << 20;
// More sections than that room holds at the size of their names alone.
[[maybe_unused]] constexpr std::int32_t ManySections = 40'000'000;

// A .PLT of `count` sections, in a file long enough for them: the frame's
// own sections (its beams name them), then a hole.
[[maybe_unused]] std::string writeSectionsPlt(const SessionFixture &fx, std::int32_t count) {
  const MiniFrame f = sampleFrame(1);
  Bytes plt = buildPlt(f);
  const std::size_t afterSections = AfterControlOffset + f.sections.size() * SectionRecordSize;
  setCount(plt, ControlOffset, 6, count);
  const Bytes head(plt.begin(), plt.begin() + std::ptrdiff_t(afterSections));
  const Bytes tail(plt.begin() + std::ptrdiff_t(afterSections), plt.end());
  const std::string path = fx.folder.file("SECTIONS.PLT");
  writeSparse(path, head, AfterControlOffset + std::uint64_t(count) * SectionRecordSize, tail);
  return path;
}

// Ten million sections (a file of 270 MB) take memory by the model: they
// unpack in a room far smaller than their records.
TEST(DrawingFileCounts, SectionsTakeMemoryByTheirNames) {
#ifdef QORA_TEST_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#else
  SessionFixture fx;
  const std::string path = writeSectionsPlt(fx, 10'000'000);
  EXPECT_EQ(inLimitedChild(Room,
                           [&] {
                             const UnpackResult r = UnpackResultDrawingFile(fx.session, path);
                             return r.ok() ? std::to_string(fx.session.model.SectionTable.size())
                                           : unpackFailureMessage(r);
                           }),
            "10000001");
#endif
}

// A .PLT that names 40 million sections, in a file long enough for them:
// where memory runs out, the unpacking and the dump tool fail with the
// file and the cause, and the program goes on.
TEST(DrawingFileCounts, MemoryThatRunsOutIsAFailureWithTheFile) {
#ifdef QORA_TEST_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#else
  SessionFixture fx;
  const std::string path = writeSectionsPlt(fx, ManySections);
  const std::string expected =
      CannotOpen + "\r\n" + path + "\r\n" + std::string(std::strerror(ENOMEM));

  EXPECT_EQ(inLimitedChild(Room,
                           [&] {
                             const UnpackResult r = UnpackResultDrawingFile(fx.session, path);
                             return unpackFailureMessage(r) + "|" + std::to_string(int(r.code)) +
                                    "|" + std::to_string(fx.session.model.SectionTable.size());
                           }),
            expected + "|1|0");
  // The tool: its message once, and status 1.
  EXPECT_EQ(inLimitedChild(Room,
                           [&] {
                             std::ostringstream out, err;
                             const int status = dump::dumpDrawingFile(path, out, err);
                             return err.str() + "|" + std::to_string(status) + "|" + out.str();
                           }),
            CannotOpen + "\n" + path + "\n" + std::strerror(ENOMEM) + "\n|1|");
#endif
}

// The input program's section work file, as long as a count of 40 million
// calls for: where memory runs out, the model load fails with the file and
// the cause, and keeps the model in use.
TEST(DrawingFileCounts, AModelLargerThanTheMemoryLeftIsAFailureWithTheFile) {
#ifdef QORA_TEST_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#else
  SessionFixture fx(DataKind::Input3D);
  MiniFrame f = sampleFrame(1);
  writeInputFiles(f, fx.session.workFolder);
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  Bytes control = readFile(fx.work("CONTROLI.WOK"));
  setCount(control, 0, 6, ManySections);
  writeFile(fx.work("CONTROLI.WOK"), control);
  const Bytes sections = readFile(fx.work("DANMENI.WOK"));
  writeSparse(fx.work("DANMENI.WOK"), sections, 0, {},
              std::uint64_t(ManySections) * SectionRecordSize);
  const std::string expected =
      fx.work("DANMENI.WOK") + "\r\n" + std::strerror(ENOMEM) + "\r\nﾌｧｲﾙが開けません。";
  EXPECT_EQ(inLimitedChild(Room,
                           [&] {
                             const ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
                             std::string out = r.ok ? "loaded" : "failed";
                             for (const std::string &m : r.messages)
                               out += "|" + m;
                             return out + "|" + std::to_string(fx.session.model.NodeCount);
                           }),
            "failed|" + expected + "|4");
#endif
}

} // namespace
} // namespace qora::data::test
