#include "data/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sanitizer/asan_interface.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "data/data_session.h"
#include "platform/cp932.h"

namespace qora::data {
namespace {

std::string errorText(int err) {
  return std::strerror(err);
}

void show(DataSession &s, const std::string &text) {
  if (s.messages) s.messages->show(text, {}, platform::Buttons::Ok, platform::Icon::None);
}

// Why `mode` is not a file that can be read as one: the platform's text for
// a folder, ours for the rest.
std::string notRegularText(mode_t mode) {
  return S_ISDIR(mode) ? errorText(EISDIR) : std::string(TextNotRegularFile);
}

// Opens read-only (a missing file is an error, never created) and tells the
// file's length. Only a regular file is opened: a FIFO, a device or a folder
// is refused with the reason before anything is read from it. The open
// itself does not wait (a FIFO without a writer would hold it for ever).
// Returns the descriptor, or -1 with `error` set.
int openForReading(const std::string &path, std::size_t &size, std::string &error) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = notRegularText(st.st_mode);
    return -1;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errorText(errno);
    return -1;
  }
  // The name may have been given to another file since the test above.
  // (Reads of a regular file wait for the disk whatever the flag says.)
  errno = 0;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = errno != 0 ? errorText(errno) : notRegularText(st.st_mode);
    ::close(fd);
    return -1;
  }
  size = st.st_size > 0 ? std::size_t(st.st_size) : 0;
  return fd;
}

// Reads up to `size` bytes into `to`; `got` tells how many there were
// before the end of the file.
bool readUpTo(int fd, unsigned char *to, std::size_t size, std::size_t &got, std::string &error) {
  got = 0;
  while (got < size) {
    ssize_t n = platform::fileSystemCalls().read(fd, to + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errorText(errno);
      return false;
    }
    if (n == 0) break;
    got += std::size_t(n);
  }
  return true;
}

} // namespace

TextFileTable::~TextFileTable() {
  for (auto &[n, f] : files_)
    if (f) std::fclose(f);
}

std::int16_t TextFileTable::freeNumber() const {
  std::int16_t n = 1;
  while (files_.count(n))
    ++n;
  return n;
}

std::FILE *TextFileTable::find(std::int16_t number) const {
  auto it = files_.find(number);
  return it == files_.end() ? nullptr : it->second;
}

std::FILE *TextFileTable::take(std::int16_t number) {
  auto it = files_.find(number);
  if (it == files_.end()) return nullptr;
  std::FILE *f = it->second;
  files_.erase(it);
  return f;
}

std::string fileErrorMessage(std::string_view subject, std::string_view errorText,
                             std::string_view fixedText, bool breakBeforeFixed) {
  std::string m(subject);
  m += "\r\n";
  m += errorText;
  if (breakBeforeFixed) m += "\r\n";
  m += fixedText;
  return m;
}

bool FileExists(const std::string &path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string NotAFileCause(const std::string &path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? std::string() : errorText(errno);
  return S_ISREG(st.st_mode) ? std::string() : notRegularText(st.st_mode);
}

std::int32_t GetFileLength(DataSession &s, const std::string &path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    show(s, fileErrorMessage(path, errorText(errno), TextUnknownLength));
    return 0;
  }
  // A FIFO or a device tells no length of its contents: said here, before
  // anything tries to read it.
  if (!S_ISREG(st.st_mode)) {
    show(s, fileErrorMessage(path, notRegularText(st.st_mode), TextUnknownLength));
    return 0;
  }
  if (st.st_size <= 0) return 0;
  if (st.st_size > INT32_MAX) return INT32_MAX;
  return static_cast<std::int32_t>(st.st_size);
}

bool OpenTextFile(DataSession &s, const std::string &path, std::int16_t &fileNumber,
                  std::int16_t mode) {
  fileNumber = s.textFiles.freeNumber();
  std::FILE *f = std::fopen(path.c_str(), mode == 1 ? "wb" : "rb");
  if (!f) {
    show(s, fileErrorMessage(path, errorText(errno), TextCannotOpen));
    return false;
  }
  s.textFiles.put(fileNumber, f);
  return true;
}

bool PrintFileLine(DataSession &s, std::int16_t fileNumber, const std::string &text) {
  std::FILE *f = s.textFiles.find(fileNumber);
  int err = EBADF;
  if (f) {
    std::string line = platform::utf8ToCp932(text);
    line += "\r\n";
    errno = 0; // a stale error must not describe this write
    if (std::fwrite(line.data(), 1, line.size(), f) == line.size()) return true;
    err = errno ? errno : EIO;
  }
  show(s, fileErrorMessage(text, errorText(err), TextCannotWrite));
  return false;
}

bool ReadFileLine(DataSession &s, std::int16_t fileNumber, std::string &line) {
  std::FILE *f = s.textFiles.find(fileNumber);
  line.clear();
  if (!f) return false;
  std::string raw;
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    raw.push_back(static_cast<char>(c));
  }
  if (!any) return false;
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  line = platform::cp932ToUtf8(raw);
  return true;
}

bool DeleteFileChecked(DataSession &s, const std::string &path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  show(s, fileErrorMessage(path, errorText(errno), TextCannotDelete));
  return false;
}

void CloseFileChecked(DataSession &s, std::int16_t fileNumber) {
  std::FILE *f = s.textFiles.take(fileNumber);
  if (!f) return; // not open: nothing to close
  if (std::fclose(f) != 0)
    show(s, fileErrorMessage(std::to_string(fileNumber), errorText(errno), TextCannotClose, false));
}

bool readFileBytes(const std::string &path, Bytes &out, std::string &error) {
  out.clear();
  std::size_t size = 0;
  int fd = openForReading(path, size, error);
  if (fd < 0) return false;
  out.resize(size);
  std::size_t got = 0;
  const bool ok = readUpTo(fd, out.data(), out.size(), got, error);
  ::close(fd);
  if (!ok) return false;
  out.resize(got);
  return true;
}

LoadedFile::~LoadedFile() {
  release();
}

void LoadedFile::release() {
  if (bytes_) ASAN_UNPOISON_MEMORY_REGION(bytes_.get(), capacity_);
  bytes_.reset();
  capacity_ = size_ = 0;
}

bool LoadedFile::open(const std::string &path, std::string &error) {
  release();
  // Read into memory rather than mapped: the analysis may rewrite a file
  // while it is open here, and a mapping of a file cut short under it
  // faults on the first page past the new end.
  std::size_t length = 0;
  const int fd = openForReading(path, length, error);
  if (fd < 0) return false;
  bytes_ = std::make_unique_for_overwrite<unsigned char[]>(length);
  capacity_ = length;
  // Nothing past the length the file had when it was opened is read.
  const bool ok = readUpTo(fd, bytes_.get(), length, size_, error);
  ::close(fd);
  if (!ok) {
    release();
    return false;
  }
  // What lies past the bytes read is out of bounds for the sanitizer as it
  // is for the callers.
  ASAN_POISON_MEMORY_REGION(bytes_.get() + size_, capacity_ - size_);
  return true;
}

WindowedFile::~WindowedFile() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {
bool identify(int fd, auto &id) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = std::uint64_t(st.st_size);
  id.modified[0] = st.st_mtim.tv_sec;
  id.modified[1] = st.st_mtim.tv_nsec;
  id.changed[0] = st.st_ctim.tv_sec;
  id.changed[1] = st.st_ctim.tv_nsec;
  return true;
}
} // namespace

bool WindowedFile::open(const std::string &path, std::string &error) {
  if (fd_ >= 0) ::close(fd_);
  std::size_t size = 0;
  fd_ = openForReading(path, size, error);
  length_ = size;
  start_ = position_ = 0;
  filled_ = 0;
  memory_.reset();
  capacity_ = 0;
  readError_.clear();
  if (fd_ >= 0) identify(fd_, opened_);
  return fd_ >= 0;
}

bool WindowedFile::changedSinceOpened() const {
  Identity now;
  return fd_ < 0 || !identify(fd_, now) || !(now == opened_);
}

const unsigned char *WindowedFile::readAt(std::uint64_t at, std::size_t count) {
  if (fd_ < 0 || count > window_ || at > length_ || count > length_ - at) return nullptr;
  // A file no longer than the window is read once: bytes read on join what
  // is held. From a longer one, what is held from `at` on moves to the front
  // and the rest is read after it: the reader walks on through the same few
  // hundred kilobytes, which stay in the processor's cache, instead of
  // through the whole window.
  const std::uint64_t held = start_ + filled_;
  const bool keepAll = length_ <= window_;
  if (at < start_ || at > held || (!keepAll && at != start_) || at + count - start_ > window_) {
    if (at >= start_ && at < held) {
      std::memmove(memory_.get(), memory_.get() + (at - start_), std::size_t(held - at));
      filled_ = std::size_t(held - at);
    } else {
      filled_ = 0;
    }
    start_ = at;
  }
  // The whole window (or the whole file, when it is shorter) at once:
  // growing by steps would copy what is held at every step. Memory that no
  // read has reached is not touched.
  const std::size_t need = std::size_t(at - start_) + count;
  if (!memory_) {
    capacity_ = std::size_t(std::min<std::uint64_t>(length_, window_));
    memory_ = std::make_unique_for_overwrite<unsigned char[]>(capacity_);
  }
  const std::uint64_t from = start_ + filled_;
  if (position_ != from) {
    if (::lseek(fd_, off_t(from), SEEK_SET) < 0) {
      readError_ = errorText(errno);
      return nullptr;
    }
    position_ = from;
  }
  // Steps of a few hundred kilobytes: what a reader walks next is still in
  // the processor's cache, and the calls stay few.
  constexpr std::size_t Step = std::size_t(256) << 10;
  while (filled_ < need) {
    const std::size_t room =
        std::size_t(std::min<std::uint64_t>(capacity_, length_ - start_)) - filled_;
    const std::size_t want = std::min(room, std::max(need - filled_, Step));
    const ssize_t n = platform::fileSystemCalls().read(fd_, memory_.get() + filled_, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      readError_ = errorText(errno);
      return nullptr;
    }
    if (n == 0) return nullptr; // cut short since it was opened
    filled_ += std::size_t(n);
    position_ += std::uint64_t(n);
  }
  return memory_.get() + (at - start_);
}

bool WindowedFile::readAgain(std::uint64_t at, unsigned char *to, std::size_t count) {
  if (fd_ < 0) return false;
  if (::lseek(fd_, off_t(at), SEEK_SET) < 0) {
    readError_ = errorText(errno);
    return false;
  }
  std::size_t got = 0;
  const bool ok = readUpTo(fd_, to, count, got, readError_);
  position_ = at + got;
  return ok && got == count;
}

} // namespace qora::data
