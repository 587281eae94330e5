#include "platform/durable_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace qora::platform {

namespace {

int platformOpen(const char *path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

bool fail(std::string &error, int err) {
  error = std::strerror(err ? err : EIO);
  return false;
}

// Closes `fd` unchecked: the step that failed is the one to report.
void closeQuietly(int fd) {
  const int kept = errno;
  fileSystemCalls().close(fd);
  errno = kept;
}

// Flushes `fd` to the disk and closes it; a failed flush is the cause told.
bool syncAndClose(int fd, std::string &error) {
  const FileSystemCalls &fs = fileSystemCalls();
  if (fs.fsync(fd) != 0) {
    const int err = errno;
    closeQuietly(fd);
    return fail(error, err);
  }
  if (fs.close(fd) != 0) return fail(error, errno);
  return true;
}

std::string folderOf(const std::string &path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

} // namespace

FileSystemCalls platformFileSystemCalls() {
  return {&platformOpen, &::read, &::write, &::fsync, &::close, &::rename};
}

FileSystemCalls &fileSystemCalls() {
  static FileSystemCalls calls = platformFileSystemCalls();
  return calls;
}

std::string temporaryPathFor(const std::string &path) {
  return path + ".tmp" + std::to_string(::getpid());
}

int writeAll(int fd, const void *data, std::size_t size) {
  auto *p = static_cast<const unsigned char *>(data);
  while (size > 0) {
    errno = 0;
    const ssize_t n = fileSystemCalls().write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0 ? ENOSPC : (errno ? errno : EIO);
    p += n;
    size -= std::size_t(n);
  }
  return 0;
}

bool writeAndSyncFile(const std::string &path, const ByteSpan *spans, std::size_t count,
                      std::string &error) {
  const FileSystemCalls &fs = fileSystemCalls();
  const int fd = fs.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, errno);
  for (std::size_t i = 0; i < count; ++i)
    if (const int err = writeAll(fd, spans[i].data, spans[i].size)) {
      closeQuietly(fd);
      return fail(error, err);
    }
  return syncAndClose(fd, error);
}

bool syncFile(const std::string &path, std::string &error) {
  const FileSystemCalls &fs = fileSystemCalls();
  const int fd = fs.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return fail(error, errno);
  return syncAndClose(fd, error);
}

bool syncFolderOf(const std::string &path, std::string &error) {
  const FileSystemCalls &fs = fileSystemCalls();
  const int fd = fs.open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return fail(error, errno);
  // Some file systems cannot flush a folder (EINVAL): for them the rename is
  // as safe as it gets.
  if (fs.fsync(fd) != 0 && errno != EINVAL) {
    const int err = errno;
    closeQuietly(fd);
    return fail(error, err);
  }
  fs.close(fd);
  return true;
}

bool moveIntoPlace(const std::string &temp, const std::string &path, std::string &error,
                   bool *inPlace) {
  if (inPlace) *inPlace = false;
  if (fileSystemCalls().rename(temp.c_str(), path.c_str()) != 0) return fail(error, errno);
  if (inPlace) *inPlace = true;
  return syncFolderOf(path, error);
}

bool replaceFile(const std::string &path, const ByteSpan *spans, std::size_t count,
                 std::string &error, bool *inPlace) {
  if (inPlace) *inPlace = false;
  const std::string temp = temporaryPathFor(path);
  if (writeAndSyncFile(temp, spans, count, error) && moveIntoPlace(temp, path, error, inPlace))
    return true;
  ::unlink(temp.c_str()); // gone already when the rename was done
  return false;
}

bool replaceFile(const std::string &path, std::string_view bytes, std::string &error,
                 bool *inPlace) {
  const ByteSpan span{bytes.data(), bytes.size()};
  return replaceFile(path, &span, 1, error, inPlace);
}

} // namespace qora::platform
