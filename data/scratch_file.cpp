#include "data/scratch_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qora::data {
namespace {

bool fail(const std::string &path, std::string &error, int err) {
  ::unlink(path.c_str()); // a part-written work file must not be taken for a whole one
  error = std::strerror(err ? err : EIO);
  return false;
}

} // namespace

bool writeScratchFile(const std::string &path, const platform::ByteSpan *spans, std::size_t count,
                      std::string &error) {
  const platform::FileSystemCalls &fs = platform::fileSystemCalls();
  // The old file goes first: overwriting it (truncated, or renamed over)
  // makes ext4 start writing the new data back at close, as it guards
  // replaced files; that costs nearly what the flush left out would.
  ::unlink(path.c_str());
  const int fd = fs.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    error = std::strerror(err ? err : EIO);
    return false; // nothing of ours is there to remove
  }
  for (std::size_t i = 0; i < count; ++i) {
    auto *p = static_cast<const unsigned char *>(spans[i].data);
    std::size_t left = spans[i].size;
    while (left > 0) {
      errno = 0;
      const ssize_t n = fs.write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) { // a write that takes nothing would loop for ever
        const int err = n == 0 ? ENOSPC : errno;
        fs.close(fd);
        return fail(path, error, err);
      }
      p += n;
      left -= std::size_t(n);
    }
  }
  // A failed close can be the first report of a write that did not reach
  // the file (a full disk on a network file system).
  if (fs.close(fd) != 0) return fail(path, error, errno);
  return true;
}

} // namespace qora::data
