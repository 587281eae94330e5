// The two registration commands as the shell runs them: the modal form
// opens under its dialog id, and its closing turns the toolbar and the menus
// back on through the shell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include "registration/qt/frm_entry1.h"
#include "registration/qt/frm_entry2.h"
#include "registration_fixture.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"

namespace qora::registration::test {
namespace {

QApplication &app() {
  static int argc = 1;
  static char name[] = "test";
  static char *argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

class RecordingHost : public shell::ShellHost {
public:
  explicit RecordingHost(engine::Session &s) : s_(s) {}
  engine::Session &session() override { return s_; }
  QWidget *dialogParent() override { return nullptr; }
  void PlaceOptionDialog(QWidget *) override { calls.push_back("place " + id()); }
  void dialogOpened(QWidget *, int dialogId) override {
    calls.push_back("opened " + std::to_string(dialogId));
  }
  void dialogClosed(QWidget *) override { calls.push_back("closed " + id()); }
  bool dialogWindowOpen() const override { return true; }
  void FocusOptionDialog(int) override {}
  void EnableMainMenus(int enable, int except) override {
    calls.push_back("menus " + std::to_string(enable) + " " + std::to_string(except));
  }
  void EnableToolbarButtons(int mode, int except) override {
    calls.push_back("toolbar " + std::to_string(mode) + " " + std::to_string(except));
  }
  void setToolbarButtonPressed(int, bool) override {}
  void bindCurrentScreen() override {}
  void refreshCurrentWindow() override { calls.push_back("refresh"); }
  std::vector<std::string> calls;

private:
  std::string id() const { return std::to_string(s_.DialogId); }
  engine::Session &s_;
};

TEST(RegistrationCommands, RegisterThenRecallThroughTheShell) {
  app();
  RegistrationFixture fx;
  fx.openWindow(0);
  RecordingHost host(fx.s);
  shell::CommandRegistry registry;
  shell::registerRegistrationCommands(registry);
  ASSERT_TRUE(registry.has(shell::CommandId::RegisterDrawings));
  ASSERT_TRUE(registry.has(shell::CommandId::DrawFromRegistration));

  QTimer::singleShot(0, [] {
    auto *form = dynamic_cast<frmEntry1 *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->spr1()->item(0, 0)->setText("full view");
    form->spr1()->setCurrentCell(0, 0);
    form->cmdEntry_Click();
  });
  registry.run(shell::CommandId::RegisterDrawings, host);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"place 18", "opened 18", "toolbar 1 -1",
                                                  "menus 1 -1", "closed 0"}));
  EXPECT_TRUE(exists(fx.paths().ent));

  host.calls.clear();
  QTimer::singleShot(0, [] {
    auto *form = dynamic_cast<frmEntry2 *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->spr1()->setCurrentCell(0, 0);
    form->cmdOK_Click();
  });
  registry.run(shell::CommandId::DrawFromRegistration, host);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"place 19", "opened 19", "refresh",
                                                  "toolbar 1 -1", "menus 1 -1", "closed 0"}));
  EXPECT_EQ(fx.s.DialogId, 0);
}

} // namespace
} // namespace qora::registration::test
