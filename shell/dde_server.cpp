#include "shell/dde_server.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>
#include <filesystem>
#include <sys/stat.h>

namespace qora::shell {
namespace {
// An execute text is short; anything longer is not one of ours.
constexpr qsizetype MaxCommandBytes = 256;
// How long a stopping server waits, all told, for the texts of senders that
// have connected but whose text it has not read yet: a sender writes its text
// as soon as it is connected.
constexpr int StopAnswerMs = 1000;
} // namespace

DdeServer::DdeServer(QObject *parent) : QObject(parent) {}

DdeServer::~DdeServer() {
  stop();
}

bool DdeServer::otherCopyRunning(const std::string &path) {
  QLocalSocket probe;
  probe.connectToServer(QString::fromStdString(path));
  bool up = probe.waitForConnected(1000);
  if (up) probe.disconnectFromServer();
  return up;
}

DdeServer::StartResult DdeServer::start(const std::string &path, std::string *error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = fs::path(path).parent_path();
  fs::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700); // per-user: nobody else may send commands
  if (otherCopyRunning(path)) return StartResult::OtherCopyRunning;
  // Nobody answers: a socket file left by a program that did not end cleanly.
  QLocalServer::removeServer(QString::fromStdString(path));
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(QString::fromStdString(path))) {
    if (error) *error = server_->errorString().toStdString();
    delete server_;
    server_ = nullptr;
    return StartResult::Failed;
  }
  path_ = path;
  connect(server_, &QLocalServer::newConnection, this, &DdeServer::onNewConnection);
  return StartResult::Listening;
}

void DdeServer::stop() {
  if (!server_) return;
  // Nothing is run from here on: the program is going away.
  queue_.clear();
  // No sender finds the socket any more; the ones that have already reached
  // it are answered, so that none waits in vain or reads an empty answer.
  QLocalServer::removeServer(QString::fromStdString(path_));
  answerSendersLeft();
  server_->close();
  delete server_;
  server_ = nullptr;
  QLocalServer::removeServer(QString::fromStdString(path_));
  // The socket's folder goes with it when nothing else is in it (a short
  // stand-in under /tmp would otherwise stay behind).
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(path_).parent_path(), ec);
}

void DdeServer::answerSendersLeft() {
  disconnect(server_, nullptr, this, nullptr);
  // The connections the system still holds for the server, taken now.
  do {
    while (server_->hasPendingConnections())
      server_->nextPendingConnection();
  } while (server_->waitForNewConnection(0));
  const QDeadlineTimer deadline(StopAnswerMs);
  for (QLocalSocket *s : server_->findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly)) {
    // Read here, not in the handlers, which would queue the text.
    disconnect(s, nullptr, this, nullptr);
    if (s->property("qoraDone").toBool() || !s->isOpen()) continue;
    s->setProperty("qoraDone", true);
    QByteArray text = s->property("qoraBuf").toByteArray();
    while (!text.contains('\n') && text.size() <= MaxCommandBytes) {
      if (s->bytesAvailable() > 0)
        text += s->readAll();
      else if (s->state() != QLocalSocket::ConnectedState ||
               !s->waitForReadyRead(int(deadline.remainingTime())))
        break;
    }
    // A whole text is accepted, and not run; anything else is dropped as it
    // would have been.
    const qsizetype end = text.indexOf('\n');
    const bool whole =
        end >= 0 ? end <= MaxCommandBytes : !text.isEmpty() && text.size() <= MaxCommandBytes;
    if (whole && s->state() == QLocalSocket::ConnectedState) {
      s->write("ok\n");
      s->flush();
      if (s->bytesToWrite() > 0) s->waitForBytesWritten(int(deadline.remainingTime()));
    }
    s->abort();
  }
}

void DdeServer::onNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QLocalSocket *s = server_->nextPendingConnection();
    connect(s, &QLocalSocket::disconnected, this, [this, s] { onClientGone(s); });
    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    connect(s, &QLocalSocket::readyRead, this, [this, s] { onReadyRead(s); });
    // A client that never sends a line is dropped, and what it sent with it.
    QTimer::singleShot(5000, s, [s] {
      s->setProperty("qoraDone", true);
      s->disconnectFromServer();
    });
    if (s->bytesAvailable() > 0) onReadyRead(s);
  }
}

void DdeServer::onReadyRead(QLocalSocket *s) {
  if (s->property("qoraDone").toBool()) {
    s->readAll();
    return;
  }
  QByteArray buf = s->property("qoraBuf").toByteArray() + s->readAll();
  int nl = buf.indexOf('\n');
  if (nl < 0) {
    if (buf.size() > MaxCommandBytes) {
      s->setProperty("qoraDone", true);
      s->disconnectFromServer();
    } else
      s->setProperty("qoraBuf", buf);
    return;
  }
  QByteArray line = buf.left(nl);
  if (line.endsWith('\r')) line.chop(1);
  s->setProperty("qoraDone", true);
  accept(s, line.toStdString());
}

void DdeServer::onClientGone(QLocalSocket *s) {
  // A client that closes its side after the text, without a line end, has
  // sent the whole text; there is nobody left to acknowledge it to.
  if (s->property("qoraDone").toBool()) return;
  s->setProperty("qoraDone", true);
  QByteArray line = s->property("qoraBuf").toByteArray();
  if (s->isOpen()) line += s->readAll();
  if (line.isEmpty() || line.size() > MaxCommandBytes || line.contains('\n')) return;
  if (line.endsWith('\r')) line.chop(1);
  queue_.push_back(line.toStdString());
  QTimer::singleShot(0, this, &DdeServer::runQueue);
}

void DdeServer::accept(QLocalSocket *s, std::string text) {
  s->write("ok\n");
  s->flush();
  s->disconnectFromServer();
  queue_.push_back(std::move(text));
  // Handle it from the event loop, never inside the socket's own signal.
  QTimer::singleShot(0, this, &DdeServer::runQueue);
}

void DdeServer::runQueue() {
  if (running_) {
    // The running command picks the rest up when it ends; an urgent text
    // runs now, inside the running one's event loop.
    for (auto it = queue_.begin(); it != queue_.end();) {
      if (!urgent_ || !urgent_(*it)) {
        ++it;
        continue;
      }
      std::string text = std::move(*it);
      queue_.erase(it);
      if (handler_) handler_(text);
      it = queue_.begin(); // the handler may have changed the queue
    }
    return;
  }
  running_ = true;
  while (!queue_.empty()) {
    std::string text = std::move(queue_.front());
    queue_.pop_front();
    if (handler_) handler_(text);
  }
  running_ = false;
}

} // namespace qora::shell
