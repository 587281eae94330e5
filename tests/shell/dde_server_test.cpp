// The local socket of the DDE commands: texts arrive whole and in order, one
// at a time even when a handler runs an event loop of its own, garbage is
// dropped, every sender is answered also when the server stops under it, and
// a live server is seen by a second one.
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "dde_senders.h"
#include "shell/dde_address.h"
#include "shell/dde_server.h"

namespace {
namespace fs = std::filesystem;
using qora::shell::DdeServer;
using qora::shell::testing::answerTo;
using qora::shell::testing::connectAndWrite;
using qora::shell::testing::QtWarnings;

QCoreApplication &app() {
  static int argc = 1;
  static char name[] = "test_dde";
  static char *argv[] = {name, nullptr};
  static auto *a = new QCoreApplication(argc, argv);
  return *a;
}

// Sends `bytes` and waits for the reply (empty when none came).
QByteArray send(const std::string &path, const QByteArray &bytes) {
  QLocalSocket s;
  s.connectToServer(QString::fromStdString(path));
  if (!s.waitForConnected(2000)) return "no connection";
  s.write(bytes);
  s.flush();
  QByteArray reply;
  for (int i = 0; i < 50 && !reply.contains('\n'); ++i) {
    if (s.waitForReadyRead(20)) reply += s.readAll();
    QCoreApplication::processEvents();
  }
  return reply;
}

void spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class Dde : public ::testing::Test {
protected:
  void SetUp() override {
    app();
    dir = fs::temp_directory_path() / ("qora-dde-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The socket the program uses for this folder (a short stand-in when the
    // temporary folder is deep).
    path = qora::shell::ddeSocketPathIn((dir / "QoraWinVer5.0").string());
  }
  void TearDown() override {
    fs::remove_all(dir);
    fs::remove_all(fs::path(path).parent_path());
  }
  fs::path dir;
  std::string path;
};

TEST_F(Dde, CommandsRunOneAtATimeInArrivalOrder) {
  DdeServer server;
  ASSERT_EQ(server.start(path), DdeServer::StartResult::Listening);
  std::vector<std::string> log;
  int depth = 0, deepest = 0;
  server.setHandler([&](const std::string &t) {
    ++depth;
    deepest = std::max(deepest, depth);
    log.push_back("begin " + t);
    if (t == "Redraw") {
      // A message box of the first command runs an event loop, during which
      // a second text arrives.
      QTimer::singleShot(0, [&] { EXPECT_EQ(send(path, "Close\n"), "ok\n"); });
      spin(200);
    }
    log.push_back("end " + t);
    --depth;
  });
  EXPECT_EQ(send(path, "Redraw\n"), "ok\n");
  spin(400);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"begin Redraw", "end Redraw", "begin Close", "end Close"}));
}

TEST_F(Dde, AnUrgentTextRunsInsideTheRunningOneAndTheOthersStillWait) {
  DdeServer server;
  ASSERT_EQ(server.start(path), DdeServer::StartResult::Listening);
  server.setUrgent([](const std::string &t) { return t == "Close"; });
  std::vector<std::string> log;
  server.setHandler([&](const std::string &t) {
    log.push_back("begin " + t);
    if (t == "Redraw") {
      // The message box of the first command is up when two more arrive.
      QTimer::singleShot(0, [&] {
        EXPECT_EQ(send(path, "Ping\n"), "ok\n");
        EXPECT_EQ(send(path, "Close\n"), "ok\n");
      });
      spin(200);
    }
    log.push_back("end " + t);
  });
  EXPECT_EQ(send(path, "Redraw\n"), "ok\n");
  spin(400);
  EXPECT_EQ(log, (std::vector<std::string>{"begin Redraw", "begin Close", "end Close", "end Redraw",
                                           "begin Ping", "end Ping"}));
}

TEST_F(Dde, TextsArriveWholeAndGarbageIsDropped) {
  DdeServer server;
  ASSERT_EQ(server.start(path), DdeServer::StartResult::Listening);
  std::vector<std::string> got;
  server.setHandler([&](const std::string &t) { got.push_back(t); });
  EXPECT_EQ(send(path, "Redraw\r\n"), "ok\n");
  EXPECT_EQ(send(path, "Close \n"), "ok\n");
  EXPECT_EQ(send(path, QByteArray(1000, 'x')), ""); // no line end: dropped
  // A client that closes its side after the text needs no line end.
  {
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(path));
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write("Close");
    s.flush();
    s.disconnectFromServer();
  }
  spin(100);
  EXPECT_EQ(got, (std::vector<std::string>{"Redraw", "Close ", "Close"}));
}

// The program stops its server as it ends on the first "Close". Senders that
// connected before that, and those whose text it had not read yet, are
// answered all the same; their texts are not run, and Qt has nothing to say.
TEST_F(Dde, EverySenderIsAnsweredWhenTheServerStopsOnTheFirstClose) {
  for (int senders : {2, 5}) {
    SCOPED_TRACE(senders);
    QtWarnings warnings;
    DdeServer server;
    ASSERT_EQ(server.start(path), DdeServer::StartResult::Listening);
    server.setUrgent([](const std::string &t) { return t == "Close"; });
    std::vector<std::string> run;
    server.setHandler([&](const std::string &t) {
      run.push_back(t);
      if (t == "Close") server.stop();
    });
    // All of them connect and write before the server's event loop turns.
    std::vector<int> fds;
    for (int i = 0; i < senders; ++i) {
      fds.push_back(connectAndWrite(path, "Close\n"));
      ASSERT_GE(fds.back(), 0) << i;
    }
    spin(200);
    for (int i = 0; i < senders; ++i)
      EXPECT_EQ(answerTo(fds[std::size_t(i)]), "ok\n") << "sender " << i;
    EXPECT_EQ(run, std::vector<std::string>{"Close"});
    EXPECT_FALSE(fs::exists(path));
    // Nobody listens any more: a sender is refused at once, not left waiting.
    EXPECT_EQ(connectAndWrite(path, "Close\n"), -1);
    EXPECT_EQ(QtWarnings::seen(), std::vector<std::string>{});
  }
}

TEST_F(Dde, ASecondServerSeesTheFirstAndAStaleFileIsReplaced) {
  {
    DdeServer first;
    ASSERT_EQ(first.start(path), DdeServer::StartResult::Listening);
    DdeServer second;
    EXPECT_EQ(second.start(path), DdeServer::StartResult::OtherCopyRunning);
    EXPECT_TRUE(DdeServer::otherCopyRunning(path));
  }
  EXPECT_FALSE(fs::exists(path));
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "stale";
  DdeServer third;
  EXPECT_EQ(third.start(path), DdeServer::StartResult::Listening);
  EXPECT_EQ((fs::status(fs::path(path).parent_path()).permissions() & fs::perms::others_all),
            fs::perms::none);
}

} // namespace
