#pragma once
// Senders of execute texts as the package's other programs are, and Qt's
// warnings on the way: for the tests of the DDE socket.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace qora::shell::testing {

// A sender as qora-send is one: it connects and writes its text at once,
// whether or not the server has got to it yet. Returns the socket, or -1.
inline int connectAndWrite(const std::string &path, const std::string &text) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
      ::write(fd, text.data(), text.size()) != ssize_t(text.size())) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The sender's answer, waited for a good while (empty when none came), and
// the socket closed.
inline std::string answerTo(int fd) {
  timeval tv{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  std::string answer;
  char buf[16];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0)
    answer.append(buf, std::size_t(n));
  ::close(fd);
  return answer;
}

// Qt's warnings while it lives (a socket used after it closed says so on
// stderr).
class QtWarnings {
public:
  QtWarnings() {
    seen().clear();
    previous_ =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
          if (type != QtDebugMsg && type != QtInfoMsg) seen().push_back(text.toStdString());
        });
  }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  static std::vector<std::string> &seen() {
    static std::vector<std::string> texts;
    return texts;
  }

private:
  QtMessageHandler previous_;
};

} // namespace qora::shell::testing
