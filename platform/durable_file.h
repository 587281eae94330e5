#pragma once
// Replacing a file so that no failure and no power cut loses it: the new
// bytes go to a temporary file in the same folder, which is written whole,
// flushed to the disk (fsync) and closed, each step checked; only then is it
// renamed over the file, and the folder is flushed so that the rename itself
// survives. A failed step removes the temporary file, leaves the file as it
// was and hands back the platform's own description of what went wrong.
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qora::platform {

// A run of bytes to be written.
struct ByteSpan {
  const void *data;
  std::size_t size;
};

// The system calls of the whole-file reads and of the replacement. They can
// be swapped (by tests) to make any one step fail as a full disk or a
// failing device would.
struct FileSystemCalls {
  int (*open)(const char *path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void *data, std::size_t size);
  ssize_t (*write)(int fd, const void *data, std::size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char *from, const char *to);
};
FileSystemCalls &fileSystemCalls();
// The platform's own calls.
FileSystemCalls platformFileSystemCalls();

// Writes all `size` bytes to `fd` through the seam, going on after a write
// that was interrupted or took only part; 0, or the cause of the failure (a
// write that takes nothing counts as a full disk, which it would loop on).
int writeAll(int fd, const void *data, std::size_t size);

// The temporary file that stands in for `path` while it is written: beside
// it, so the rename never crosses a file system.
std::string temporaryPathFor(const std::string &path);

// Writes the spans into `path` (created, or emptied), flushes it to the disk
// and closes it.
bool writeAndSyncFile(const std::string &path, const ByteSpan *spans, std::size_t count,
                      std::string &error);
// Flushes a file that is already written to the disk.
bool syncFile(const std::string &path, std::string &error);
// Flushes the folder that holds `path`, so that a rename into it is kept.
bool syncFolderOf(const std::string &path, std::string &error);
// Renames the written and flushed `temp` over `path` and flushes the folder.
// `inPlace`, when given, tells after a failure whether the new file already
// took the name (only the folder flush failed): it is then whole and read
// as the file, but a power cut might yet bring the old one back.
bool moveIntoPlace(const std::string &temp, const std::string &path, std::string &error,
                   bool *inPlace = nullptr);

// The whole replacement through temporaryPathFor(path). `inPlace` as for
// moveIntoPlace.
bool replaceFile(const std::string &path, const ByteSpan *spans, std::size_t count,
                 std::string &error, bool *inPlace = nullptr);
bool replaceFile(const std::string &path, std::string_view bytes, std::string &error,
                 bool *inPlace = nullptr);

} // namespace qora::platform
