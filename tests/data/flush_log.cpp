// Preloaded (LD_PRELOAD) into a child process by the tests: every call of
// the C library's flush functions is written as one line "CALL PATH" (the
// file the descriptor names, "-" where there is none) to the file named by
// QORA_FLUSH_LOG, then passed on. It sees a direct call as well as one made
// through the seam of platform/durable_file.h, which tests can swap.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// One line, written whole with plain system calls: no allocation, no stdio.
void logCall(const char *what, int fd) {
  const char *log = ::getenv("QORA_FLUSH_LOG");
  if (!log || !*log) return;
  const int saved = errno;
  char line[4200];
  std::size_t n = std::strlen(what);
  std::memcpy(line, what, n);
  line[n++] = ' ';
  ssize_t got = -1;
  if (fd >= 0) {
    char link[64];
    std::strcpy(link, "/proc/self/fd/");
    char digits[16];
    int d = 0;
    for (unsigned v = unsigned(fd); d == 0 || v > 0; v /= 10)
      digits[d++] = char('0' + v % 10);
    std::size_t at = std::strlen(link);
    while (d > 0)
      link[at++] = digits[--d];
    link[at] = '\0';
    got = ::readlink(link, line + n, 4096);
  }
  if (got > 0)
    n += std::size_t(got);
  else
    line[n++] = '-';
  line[n++] = '\n';
  const int out = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (out >= 0) {
    (void)!::write(out, line, n);
    ::close(out);
  }
  errno = saved;
}

template <class F> F next(const char *name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd) {
  logCall("fsync", fd);
  static const auto real = next<int (*)(int)>("fsync");
  return real ? real(fd) : (errno = ENOSYS, -1);
}

int fdatasync(int fd) {
  logCall("fdatasync", fd);
  static const auto real = next<int (*)(int)>("fdatasync");
  return real ? real(fd) : (errno = ENOSYS, -1);
}

int syncfs(int fd) noexcept {
  logCall("syncfs", fd);
  static const auto real = next<int (*)(int)>("syncfs");
  return real ? real(fd) : (errno = ENOSYS, -1);
}

void sync() noexcept {
  logCall("sync", -1);
  static const auto real = next<void (*)()>("sync");
  if (real) real();
}

int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
  logCall("sync_file_range", fd);
  static const auto real = next<int (*)(int, off64_t, off64_t, unsigned)>("sync_file_range");
  return real ? real(fd, offset, count, flags) : (errno = ENOSYS, -1);
}

int msync(void *addr, size_t length, int flags) {
  logCall("msync", -1);
  static const auto real = next<int (*)(void *, size_t, int)>("msync");
  return real ? real(addr, length, flags) : (errno = ENOSYS, -1);
}

} // extern "C"
