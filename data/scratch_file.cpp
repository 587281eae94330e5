#include "data/scratch_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qora::data {

ScratchFile::~ScratchFile() {
  if (fd_ < 0) return;
  std::string ignored;
  fail(0, ignored);
}

bool ScratchFile::fail(int err, std::string &error) {
  if (fd_ >= 0) platform::fileSystemCalls().close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str()); // a part-written work file must not be taken for a whole one
  error = std::strerror(err ? err : EIO);
  return false;
}

bool ScratchFile::create(const std::string &path, std::string &error) {
  if (fd_ >= 0) { // one given up before finish()
    std::string ignored;
    fail(0, ignored);
  }
  path_ = path;
  // The old file goes first: overwriting it (truncated, or renamed over)
  // makes ext4 start writing the new data back at close, as it guards
  // replaced files; that costs nearly what the flush left out would.
  ::unlink(path.c_str());
  fd_ = platform::fileSystemCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                         0644);
  if (fd_ >= 0) return true;
  const int err = errno;
  error = std::strerror(err ? err : EIO); // nothing of ours is there to remove
  return false;
}

bool ScratchFile::append(const void *data, std::size_t size, std::string &error) {
  if (fd_ < 0) return fail(EBADF, error);
  auto *p = static_cast<const unsigned char *>(data);
  while (size > 0) {
    errno = 0;
    const ssize_t n = platform::fileSystemCalls().write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing would loop for ever.
    if (n <= 0) return fail(n == 0 ? ENOSPC : errno, error);
    p += n;
    size -= std::size_t(n);
  }
  return true;
}

bool ScratchFile::finish(std::string &error) {
  if (fd_ < 0) return fail(EBADF, error);
  const int fd = fd_;
  fd_ = -1;
  // A failed close can be the first report of a write that did not reach
  // the file (a full disk on a network file system).
  if (platform::fileSystemCalls().close(fd) != 0) return fail(errno, error);
  return true;
}

bool writeScratchFile(const std::string &path, const platform::ByteSpan *spans, std::size_t count,
                      std::string &error) {
  ScratchFile file;
  if (!file.create(path, error)) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!file.append(spans[i].data, spans[i].size, error)) return false;
  return file.finish(error);
}

} // namespace qora::data
