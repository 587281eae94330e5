// qora-open-floor DRAWING SIZE...: the least an open of a drawing file can
// cost, as a process of its own. It reads DRAWING once, front to back,
// through a buffer of 1 MiB, and writes the bytes it has read into fresh
// files of the given sizes (those of the work files the open writes), one
// after the other, in a fresh folder under the system's temporary folder;
// when the work files hold more bytes than the drawing, the buffer is
// written again. Every write is as long as the rest of the piece or of the
// file, so no byte is read twice or written in more pieces than the two
// boundaries make. The folder is removed at exit, as the render tool removes
// its work folder. Nothing is checked, converted or flushed.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int fail(const std::string &what) {
  std::fprintf(stderr, "qora-open-floor: %s: %s\n", what.c_str(), std::strerror(errno));
  return 1;
}

// The drawing read once, piece by piece.
class Pieces {
public:
  explicit Pieces(int fd) : fd_(fd) {}
  // The unwritten rest of the current piece, reading the next one when it is
  // used up; false when a read fails.
  bool next(const char *&data, std::size_t &size) {
    if (used_ == held_) {
      const ssize_t n = atEnd_ ? 0 : ::read(fd_, buffer_, sizeof buffer_);
      if (n < 0) return false;
      // At the end the whole buffer is written again (the last piece, the
      // bytes of the one before it, or zeros), never a short tail piece by
      // piece.
      atEnd_ = n == 0;
      held_ = atEnd_ ? sizeof buffer_ : std::size_t(n);
      used_ = 0;
    }
    data = buffer_ + used_;
    size = held_ - used_;
    return true;
  }
  void use(std::size_t n) { used_ += n; }
  // Reads what the files did not take, so the whole drawing is read.
  bool readRest() {
    while (!atEnd_) {
      const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
      if (n < 0) return false;
      atEnd_ = n == 0;
    }
    return true;
  }

private:
  static inline char buffer_[1 << 20];
  int fd_;
  std::size_t held_ = 0, used_ = 0;
  bool atEnd_ = false;
};

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qora-open-floor DRAWING SIZE...\n");
    return 2;
  }
  std::vector<unsigned long long> sizes;
  for (int i = 2; i < argc; ++i) {
    unsigned long long v = 0;
    const char *end = argv[i] + std::strlen(argv[i]);
    if (std::from_chars(argv[i], end, v).ptr != end) {
      std::fprintf(stderr, "qora-open-floor: %s is not a size\n", argv[i]);
      return 2;
    }
    sizes.push_back(v);
  }
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("qora-open-floor-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(folder.string());
  struct Remove {
    fs::path folder;
    ~Remove() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } remove{folder};

  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(argv[1]);
  Pieces pieces(in);
  for (std::size_t f = 0; f < sizes.size(); ++f) {
    const std::string path = (folder / ("F" + std::to_string(f + 1))).string();
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return fail(path);
    for (unsigned long long left = sizes[f]; left > 0;) {
      const char *data = nullptr;
      std::size_t held = 0;
      if (!pieces.next(data, held)) return fail(argv[1]);
      const std::size_t n = std::size_t(std::min<unsigned long long>(left, held));
      if (::write(out, data, n) != ssize_t(n)) return fail(path);
      pieces.use(n);
      left -= n;
    }
    if (::close(out) != 0) return fail(path);
  }
  if (!pieces.readRest()) return fail(argv[1]);
  ::close(in);
  return 0;
}
