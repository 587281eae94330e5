#include "shell_fixture.h"

#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "data/file_names.h"
#include "shell/dde_address.h"
#include "shell/drawing_window.h"

namespace qora::shell::testing {
namespace fs = std::filesystem;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_shell";
  static char *argv[] = {name, nullptr};
  static QApplication *a = [] {
    QApplication::setQuitOnLastWindowClosed(false);
    return new QApplication(argc, argv);
  }();
  return *a;
}

std::vector<std::string> shownTexts(const platform::ScriptedMessageBoxes &m) {
  std::vector<std::string> out;
  for (const auto &s : m.shown)
    out.push_back(s.text);
  return out;
}

int subWindowCount(const MainWindow &w) {
  return int(w.mdiArea()->subWindowList().size());
}

void writeTruncated(const std::string &from, const std::string &to, std::uintmax_t bytes) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::resize_file(to, bytes);
}

QLocalSocket *sendDde(const fs::path &runDir, const char *text) {
  auto *s = new QLocalSocket;
  QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
  s->connectToServer(QString::fromStdString(ddeSocketPathIn(ddeFolderUnder(runDir.string()))));
  s->write(text);
  s->write("\n");
  s->flush();
  return s;
}

void ShellFixture::SetUp() {
  app();
  root =
      fs::temp_directory_path() / ("qora-shell-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(root);
  dataDir = root / "data";
  appDir = root / "app";
  configDir = root / "config";
  runDir = root / "run";
  for (const auto &d : {dataDir, appDir, configDir, runDir})
    fs::create_directories(d);
  fs::permissions(runDir, fs::perms::owner_all);
  ::setenv("QORA_APP_FOLDER", appDir.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runDir.c_str(), 1);
  store = std::make_unique<platform::SettingsStore>("QoraWinVer5.0");
  session = std::make_unique<engine::Session>();
}

void ShellFixture::TearDown() {
  window.reset();
  session.reset();
  fs::remove_all(root);
}

std::string ShellFixture::pltPath(const std::string &name) const {
  return (dataDir / (name + ".PLT")).string();
}

void ShellFixture::writeSetting(const std::string &section, const std::string &key,
                                const std::string &value) {
  store->set(section, key, value);
  ASSERT_TRUE(store->flush());
}

void ShellFixture::writeOtherPlt(gen::Frame *written, const std::string &name) {
  gen::FrameShape shape;
  shape.baysX = 5;
  shape.cases = 3;
  shape.combinations = 1;
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(shape, frame));
  ASSERT_TRUE(gen::writePlt(pltPath(name), frame));
  if (written) *written = std::move(frame);
}

void ShellFixture::writeRefusedModelPlt(const std::string &name) {
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame({}, frame));
  frame.beams[0].number = 0;
  ASSERT_TRUE(gen::writePlt(pltPath(name), frame));
}

void ShellFixture::writeDataSet(data::DataKind kind, const gen::FrameShape &shape) {
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(shape, frame));
  const std::string value = data::JoinDataFileValue(dataDir.string(), "FRAME");
  switch (kind) {
  case data::DataKind::Result3D:
    ASSERT_TRUE(gen::writePlt(pltPath(), frame));
    writeSetting("Calcurate Condition", "DrawingType", "3DResult");
    writeSetting("Data File", "3DDataFileName", value);
    break;
  case data::DataKind::EigenResult3D:
    ASSERT_TRUE(gen::writePle((dataDir / "FRAME.PLE").string(), frame));
    writeSetting("Calcurate Condition", "DrawingType", "3DEResult");
    writeSetting("Data File", "3DEDataFileName", value);
    break;
  case data::DataKind::Input3D:
    ASSERT_TRUE(gen::writeInputFolder((appDir / "temp").string(), frame));
    writeSetting("Calcurate Condition", "DrawingType", "3DInput");
    break;
  case data::DataKind::InputM:
  case data::DataKind::ResultM:
    ASSERT_TRUE(gen::writePlt(pltPath(), frame));
    writeSetting("Calcurate Condition", "DrawingType",
                 kind == data::DataKind::InputM ? "MInput" : "MResult");
    writeSetting("Calcurate Condition", "SectionDesignType", "3D1");
    writeSetting("Data File", "STR1FileName", value);
    writeSetting("Data File", "3DDataFileName", value);
    if (kind == data::DataKind::ResultM) {
      // The check file is read only when its ratios are drawn.
      std::ofstream(dataDir / "CHECK.PLM") << "check";
      writeSetting("Data File", "MDataFileName",
                   data::JoinDataFileValue(dataDir.string(), "CHECK"));
    }
    break;
  default:
    break;
  }
}

QPushButton *buttonLabelled(QDialog &dialog, const char *text) {
  for (QPushButton *b : dialog.findChildren<QPushButton *>())
    if (b->text() == QString::fromUtf8(text)) return b;
  return nullptr;
}

void ShellFixture::runCommandAnswering(CommandId command,
                                       const std::function<void(QDialog &)> &answer) {
  QObject guard; // ends the watch with the command
  std::function<void()> tick = [&] {
    QTimer::singleShot(1, &guard, tick);
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (d && d->isVisible()) answer(*d);
  };
  QTimer::singleShot(0, &guard, tick);
  window->runCommand(command);
}

void ShellFixture::forEveryDataKind(const std::function<void(int kind)> &check) {
  const std::pair<data::DataKind, const char *> kinds[] = {
      {data::DataKind::Input3D, nullptr},
      {data::DataKind::Result3D, "FRAME.PLT"},
      {data::DataKind::EigenResult3D, "FRAME.PLE"},
      {data::DataKind::InputM, nullptr},
      {data::DataKind::ResultM, "CHECK.PLM"}};
  for (auto [kind, answer] : kinds) {
    TearDown();
    SetUp();
    endCalls = 0;
    writeDataSet(kind);
    if (answer) dialogs.answers.push_back((dataDir / answer).string());
    ASSERT_TRUE(start());
    check(code(kind));
    window.reset();
  }
}

bool ShellFixture::startAfreshOn(data::DataKind kind) {
  TearDown();
  SetUp();
  writeDataSet(kind);
  if (kind == data::DataKind::EigenResult3D)
    dialogs.answers.push_back((dataDir / "FRAME.PLE").string());
  else if (kind == data::DataKind::ResultM)
    dialogs.answers.push_back((dataDir / "CHECK.PLM").string());
  else
    dialogs.answers.push_back(pltPath());
  return start();
}

bool ShellFixture::startOnFrame() {
  writeDataSet(data::DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  if (!start()) return false;
  window->move(0, 0);
  window->resize(900, 650);
  QMdiSubWindow *sw = window->drawingWindow(0)->subWindow();
  sw->move(0, 0);
  sw->resize(600, 450);
  QApplication::processEvents();
  return true;
}

bool ShellFixture::start(Variant variant) {
  store->reload();
  session->data.variant = variant;
  session->data.store = store.get();
  session->data.messages = &messages;
  session->data.fileDialogs = startUpDialogs ? startUpDialogs : &dialogs;
  window = std::make_unique<MainWindow>(*session, variant);
  window->setEndProgram([this] { ++endCalls; });
  if (beforeStartUp) beforeStartUp(*window);
  return window->startUp();
}

} // namespace qora::shell::testing
