// qora-open-floor DRAWING SIZE...: the least an open of a drawing file can
// cost, as a process of its own. It reads DRAWING once through a buffer of
// 2 MiB (less than the open holds of it) and writes files of the given
// sizes (those of the work files the open writes) into a fresh folder under
// the system's temporary folder, from the bytes it has read; the folder is
// removed at exit, as the render tool removes its work folder. Nothing is
// checked, converted or flushed.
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
  // Writes as large as the open's own: with 64 KiB pieces the kernel's cost
  // per call made the floor twice as slow as the open writing the same bytes.
  static char buffer[1 << 21];
  std::size_t held = 0; // bytes of the last read, written again once the file is read
  bool atEnd = false;
  auto readMore = [&]() -> bool {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0)
      atEnd = true;
    else
      held = std::size_t(n);
    return true;
  };
  for (std::size_t f = 0; f < sizes.size(); ++f) {
    const std::string path = (folder / ("F" + std::to_string(f + 1))).string();
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return fail(path);
    for (unsigned long long left = sizes[f]; left > 0;) {
      if (!atEnd && !readMore()) return fail(argv[1]);
      if (held == 0) { // an empty drawing file: zeros
        held = sizeof buffer;
        std::memset(buffer, 0, held);
      }
      const std::size_t n = std::size_t(std::min<unsigned long long>(left, held));
      if (::write(out, buffer, n) != ssize_t(n)) return fail(path);
      left -= n;
    }
    if (::close(out) != 0) return fail(path);
  }
  while (!atEnd)
    if (!readMore()) return fail(argv[1]);
  ::close(in);
  return 0;
}
