#include "data/file_ops.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens read-only (a missing file is an error, never created) and tells the
// file's length. Returns the descriptor, or -1 with `error` set.
int openForReading(const std::string &path, std::size_t &size, std::string &error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errorText(errno);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    error = errorText(errno);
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
    ssize_t n = ::read(fd, to + got, size - got);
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

std::int32_t GetFileLength(DataSession &s, const std::string &path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    show(s, fileErrorMessage(path, errorText(errno), TextUnknownLength));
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

bool LoadedFile::open(const std::string &path, std::string &error) {
  bytes_.reset();
  size_ = 0;
  // Read into memory rather than mapped: the analysis may rewrite a drawing
  // file while it is open here, and a mapping of a file cut short under it
  // faults on the first page past the new end.
  std::size_t size = 0;
  int fd = openForReading(path, size, error);
  if (fd < 0) return false;
  auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
  std::size_t got = 0;
  const bool ok = readUpTo(fd, bytes.get(), size, got, error);
  ::close(fd);
  if (!ok) return false;
  bytes_ = std::move(bytes);
  size_ = got; // a file cut short since its length was taken ends here
  return true;
}

} // namespace qora::data
