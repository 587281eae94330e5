// qora-send TEXT: sends one execute text to the running drawing program over
// its per-user local socket and waits for the acknowledgement. Exits 0 when
// the program took the text, 1 when no program is listening, 2 on misuse.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/locale_setup.h"
#include "shell/dde_address.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: qora-send TEXT   (TEXT is Redraw or Close)\n");
  return 2;
}

bool writeAll(int fd, const std::string &s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  qora::platform::UseUserLocaleWithPlainNumbers();
  if (argc != 2) return usage();
  std::string text = argv[1];
  if (text.empty() || text.find('\n') != std::string::npos) return usage();

  std::string path = qora::shell::ddeSocketPath();
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) {
    std::fprintf(stderr, "qora-send: socket path too long: %s\n", path.c_str());
    return 1;
  }
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);

  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) {
    std::fprintf(stderr, "qora-send: socket: %s\n", std::strerror(errno));
    return 1;
  }
  if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
    std::fprintf(stderr,
                 "qora-send: no drawing program is listening at %s (%s); start Qora3dPlot or "
                 "QoraMPlot first\n",
                 path.c_str(), std::strerror(errno));
    ::close(fd);
    return 1;
  }
  timeval tv{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  if (!writeAll(fd, text + "\n")) {
    std::fprintf(stderr, "qora-send: could not send to %s: %s\n", path.c_str(),
                 std::strerror(errno));
    ::close(fd);
    return 1;
  }
  char buf[16] = {};
  ssize_t n;
  do
    n = ::read(fd, buf, sizeof buf - 1);
  while (n < 0 && errno == EINTR);
  ::close(fd);
  if (n < 2 || std::strncmp(buf, "ok", 2) != 0) {
    std::fprintf(stderr, "qora-send: the drawing program at %s did not acknowledge \"%s\"\n",
                 path.c_str(), text.c_str());
    return 1;
  }
  return 0;
}
