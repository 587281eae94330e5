#pragma once
// A main window on a generated data set, with scripted message boxes and
// file dialogs, its own settings file, application folder and DDE socket.
#include "engine/session.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "tools/gen/frame_gen.h"

class QLocalSocket;

namespace qora::shell::testing {

QApplication &app();

// The texts of the message boxes shown so far, in order.
std::vector<std::string> shownTexts(const platform::ScriptedMessageBoxes &m);
// The drawing windows in the main window's MDI area.
int subWindowCount(const MainWindow &w);
// A copy of `from` cut to `bytes`.
void writeTruncated(const std::string &from, const std::string &to, std::uintmax_t bytes);
// Sends an execute text over the program's socket as qora-send does, without
// waiting for the answer: the program handles it in whatever event loop runs.
QLocalSocket *sendDde(const std::filesystem::path &runDir, const char *text);

// The push button of `dialog` whose text is `text` (UTF-8), or nullptr.
QPushButton *buttonLabelled(QDialog &dialog, const char *text);

class ShellFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a sample frame for `kind` and the settings that name it.
  void writeDataSet(data::DataKind kind, const gen::FrameShape &shape = {});
  void writeSetting(const std::string &section, const std::string &key, const std::string &value);
  // Writes `name`.PLT beside FRAME: another data set, with more bays and
  // fewer cases (3 load cases and one combination).
  // `written`, when given, receives the frame.
  void writeOtherPlt(gen::Frame *written = nullptr, const std::string &name = "OTHER");
  // Writes `name`.PLT that unpacks whole but whose model the loader refuses
  // (a beam numbered 0).
  void writeRefusedModelPlt(const std::string &name = "BROKEN");
  // Creates the main window and runs start-up.
  bool start(Variant variant = Variant::ThreeD);
  std::string pltPath(const std::string &name = "FRAME") const;
  // Starts on the 3D result frame with the main window at 900 x 650 and the
  // first drawing window at 600 x 450, both at the top left: pictures and
  // placements then do not depend on the screen.
  bool startOnFrame();
  // Ends the run of the test so far and starts afresh on a sample data set of
  // `kind`, the open dialog answered with its drawing file.
  bool startAfreshOn(data::DataKind kind);
  // Runs `command` on the main window and hands each modal dialog that is
  // up to `answer`, again every millisecond until it goes: a chain runs its
  // next dialog inside the previous one's OK, so the watch goes on from a
  // fresh timer each time and sees nested dialogs too.
  void runCommandAnswering(CommandId command, const std::function<void(QDialog &)> &answer);
  // Starts the program afresh on a data set of each data kind and runs
  // `check` on it.
  void forEveryDataKind(const std::function<void(int kind)> &check);

  std::filesystem::path root, dataDir, appDir, configDir, runDir;
  std::unique_ptr<platform::SettingsStore> store;
  platform::ScriptedMessageBoxes messages;
  platform::ScriptedFileDialogs dialogs;
  std::unique_ptr<engine::Session> session;
  std::unique_ptr<MainWindow> window;
  int endCalls = 0;
  // When set, start-up shows its open dialogs through these instead of the
  // scripted ones, and `beforeStartUp` runs on the new main window first.
  platform::FileDialogs *startUpDialogs = nullptr;
  std::function<void(MainWindow &)> beforeStartUp;
};

} // namespace qora::shell::testing
