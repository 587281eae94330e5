#pragma once
// Small wrappers around single file operations. All but FileExists tell the
// user about a failure in a message box (through the session's
// MessageBoxes); the caller decides what the failure means. Also the raw,
// byte-addressed file access that the record readers and writers use: whole
// files are read and written in one call, never a call per field.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/records.h"
#include "platform/durable_file.h"

namespace qora::data {

struct DataSession;

// Text files open on small file numbers, as the wrappers hand them out.
class TextFileTable {
public:
  TextFileTable() = default;
  TextFileTable(const TextFileTable &) = delete;
  TextFileTable &operator=(const TextFileTable &) = delete;
  TextFileTable(TextFileTable &&) = default;
  TextFileTable &operator=(TextFileTable &&) = default;
  ~TextFileTable();
  std::int16_t freeNumber() const;
  std::FILE *find(std::int16_t number) const;
  void put(std::int16_t number, std::FILE *f) { files_[number] = f; }
  std::FILE *take(std::int16_t number);

private:
  std::map<std::int16_t, std::FILE *> files_;
};

// subject, CR LF, platform error text, CR LF (or nothing), fixed text.
std::string fileErrorMessage(std::string_view subject, std::string_view errorText,
                             std::string_view fixedText, bool breakBeforeFixed = true);

// The fixed texts of the wrappers.
inline constexpr std::string_view TextCannotDelete = "ﾌｧｲﾙが削除できません。";
inline constexpr std::string_view TextUnknownLength = "ﾌｧｲﾙの大きさが不明です。";
inline constexpr std::string_view TextCannotOpen = "ﾌｧｲﾙが開けません。";
inline constexpr std::string_view TextCannotWrite = "ﾌｧｲﾙに書けません。";
inline constexpr std::string_view TextCannotClose = "ﾌｧｲﾙがクローズできません。";
// A kept file written whole and in place whose folder could not be flushed:
// a power cut might yet bring the old file back.
inline constexpr std::string_view TextWrittenUnconfirmed =
    "ﾌｧｲﾙは書き込みましたが、ディスクに確実に保存されたか確認できません。";
// The same for a kept file deleted: it is gone, but a power cut might yet
// bring it back.
inline constexpr std::string_view TextDeletedUnconfirmed =
    "ﾌｧｲﾙは削除しましたが、ディスクに確実に反映されたか確認できません。";
// A record file that ends before the records its counts call for.
inline constexpr std::string_view TextFileTooShort = "ﾌｧｲﾙが途中で終わっています。";
// A FIFO, a device or a socket named where a file is to be read: refused
// before it is opened for reading, which could wait for ever.
inline constexpr std::string_view TextNotRegularFile =
    "通常のﾌｧｲﾙではありません（FIFO、デバイスなど）。";

bool FileExists(const std::string &path);
// Why what stands at `path` cannot be read as a file (a folder, a FIFO, a
// device, or a name that cannot be looked at), in the words a failed open
// would use; empty when it is a file or when nothing is there.
std::string NotAFileCause(const std::string &path);
std::int32_t GetFileLength(DataSession &s, const std::string &path);
// mode 0: read text; mode 1: write text (created, or emptied when present).
bool OpenTextFile(DataSession &s, const std::string &path, std::int16_t &fileNumber,
                  std::int16_t mode);
// Writes `text` (UTF-8, converted to CP932) and CR LF.
bool PrintFileLine(DataSession &s, std::int16_t fileNumber, const std::string &text);
// Reads the next line (CP932 converted to UTF-8, line end removed); false at
// the end of the file. Shows nothing.
bool ReadFileLine(DataSession &s, std::int16_t fileNumber, std::string &line);
bool DeleteFileChecked(DataSession &s, const std::string &path);
void CloseFileChecked(DataSession &s, std::int16_t fileNumber);

// Raw access. `error` receives the platform's description of a failure.
// Opens read-only: a missing file is reported, never created. Only regular
// files are read: a folder, a FIFO or a device is refused with its reason.
bool readFileBytes(const std::string &path, Bytes &out, std::string &error);
// Files are written through platform/durable_file.h.
using ByteSpan = platform::ByteSpan;

// A whole file read into memory, read-only. The memory is not cleared
// before the file is read into it; size() counts only the bytes that were
// read (a file cut short since its length was taken has fewer). For the
// work files of one case or mode; a drawing file, which grows with the
// model and its cases, is read through a WindowedFile.
class LoadedFile {
public:
  LoadedFile() = default;
  LoadedFile(const LoadedFile &) = delete;
  LoadedFile &operator=(const LoadedFile &) = delete;
  ~LoadedFile();
  // Reads the whole file, as long as it was when opened; false with
  // `error` when it cannot be opened or read.
  bool open(const std::string &path, std::string &error);
  const unsigned char *data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }

private:
  void release();

  std::unique_ptr<unsigned char[]> bytes_;
  std::size_t capacity_ = 0; // of bytes_: the file's length when it was opened
  std::size_t size_ = 0;
};

// A file read through memory of a bounded size, however long the file: a
// reader asks for the bytes at an offset, and those are in memory until it
// asks for others. Reading on from the last bytes asked for is the fast
// way; going back reads again. Read, not mapped: another program may cut the
// file short meanwhile, and a mapping would fault past its new end, where a
// read only ends early. Nothing past the length the file had when it was
// opened is read.
class WindowedFile {
public:
  // The largest span one call can ask for; the memory held.
  static constexpr std::size_t DefaultWindow = std::size_t(4) << 20;
  explicit WindowedFile(std::size_t window = DefaultWindow) : window_(window) {}
  WindowedFile(const WindowedFile &) = delete;
  WindowedFile &operator=(const WindowedFile &) = delete;
  ~WindowedFile();

  // Opens a regular file (see readFileBytes) and reads nothing yet.
  bool open(const std::string &path, std::string &error);
  std::uint64_t length() const { return length_; }
  std::size_t window() const { return window_; }
  // The `count` bytes at `at`, good until the next call; nullptr when the
  // file ends before them, a read fails (readError()) or `count` is more
  // than the window.
  const unsigned char *bytes(std::uint64_t at, std::size_t count) {
    if (at >= start_ && at - start_ <= filled_ && count <= filled_ - (at - start_))
      return memory_.get() + (at - start_);
    return readAt(at, count);
  }
  const std::string &readError() const { return readError_; }
  // Whether the file's length, times of change or identity differ from
  // when it was opened (a file written in place since).
  bool changedSinceOpened() const;
  // Reads the `count` bytes at `at` from the file itself into `to`, even
  // when they are held: a reader that compares them with what it read
  // before learns whether the file still holds them. False when the file
  // ends before them or the read fails (readError()). What is held stays.
  bool readAgain(std::uint64_t at, unsigned char *to, std::size_t count);

private:
  const unsigned char *readAt(std::uint64_t at, std::size_t count);

  std::size_t window_;
  std::unique_ptr<unsigned char[]> memory_;
  std::size_t capacity_ = 0; // of memory_, grown up to window_
  std::uint64_t start_ = 0;  // the file offset of memory_[0]
  std::size_t filled_ = 0;   // bytes in memory_ from start_ on
  std::uint64_t position_ = 0;
  std::uint64_t length_ = 0;
  int fd_ = -1;
  std::string readError_;
  struct Identity {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified[2] = {}, changed[2] = {};
    bool operator==(const Identity &) const = default;
  } opened_;
};

} // namespace qora::data
