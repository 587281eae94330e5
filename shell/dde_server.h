#pragma once
// The DDE server of the main window on a local socket. A client connects,
// writes one execute text ending in a line feed (or closes its side), and
// gets "ok" back once the text has been accepted. Texts are handed to the
// handler one at a time: a text that arrives while another is being handled
// (a message box of the first runs its own event loop) waits its turn,
// unless it is one that must not wait (ending the program). A sender that has
// reached the socket is answered also when the server stops under it.
#include <QObject>
#include <deque>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace qora::shell {

class DdeServer : public QObject {
  Q_OBJECT
public:
  enum class StartResult { Listening, OtherCopyRunning, Failed };

  explicit DdeServer(QObject *parent = nullptr);
  ~DdeServer() override;

  // Takes the socket at `path`: refuses when a program already answers there,
  // removes a stale socket file that nobody listens on, then listens.
  StartResult start(const std::string &path, std::string *error = nullptr);
  // True when a running program answers at `path`.
  static bool otherCopyRunning(const std::string &path);

  void setHandler(std::function<void(const std::string &)> h) { handler_ = std::move(h); }
  // Texts for which `urgent` is true are handed over as soon as they arrive,
  // also while another text is being handled.
  void setUrgent(std::function<bool(const std::string &)> urgent) { urgent_ = std::move(urgent); }
  const std::string &path() const { return path_; }
  // Stops listening and removes the socket file. Senders that have reached
  // the socket already are answered; their texts, and those still waiting,
  // are not run.
  void stop();

private:
  void onNewConnection();
  void onReadyRead(QLocalSocket *s);
  void onClientGone(QLocalSocket *s);
  void answerSendersLeft();
  void accept(QLocalSocket *s, std::string text);
  void runQueue();

  QLocalServer *server_ = nullptr;
  std::string path_;
  std::function<void(const std::string &)> handler_;
  std::function<bool(const std::string &)> urgent_;
  std::deque<std::string> queue_;
  bool running_ = false;
};

} // namespace qora::shell
