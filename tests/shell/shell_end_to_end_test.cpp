// The built programs end to end: started offscreen on a generated sample
// with their own settings, application folder and socket folder, driven
// through qora-send as the package's input program would drive them.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <unistd.h>

#include "shell/dde_address.h"

namespace {
namespace fs = std::filesystem;

std::string readFile(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class EndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("qora-e2e-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    for (const char *d : {"data", "app", "config", "run"})
      fs::create_directories(root / d);
    fs::permissions(root / "run", fs::perms::owner_all);
    env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "run").string()));
    env.insert("QORA_APP_FOLDER", QString::fromStdString((root / "app").string()));
    env.insert("QORA_TEST_NONINTERACTIVE", "1");
  }
  void TearDown() override {
    for (QProcess *p : started) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
      delete p;
    }
    fs::remove_all(root);
  }

  int run(const char *program, const QStringList &args, QByteArray *err = nullptr) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(program), args);
    if (!p.waitForFinished(30000)) return -1;
    if (err) *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  QProcess *launch(const char *program) {
    auto *p = new QProcess;
    started.push_back(p);
    p->setProcessEnvironment(env);
    p->start(QString::fromUtf8(program), {});
    p->waitForStarted(10000);
    return p;
  }

  // Waits until the program answers on its socket (an unknown text is
  // accepted and ignored).
  bool waitForSocket() {
    for (int i = 0; i < 200; ++i) {
      if (run(QORA_SEND, {"Ping"}) == 0) return true;
      QThread::msleep(100);
    }
    return false;
  }

  void writeSettings(const std::string &text) {
    std::ofstream(root / "config" / "QoraWinVer5.0.ini") << text;
  }

  std::string dataValue(const std::string &name) const {
    return (root / "data").string() + "\\" + name;
  }

  // The socket file of the program run with the runtime folder `run`.
  fs::path socketFile() const {
    return qora::shell::ddeSocketPathIn(qora::shell::ddeFolderUnder((root / "run").string()));
  }

  // Waits until the file exists (a program without a socket cannot be asked).
  static bool waitForFile(const fs::path &p) {
    for (int i = 0; i < 200; ++i) {
      if (fs::exists(p)) return true;
      QThread::msleep(100);
    }
    return false;
  }

  std::vector<std::string> workFileNames() const {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(root / "app" / "temp"))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The work files once the program has finished writing them: no file is
  // still in its temporary name and the list no longer changes.
  std::vector<std::string> settledWorkFileNames() const {
    std::vector<std::string> last = workFileNames();
    for (int i = 0; i < 200; ++i) {
      QThread::msleep(100);
      std::vector<std::string> now = workFileNames();
      const bool writing = std::any_of(now.begin(), now.end(), [](const std::string &n) {
        return n.find(".tmp") != std::string::npos;
      });
      if (!writing && now == last) return now;
      last = std::move(now);
    }
    return last;
  }

  bool noWorkFilesLeft() const {
    for (const auto &e : fs::directory_iterator(root / "app" / "temp")) {
      std::string ext = e.path().extension().string();
      if (ext == ".WOK" || ext == ".wok") return false;
    }
    return true;
  }

  fs::path root;
  QProcessEnvironment env;
  std::vector<QProcess *> started;
};

TEST_F(EndToEnd, RedrawThenCloseSavesEverythingAndRefusesASecondCopy) {
  ASSERT_EQ(run(QORA_GEN, {"plt", QString::fromStdString((root / "data" / "SAMPLE.PLT").string())}),
            0);
  writeSettings("[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=" +
                dataValue("SAMPLE") + "\n");
  QProcess *first = launch(QORA_3D);
  ASSERT_TRUE(waitForSocket()) << first->readAllStandardError().toStdString();
  EXPECT_TRUE(fs::exists(root / "app" / "temp" / "CONTROL.WOK"));
  EXPECT_TRUE(fs::exists(socketFile()));

  // A second copy is refused with the message and ends; the first runs on.
  QByteArray err;
  EXPECT_EQ(run(QORA_3D, {}, &err), 0);
  EXPECT_NE(err.indexOf("既に図化プログラムが起動しています。"), -1) << err.toStdString();
  EXPECT_NE(err.indexOf("プログラムの起動確認"), -1);
  EXPECT_EQ(run(QORA_SEND, {"Ping"}), 0); // still answering

  EXPECT_EQ(run(QORA_SEND, {"Redraw"}), 0);
  EXPECT_EQ(run(QORA_SEND, {"redraw"}), 0); // accepted and ignored
  EXPECT_EQ(run(QORA_SEND, {"Ping"}), 0);   // still answering
  EXPECT_EQ(run(QORA_SEND, {"Close"}), 0);
  ASSERT_TRUE(first->waitForFinished(20000));
  EXPECT_EQ(first->exitCode(), 0);

  std::string settings = readFile(root / "config" / "QoraWinVer5.0.ini");
  EXPECT_NE(settings.find("3DDataFileName=" + dataValue("SAMPLE")), std::string::npos) << settings;
  EXPECT_NE(settings.find("[3DDrawingParameter]"), std::string::npos) << settings;
  std::string ini = readFile(root / "app" / "QORAWIN.INI");
  EXPECT_NE(ini.find("[Data File]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("SAMPLE"), std::string::npos) << ini;
  EXPECT_TRUE(noWorkFilesLeft());
  EXPECT_FALSE(fs::exists(socketFile()));

  // Nobody listens any more: the client says so and fails.
  EXPECT_EQ(run(QORA_SEND, {"Redraw"}, &err), 1);
  EXPECT_NE(err.indexOf("no drawing program is listening"), -1) << err.toStdString();
}

// Two copies on one work folder, whatever the runtime folder lets the socket
// do: one too deep for a local socket (the commands go to a short stand-in)
// and one that is not a folder at all (no commands). The second copy is
// refused and the first one's work files stay as they were.
TEST_F(EndToEnd, ASecondCopyOnTheWorkFolderIsRefusedWhateverTheRuntimeFolder) {
  ASSERT_EQ(run(QORA_GEN, {"plt", QString::fromStdString((root / "data" / "SAMPLE.PLT").string())}),
            0);
  writeSettings("[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=" +
                dataValue("SAMPLE") + "\n");
  fs::path deep = root / "run";
  while (deep.string().size() < 150)
    deep /= "runtime-folder-of-a-deeply-nested-home";
  fs::create_directories(deep);
  fs::permissions(deep, fs::perms::owner_all);
  // A file, with a name short enough that the socket would go under it.
  char name[] = "/tmp/qora-run-XXXXXX";
  const int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const fs::path notAFolder = name;
  struct Remove {
    fs::path p;
    ~Remove() { fs::remove(p); }
  } removeIt{notAFolder};
  ASSERT_LE(qora::shell::ddeSocketPathIn(qora::shell::ddeFolderUnder(notAFolder.string())).size(),
            qora::shell::MaxLocalSocketPath);
  struct Case {
    const char *name;
    fs::path runtime;
    bool commands;
  };
  for (const Case &c : {Case{"deep runtime folder", deep, true},
                        Case{"runtime folder that is a file", notAFolder, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.runtime.string().size(), c.commands ? 140u : 0u);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(c.runtime.string()));
    QProcess *first = launch(QORA_3D);
    if (c.commands)
      ASSERT_TRUE(waitForSocket()) << first->readAllStandardError().toStdString();
    else
      ASSERT_TRUE(waitForFile(root / "app" / "temp" / "CONTROL.WOK"));
    const std::vector<std::string> before = settledWorkFileNames();
    ASSERT_FALSE(before.empty());

    QByteArray err;
    EXPECT_EQ(run(QORA_3D, {}, &err), 0);
    EXPECT_NE(err.indexOf("既に図化プログラムが起動しています。"), -1) << err.toStdString();
    const std::vector<std::string> after = workFileNames();
    for (const std::string &name : before)
      EXPECT_TRUE(std::binary_search(after.begin(), after.end(), name)) << name;
    EXPECT_EQ(first->state(), QProcess::Running);

    if (c.commands) {
      EXPECT_EQ(run(QORA_SEND, {"Redraw"}), 0);
      EXPECT_EQ(run(QORA_SEND, {"Close"}), 0);
    } else {
      first->terminate();
    }
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(noWorkFilesLeft());
  }
}

TEST_F(EndToEnd, TheInputKindRedrawsAChangedModelAndKeepsTheInputFiles) {
  const QString temp = QString::fromStdString((root / "app" / "temp").string());
  ASSERT_EQ(run(QORA_GEN, {"input", temp}), 0);
  writeSettings("[Calcurate Condition]\nDrawingType=3DInput\n");
  QProcess *p = launch(QORA_3D);
  ASSERT_TRUE(waitForSocket()) << p->readAllStandardError().toStdString();
  p->readAllStandardError(); // what start-up said

  // The input program has changed the model and asks for the redraw.
  ASSERT_EQ(run(QORA_GEN, {"input", temp, "--bays-x", "5", "--storeys", "6"}), 0);
  EXPECT_EQ(run(QORA_SEND, {"Redraw"}), 0);
  EXPECT_EQ(run(QORA_SEND, {"Ping"}), 0); // the redraw has been handled
  EXPECT_EQ(run(QORA_SEND, {"Close"}), 0);
  ASSERT_TRUE(p->waitForFinished(20000));
  EXPECT_EQ(p->exitCode(), 0);
  // No reader had anything to say about the new files.
  const QByteArray err = p->readAllStandardError();
  EXPECT_EQ(err.indexOf("[message]"), -1) << err.toStdString();
  // The input program's files are its own: they stay.
  for (const char *f : {"CONTROLI.WOK", "SETTENI.WOK", "BEAMI.WOK", "LOADC.WOK"})
    EXPECT_TRUE(fs::exists(root / "app" / "temp" / f)) << f;
  EXPECT_TRUE(fs::exists(root / "app" / "QORAWIN.INI"));
}

TEST_F(EndToEnd, TheMVariantOpensTheMInputKindAndEndsOnTerminate) {
  ASSERT_EQ(run(QORA_GEN, {"plt", QString::fromStdString((root / "data" / "SAMPLE.PLT").string())}),
            0);
  writeSettings("[Calcurate Condition]\nDrawingType=MInput\nSectionDesignType=3D1\n\n"
                "[Data File]\nSTR1FileName=" +
                dataValue("SAMPLE") + "\n");
  QProcess *p = launch(QORA_M);
  ASSERT_TRUE(waitForSocket()) << p->readAllStandardError().toStdString();
  p->terminate(); // SIGTERM ends it the way File > Exit does
  ASSERT_TRUE(p->waitForFinished(20000));
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_TRUE(fs::exists(root / "app" / "QORAWIN.INI"));
  EXPECT_TRUE(noWorkFilesLeft());
  std::string settings = readFile(root / "config" / "QoraWinVer5.0.ini");
  EXPECT_NE(settings.find("3DDataFileName=" + dataValue("SAMPLE")), std::string::npos) << settings;
}

// The program as the user runs it, with its own message boxes and open
// dialogs: a command waits in a message box when the input program sends
// "Close", twice. The box closes, the command returns, and the program ends
// with the state saved.
TEST_F(EndToEnd, CloseSentTwiceWhileACommandWaitsInAMessageBoxEndsTheProgramCleanly) {
  struct Case {
    const char *name;
    const char *program;
    std::string settings;
    // Writes the data set; after start-up, makes the Redraw show a message.
    std::function<void()> before, breakRedraw;
    // The input program's files, which outlive the program.
    std::vector<const char *> kept;
  };
  const fs::path temp = root / "app" / "temp";
  const QString plt = QString::fromStdString((root / "data" / "SAMPLE.PLT").string());
  const Case cases[] = {
      {"the model read of a Redraw stops at a node file cut short (M input)",
       QORA_M,
       "[Calcurate Condition]\nDrawingType=MInput\nSectionDesignType=3D1\n\n[Data File]\n"
       "STR1FileName=" +
           dataValue("SAMPLE") + "\n",
       [&] {
         ASSERT_EQ(run(QORA_GEN, {"plt", plt, "--numbering", "gaps"}), 0);
       },
       [&] { std::ofstream(temp / "SETTEN.WOK", std::ios::trunc).close(); },
       {}},
      {"a Redraw finds the load file gone (3D input)",
       QORA_3D,
       "[Calcurate Condition]\nDrawingType=3DInput\n",
       [&] {
         ASSERT_EQ(
             run(QORA_GEN, {"input", QString::fromStdString(temp.string()), "--numbering", "gaps"}),
             0);
       },
       [&] { fs::remove(temp / "LOADC.WOK"); },
       {"CONTROLI.WOK", "SETTENI.WOK", "BEAMI.WOK"}},
      {"a Redraw under the start-up open dialog says the drawing buttons do nothing (3D result)",
       QORA_3D,
       "[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=" +
           dataValue("SAMPLE") + "\n",
       [&] {
         ASSERT_EQ(run(QORA_GEN, {"plt", plt, "--numbering", "gaps"}), 0);
       },
       [] {},
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root / "app");
    fs::remove_all(root / "data");
    fs::create_directories(temp);
    fs::create_directories(root / "data");
    c.before();
    // What is in the work folder before the run is the input program's.
    const std::vector<std::string> before = workFileNames();
    writeSettings(c.settings);
    const std::string written = readFile(root / "config" / "QoraWinVer5.0.ini");
    env.remove("QORA_TEST_NONINTERACTIVE"); // real boxes and dialogs
    QProcess *p = launch(c.program);
    ASSERT_TRUE(waitForSocket()) << p->readAllStandardError().toStdString();
    c.breakRedraw();

    // The Redraw is taken first and shows its box; each "Close" comes while
    // it waits there, or finds the program already gone.
    EXPECT_EQ(run(QORA_SEND, {"Redraw"}), 0);
    EXPECT_EQ(run(QORA_SEND, {"Close"}), 0);
    QByteArray err;
    const int second = run(QORA_SEND, {"Close"}, &err);
    EXPECT_TRUE(second == 0 || second == 1) << second;
    // Every Close that reaches the program is answered: refused, it found no
    // program left to send to.
    if (second == 1) {
      EXPECT_TRUE(err.contains("no drawing program is listening")) << err.toStdString();
    }
    ASSERT_TRUE(p->waitForFinished(20000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    const QByteArray programErr = p->readAllStandardError();
    EXPECT_EQ(p->exitCode(), 0) << programErr.toStdString();
    EXPECT_FALSE(programErr.contains("QIODevice")) << programErr.toStdString();

    // The settings were written back and the INI file written.
    const std::string settings = readFile(root / "config" / "QoraWinVer5.0.ini");
    EXPECT_NE(settings, written);
    EXPECT_NE(settings.find("[3DDrawingParameter]"), std::string::npos) << settings;
    const std::string ini = readFile(root / "app" / "QORAWIN.INI");
    EXPECT_EQ(ini.rfind("[Data File]\r\n", 0), 0u) << ini;
    EXPECT_NE(ini.find("DrawingType = "), std::string::npos) << ini;
    // The run's work files are gone, the input program's stay; nothing is
    // left of the run.
    for (const std::string &name : workFileNames())
      EXPECT_TRUE(std::binary_search(before.begin(), before.end(), name)) << name;
    for (const char *f : c.kept)
      EXPECT_TRUE(fs::exists(temp / f)) << f;
    EXPECT_FALSE(fs::exists(temp / "QoraPlot.lock"));
    EXPECT_FALSE(fs::exists(socketFile()));
  }
}

// A run killed while File > Open had its staging folders in the work folder,
// one of them a link to a folder of the user's: the next run removes them as
// it starts, and leaves that folder as it was.
TEST_F(EndToEnd, FoldersOfAnOpenKilledOnTheWayGoAtTheNextStart) {
  ASSERT_EQ(run(QORA_GEN, {"plt", QString::fromStdString((root / "data" / "SAMPLE.PLT").string())}),
            0);
  writeSettings("[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=" +
                dataValue("SAMPLE") + "\n");
  const fs::path temp = root / "app" / "temp";
  const fs::path users = root / "data" / "drawings";
  fs::create_directories(users);
  std::ofstream(users / "PLAN.DXF") << "the user's";

  QProcess *killed = launch(QORA_3D);
  ASSERT_TRUE(waitForSocket()) << killed->readAllStandardError().toStdString();
  // The open under way: a file unpacked, a work file set aside, and a link
  // where a folder is expected.
  fs::create_directories(temp / "open");
  fs::copy_file(temp / "SETTEN.WOK", temp / "open" / "SETTEN.WOK");
  fs::create_directories(temp / "previous");
  fs::copy_file(temp / "BEAM.WOK", temp / "previous" / "BEAM.WOK");
  fs::create_directory_symlink(users, temp / "open" / "LINK");
  ::kill(pid_t(killed->processId()), SIGKILL);
  ASSERT_TRUE(killed->waitForFinished(20000));
  ASSERT_TRUE(fs::exists(temp / "previous" / "BEAM.WOK"));

  QProcess *next = launch(QORA_3D);
  ASSERT_TRUE(waitForSocket()) << next->readAllStandardError().toStdString();
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "open")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "previous")));
  EXPECT_EQ(readFile(users / "PLAN.DXF"), "the user's");
  EXPECT_EQ(run(QORA_SEND, {"Close"}), 0);
  ASSERT_TRUE(next->waitForFinished(20000));
  EXPECT_EQ(next->exitCode(), 0);
  EXPECT_TRUE(noWorkFilesLeft());
  EXPECT_EQ(readFile(users / "PLAN.DXF"), "the user's");
}

TEST_F(EndToEnd, ABadSettingEndsTheProgramWithTheMessage) {
  writeSettings("[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=" +
                dataValue("MISSING") + "\n");
  QByteArray err;
  EXPECT_EQ(run(QORA_3D, {}, &err), 0);
  EXPECT_NE(err.indexOf("ファイルが存在しません。ファイルを選択してください。"), -1)
      << err.toStdString();
  EXPECT_FALSE(fs::exists(socketFile()));
}

} // namespace
