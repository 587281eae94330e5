// The load-kind form driving the real case, range and direction forms of the
// chain, each answered in place of the user (no dialog waits).
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "diagrams/load_files.h"
#include "diagrams/qt/frm_dir_select.h"
#include "diagrams/qt/frm_kaju.h"
#include "diagrams/qt/frm_load_kind.h"
#include "diagrams/qt/frm_range_dialogs.h"
#include "diagrams/qt/frm_range_field.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "platform/message_box.h"
#include "tools/gen/load_files.h"

namespace {

using namespace qora;
namespace d = qora::diagrams;
namespace fs = std::filesystem;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_loads_forms";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

class LoadForms : public ::testing::Test {
protected:
  LoadForms() {
    app();
    dir = fs::temp_directory_path() / ("qora_load_forms_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    s.data.workFolder = dir.string();
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::Input3D;
    gen::LoadFileSet set;
    set.cases.push_back({10, {{1, {1}}}, {}, {}});
    set.cases.push_back({20, {{1, {2}}}, {}, {}});
    EXPECT_TRUE(gen::writeLoadFiles(dir.string(), set).ok);
    EXPECT_TRUE(d::ReadLoadControl(s));
    EXPECT_TRUE(engine::GrowWindowArrays(s, 0));
    EXPECT_TRUE(engine::PrepareWindowViewArrays(s, 0));
    s.CurrentWindow = s.DialogWindow = 0;
    s.LoadDiagramOptions[0].CaseRows = {-1, -1, -1, -1, -1, -1};
    s.WindowViews[0].NodalLoads.Directions = {1, 0, 1, 0, 1, 0}; // a new window's
    services.refresh = [this] { ++refreshes; };
    services.runModal = [this](QDialog &dialog) { return answer(dialog); };
  }
  ~LoadForms() override { fs::remove_all(dir); }

  // The user's answers: the second case, the typed range, the directions.
  int answer(QDialog &dialog) {
    shown.push_back(dialog.windowTitle().toStdString());
    if (auto *k = dynamic_cast<d::frmLoadKind *>(&dialog)) {
      k->selectKind(kind);
      k->confirm();
    } else if (auto *c = dynamic_cast<d::frmKaju *>(&dialog)) {
      c->clickBox(2);
      c->confirm();
    } else if (auto *r = dynamic_cast<d::frmLoadHani *>(&dialog)) {
      r->confirm();
    } else if (auto *dir = dynamic_cast<d::frmDirSelect *>(&dialog)) {
      if (cancelDirections)
        dir->reject();
      else
        dir->confirm();
    }
    return dialog.result();
  }

  fs::path dir;
  engine::Session s;
  platform::ScriptedMessageBoxes boxes;
  d::FormServices services;
  std::vector<std::string> shown;
  int kind = 0;
  bool cancelDirections = false;
  int refreshes = 0;
};

TEST_F(LoadForms, NodalLoadChainRunsEveryFormAndDraws) {
  s.DialogId = d::LoadChainDialogId;
  d::frmLoadKind::Run(s, services);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"荷重種別指定", "荷重ケース指定", "図化範囲", "方向指定"}));
  EXPECT_EQ(s.LoadDiagramOptions[0].CaseRows[0], 2);
  EXPECT_EQ(s.WindowViews[0].NodalLoads.Order, 1);
  EXPECT_EQ(s.WindowCaptions[0][1], "節点荷重　［荷重ケース　2］");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LoadForms, CancelledDirectionsDrawNothing) {
  cancelDirections = true;
  s.DialogId = d::LoadChainDialogId;
  d::frmLoadKind::Run(s, services);
  EXPECT_EQ(s.WindowViews[0].NodalLoads.Order, 0);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(LoadForms, FormShowsTheCaptionsAndTheWindowsLastKind) {
  s.LoadDiagramOptions[0].LoadKind = 4;
  d::frmLoadKind form(s, services);
  EXPECT_EQ(form.windowTitle().toStdString(), "荷重種別指定");
  EXPECT_EQ(form.optLoadKind[1]->text().toStdString(), "ＣＭＱ荷重");
  EXPECT_EQ(form.selectedKind(), 4);
  EXPECT_EQ(s.DialogId, d::LoadChainDialogId);
  form.reject();
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(s.LoadDiagramOptions[0].LoadKind, 4);
}

} // namespace
