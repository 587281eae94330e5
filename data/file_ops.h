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

bool FileExists(const std::string &path);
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
// Opens read-only: a missing file is reported, never created.
bool readFileBytes(const std::string &path, Bytes &out, std::string &error);
// Files are written through platform/durable_file.h.
using ByteSpan = platform::ByteSpan;

// A whole file read into memory, read-only. The memory is not cleared
// before the file is read into it (a drawing file is tens of megabytes);
// size() counts only the bytes that were read. The memory of a large file
// is kept for the next one read (see file_ops.cpp).
class LoadedFile {
public:
  LoadedFile() = default;
  LoadedFile(const LoadedFile &) = delete;
  LoadedFile &operator=(const LoadedFile &) = delete;
  ~LoadedFile();
  // Reads the whole file; false with `error` when it cannot be opened or
  // read.
  bool open(const std::string &path, std::string &error);
  // Opens the file and reads nothing yet: a reader that checks the file
  // from its start asks for the bytes as it goes (ensure()) and so finds
  // each part still in the processor's cache, just read.
  bool start(const std::string &path, std::string &error);
  // Whether the first `end` bytes are in, read now if they are not yet:
  // false when the file ends before them or a read fails (readError()).
  bool ensure(std::uint64_t end) { return end <= size_ || readOn(end); }
  const std::string &readError() const { return readError_; }
  const unsigned char *data() const { return bytes_.get(); }
  std::size_t size() const { return size_; } // the bytes read so far

private:
  bool readOn(std::uint64_t end);
  void release();

  std::unique_ptr<unsigned char[]> bytes_;
  std::size_t capacity_ = 0; // of bytes_, at least length_
  std::size_t length_ = 0;   // the file's length when it was opened
  std::size_t size_ = 0;
  int fd_ = -1; // open while bytes are still to be read
  std::string readError_;
};

} // namespace qora::data
