// File wrappers and the deletion of work files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "data/file_ops.h"
#include "data/model_loader.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "fixture.h"
#include "tests/platform/file_faults.h"

namespace qora::data::test {
namespace {

using qora::testing::FileFaults;

TEST(FileOps, ExistsAndLength) {
  SessionFixture fx;
  writeFile(fx.folder.file("empty"), {});
  EXPECT_TRUE(FileExists(fx.folder.file("empty")));
  EXPECT_EQ(GetFileLength(fx.session, fx.folder.file("empty")), 0);
  EXPECT_TRUE(fx.boxes.shown.empty());
  EXPECT_FALSE(FileExists(fx.folder.file("none")));
  EXPECT_EQ(GetFileLength(fx.session, fx.folder.file("none")), 0);
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.boxes.shown[0].text,
            fx.folder.file("none") + "\r\nNo such file or directory\r\nﾌｧｲﾙの大きさが不明です。");
  EXPECT_EQ(fx.boxes.shown[0].title, "");
  EXPECT_EQ(fx.boxes.shown[0].icon, platform::Icon::None);
}

TEST(FileOps, TextFilesAndTheirMessages) {
  SessionFixture fx;
  std::int16_t n = 0;
  ASSERT_TRUE(OpenTextFile(fx.session, fx.folder.file("a.txt"), n, 1));
  EXPECT_TRUE(PrintFileLine(fx.session, n, "節点 1"));
  CloseFileChecked(fx.session, n);
  Bytes b = readFile(fx.folder.file("a.txt"));
  EXPECT_EQ(std::string(b.begin(), b.end()), "\x90\xdf\x93_ 1\r\n");
  ASSERT_TRUE(OpenTextFile(fx.session, fx.folder.file("a.txt"), n, 0));
  std::string line;
  EXPECT_TRUE(ReadFileLine(fx.session, n, line));
  EXPECT_EQ(line, "節点 1");
  EXPECT_FALSE(ReadFileLine(fx.session, n, line));
  CloseFileChecked(fx.session, n);
  CloseFileChecked(fx.session, n); // not open: ignored
  EXPECT_TRUE(fx.boxes.shown.empty());

  EXPECT_FALSE(OpenTextFile(fx.session, fx.folder.file("no/such/dir"), n, 0));
  EXPECT_EQ(fx.boxes.shown.back().text,
            fx.folder.file("no/such/dir") + "\r\nNo such file or directory\r\nﾌｧｲﾙが開けません。");
  EXPECT_FALSE(PrintFileLine(fx.session, 99, "DXF line"));
  EXPECT_EQ(fx.boxes.shown.back().text, "DXF line\r\nBad file descriptor\r\nﾌｧｲﾙに書けません。");
}

// A full disk: the buffered line is lost when the file is closed, and the
// close names the file number with the error text run into the fixed text.
TEST(FileOps, AFailedCloseShowsTheFileNumber) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  SessionFixture fx;
  std::int16_t n = 0;
  ASSERT_TRUE(OpenTextFile(fx.session, "/dev/full", n, 1));
  EXPECT_TRUE(PrintFileLine(fx.session, n, "LINE"));
  CloseFileChecked(fx.session, n);
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.boxes.shown[0].text,
            std::to_string(n) + "\r\nNo space left on deviceﾌｧｲﾙがクローズできません。");
  EXPECT_EQ(fx.boxes.shown[0].buttons, platform::Buttons::Ok);
}

TEST(FileOps, DeleteMissingIsSilentOtherFailuresShow) {
  SessionFixture fx;
  EXPECT_TRUE(DeleteFileChecked(fx.session, fx.folder.file("none")));
  EXPECT_TRUE(fx.boxes.shown.empty());
  std::filesystem::create_directories(fx.folder.file("dir/sub"));
  EXPECT_FALSE(DeleteFileChecked(fx.session, fx.folder.file("dir")));
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_NE(fx.boxes.shown[0].text.find("\r\nﾌｧｲﾙが削除できません。"), std::string::npos);
}

// A whole file read into memory holds exactly the bytes that were read: the
// memory is not cleared first, so a length counting more would hand out
// bytes that were never read.
TEST(FileOps, ALoadedFileHoldsExactlyTheBytesRead) {
  struct Case {
    const char *name;
    std::function<std::string(SessionFixture &)> make; // the path; empty: skip
    bool opens;
    std::string error; // when it does not open
  };
  auto written = [](std::size_t size) {
    return [size](SessionFixture &fx) {
      Bytes b(size);
      for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<unsigned char>(i * 7 + 101);
      writeFile(fx.folder.file("FRAME101.PLT"), b);
      return fx.folder.file("FRAME101.PLT");
    };
  };
  const Case cases[] = {
      {"empty", written(0), true, ""},
      {"one byte", written(1), true, ""},
      {"odd size", written(1000003), true, ""},
      // After a larger file read before.
      {"after a larger file",
       [written](SessionFixture &fx) {
         {
           const std::string larger = fx.folder.file("LARGER.PLT");
           writeFile(larger, Bytes(3u << 20, 0xEE));
           LoadedFile file;
           std::string error;
           EXPECT_TRUE(file.open(larger, error));
         }
         return written(1500007)(fx);
       },
       true, ""},
      // The system tells a length of a page and reads a few bytes.
      {"shorter than its told length",
       [](SessionFixture &) {
         const std::string p = "/sys/devices/system/cpu/online";
         return std::filesystem::exists(p) ? p : std::string();
       },
       true, ""},
      {"missing", [](SessionFixture &fx) { return fx.folder.file("NONE.PLT"); }, false,
       "No such file or directory"},
      {"a folder", [](SessionFixture &fx) { return fx.folder.path(); }, false, "Is a directory"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    const std::string path = c.make(fx);
    if (path.empty()) continue;
    LoadedFile file;
    std::string error;
    ASSERT_EQ(file.open(path, error), c.opens);
    EXPECT_EQ(error, c.error);
    if (!c.opens) continue;
    std::ifstream in(path, std::ios::binary);
    const Bytes expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(file.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.data()));
  }
}

// A read that fails fails the whole file with its cause.
TEST(FileOps, ALoadedFileWhoseReadFailsIsNotRead) {
  SessionFixture fx;
  const std::string path = fx.folder.file("STRS1.WOK");
  writeFile(path, Bytes(700001, 0x5A));
  FileFaults faults;
  faults.failWhen(
      [&](const FileFaults::Call &c) { return c.what == "read" && c.path == path ? EIO : 0; });
  LoadedFile file;
  std::string error;
  EXPECT_FALSE(file.open(path, error));
  EXPECT_EQ(error, std::strerror(EIO));
  EXPECT_EQ(file.size(), 0u);
  EXPECT_EQ(file.data(), nullptr);
}

// A file that grows after its length was taken is read as long as it was
// then.
TEST(FileOps, ALoadedFileEndsWhereTheFileEndedWhenOpened) {
  SessionFixture fx;
  const std::string path = fx.folder.file("STRS1.WOK");
  writeFile(path, Bytes(2u << 20, 0x22));
  FileFaults faults;
  bool grown = false;
  faults.failWhen([&](const FileFaults::Call &c) {
    if (c.what == "read" && c.path == path && !grown) {
      grown = true;
      std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100, 'x');
    }
    return 0;
  });
  LoadedFile file;
  std::string error;
  ASSERT_TRUE(file.open(path, error)) << error;
  ASSERT_TRUE(grown);
  EXPECT_EQ(file.size(), 2u << 20);
  EXPECT_EQ(file.data()[(2u << 20) - 1], 0x22);
}

// A file read through a window, as the drawing-file checks walk it: batches
// one after the other, records that run past what is held, a step back, a
// span as long as the window. Every span holds the file's own bytes, with a
// window shorter than the file as with one that holds it whole.
TEST(FileOps, AWindowedFileGivesTheFilesBytesHoweverItIsWalked) {
  SessionFixture fx;
  const std::string path = fx.folder.file("FRAME101.PLT");
  Bytes bytes(1000003);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>((i * 131) ^ (i >> 9));
  writeFile(path, bytes);
  struct Ask {
    std::uint64_t at;
    std::size_t count;
  };
  constexpr std::size_t Window = 300007;
  const Ask walk[] = {
      {0, 100},       {100, 65536},     {65636, 65536},  {131172, 200000}, // batches
      {331100, 1092}, {331172, 2000},   {333172, 70000}, {400000, 64},     // over the end held
      {100, 5000},    {399000, Window}, {699007, 1},     {699008, 300000}, // back, window long
      {999000, 1003}, {0, Window},      {500000, 123457}};
  for (const std::size_t window : {Window, std::size_t(2) << 20}) {
    SCOPED_TRACE(window);
    WindowedFile file(window);
    std::string error;
    ASSERT_TRUE(file.open(path, error)) << error;
    EXPECT_EQ(file.length(), bytes.size());
    for (const Ask &ask : walk) {
      SCOPED_TRACE(ask.at);
      const unsigned char *p = file.bytes(ask.at, ask.count);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(std::equal(p, p + ask.count, bytes.begin() + std::ptrdiff_t(ask.at)));
    }
    // Past the end, or more than the window: nothing, and no read error.
    EXPECT_EQ(file.bytes(999000, 1004), nullptr);
    EXPECT_EQ(file.bytes(0, window + 1), nullptr);
    EXPECT_EQ(file.readError(), "");
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define QORA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QORA_TEST_ASAN 1
#endif
#endif

// The memory a file is read into is no licence to read past the bytes of
// the file read: the sanitizer stops a read there, also where the file
// ended before the length it told.
TEST(FileOps, ReadingPastTheBytesOfALoadedFileIsCaught) {
#ifndef QORA_TEST_ASAN
  GTEST_SKIP() << "only the AddressSanitizer build can see it";
#else
  SessionFixture fx;
  writeFile(fx.folder.file("SMALLER.PLT"), Bytes(2u << 20, 0x11));
  std::string error;
  LoadedFile smaller;
  ASSERT_TRUE(smaller.open(fx.folder.file("SMALLER.PLT"), error));
  const volatile unsigned char *d = smaller.data();
  EXPECT_EQ(d[(2u << 20) - 1], 0x11);
  EXPECT_DEATH((void)d[2u << 20], "heap-buffer-overflow");
  // The system tells a length of a page and reads a few bytes.
  const std::string told = "/sys/devices/system/cpu/online";
  if (!std::filesystem::exists(told)) return;
  LoadedFile shorter;
  ASSERT_TRUE(shorter.open(told, error));
  const volatile unsigned char *t = shorter.data();
  EXPECT_DEATH((void)t[shorter.size()], "use-after-poison");
#endif
}

TEST(WorkFiles, DeletesTheCaseFilesOfTheDataSetBeingClosed) {
  SessionFixture fx;
  writeFile(fx.work("danmen.wok"), {1});
  writeFile(fx.work("CONTROLI.WOK"), {1}); // the input program's: survives
  writeFile(fx.work("bstr2.wok"), {1});
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(3)))).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  // The shell clears the model before it deletes: the files still go.
  fx.session.model = ModelTables{};
  EXPECT_TRUE(DeleteWorkFiles(fx.session));
  EXPECT_EQ(fx.workNames(), std::vector<std::string>{"CONTROLI.WOK"});
  EXPECT_TRUE(fx.boxes.shown.empty());
}

TEST(WorkFiles, AnUnpackOverAnotherDataSetStillDeletesTheHigherCases) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(5)))).ok());
  ASSERT_TRUE(
      UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(2)), "B.PLT")).ok());
  EXPECT_TRUE(std::filesystem::exists(fx.work("STR25.WOK")));
  DeleteWorkFiles(fx.session);
  EXPECT_TRUE(fx.workNames().empty());
}

TEST(WorkFiles, EigenModeFilesGoWhateverTheAnalysisKind) {
  SessionFixture fx(DataKind::EigenResult3D);
  MiniFrame f = sampleFrame(1);
  f.control.L1 = 1; // buildPle writes 4; the unpacker never tests it
  Bytes ple = buildPle(f);
  putI32(ple.data() + 2, 7);
  ASSERT_TRUE(UnpackEigenDrawingFile(fx.session, fx.drawingFile(ple, "F.PLE")).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  EXPECT_TRUE(DeleteWorkFiles(fx.session));
  EXPECT_TRUE(fx.workNames().empty());
}

TEST(WorkFiles, AnUndeletableFileCostsOneMessageAndTheRestGo) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(2)))).ok());
  std::filesystem::remove(fx.work("STRS1.WOK"));
  std::filesystem::create_directories(fx.work("STRS1.WOK/x")); // cannot be unlinked
  EXPECT_FALSE(DeleteWorkFiles(fx.session));
  EXPECT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.workNames(), std::vector<std::string>{"STRS1.WOK"});
}

} // namespace
} // namespace qora::data::test
