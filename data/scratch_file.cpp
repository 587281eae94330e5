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
  if (const int err = platform::writeAll(fd_, data, size)) return fail(err, error);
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
