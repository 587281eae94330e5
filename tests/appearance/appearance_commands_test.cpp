// The appearance commands as the shell runs them: the three resets repaint
// the current window, the editor and the list open modally, and the DXF
// command goes through the layer-name dialog to the file.
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "output/appearance_defaults.h"
#include "output/qt/frm_fcolor_list.h"
#include "output/qt/frm_font_color.h"
#include "output/qt/frm_layer.h"
#include "shell/command_areas.h"
#include "shell/command_registry.h"
#include "shell/shell_host.h"
#include "tests/layers/dxf_test_util.h"
#include "tests/layers/layer_fixture.h"

namespace {

using namespace qora;
namespace fs = std::filesystem;
using shell::CommandId;

QApplication &app() {
  static int argc = 1;
  static char name[] = "appearance_commands_test";
  static char *argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

class RecordingHost : public shell::ShellHost {
public:
  explicit RecordingHost(engine::Session &s) : s_(s) {}
  engine::Session &session() override { return s_; }
  QWidget *dialogParent() override { return nullptr; }
  void PlaceOptionDialog(QWidget *) override {}
  void dialogOpened(QWidget *, int) override {}
  void dialogClosed(QWidget *) override {}
  bool dialogWindowOpen() const override { return true; }
  void FocusOptionDialog(int) override {}
  void EnableMainMenus(int, int) override {}
  void EnableToolbarButtons(int, int) override {}
  void setToolbarButtonPressed(int, bool) override {}
  void bindCurrentScreen() override {}
  void refreshCurrentWindow() override { repaintFlags.push_back(s_.RepaintNeeded); }
  bool loadsOffered() const override { return loads; }
  std::vector<int> repaintFlags; // RepaintNeeded at each refresh
  bool loads = true;

private:
  engine::Session &s_;
};

// Runs `act` on the modal dialog of type T once it is shown.
template <class T> void onModal(std::function<void(T &)> act) {
  QTimer::singleShot(0, [act] {
    auto *form = dynamic_cast<T *>(QApplication::activeModalWidget());
    if (!form) {
      ADD_FAILURE() << "no modal dialog of the expected kind";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    act(*form);
  });
}

class AppearanceCommands : public layers_test::FrameFixture {
protected:
  void SetUp() override {
    app();
    shell::registerAppearanceCommands(registry);
  }
  shell::CommandRegistry registry;
  RecordingHost host{s};
};

TEST_F(AppearanceCommands, ResetsChangeTheSettingsAndRepaint) {
  for (CommandId id :
       {CommandId::DxfOutput, CommandId::ChangeColoursAndFonts, CommandId::DefaultColours,
        CommandId::DefaultFonts, CommandId::DefaultLineStyles, CommandId::ListColoursAndFonts})
    EXPECT_TRUE(registry.has(id)) << shell::commandName(id);
  auto &st = s.data.settings;
  st.TitleStyle.FontSize = 20;
  st.FrameLineWidth = 3;
  registry.run(CommandId::DefaultColours, host);
  EXPECT_EQ(st.ModelDrawColor, 0xFFFFFF);
  EXPECT_EQ(st.TitleStyle.FontSize, 20);
  registry.run(CommandId::DefaultFonts, host);
  EXPECT_EQ(st.TitleStyle.FontSize, 15);
  EXPECT_EQ(st.FrameLineWidth, 3);
  registry.run(CommandId::DefaultLineStyles, host);
  EXPECT_EQ(st.FrameLineWidth, 1);
  EXPECT_EQ(host.repaintFlags, (std::vector<int>{1, 1, 1}));
}

TEST_F(AppearanceCommands, EditorOkStoresAndRepaintsCancelDoesNot) {
  auto &st = s.data.settings;
  st = output::DefaultDisplayStyles();
  host.loads = false;
  onModal<output::frmFontColor>([](output::frmFontColor &f) {
    EXPECT_EQ(f.Combo1()->count(), 14); // the input kind without its load rows
    f.setColourDialog(
        [](data::DisplayColor, QWidget *) { return std::optional<data::DisplayColor>(0x000000); });
    f.cmdChange_Click(); // frame row: black
    f.cmdOK_Click();
  });
  registry.run(CommandId::ChangeColoursAndFonts, host);
  EXPECT_EQ(st.ModelDrawColor, 0);
  EXPECT_EQ(st.BackgroundColor, 0xFFFFFF);
  EXPECT_EQ(st.SubTitleStyle.Color, 0); // contrast rule
  EXPECT_EQ(host.repaintFlags, (std::vector<int>{1}));

  onModal<output::frmFontColor>([](output::frmFontColor &f) { f.cmdCancel_Click(); });
  registry.run(CommandId::ChangeColoursAndFonts, host);
  EXPECT_EQ(host.repaintFlags.size(), 1u);

  onModal<output::frmFColorList>([](output::frmFColorList &f) {
    EXPECT_EQ(f.vaSpread1()->rowCount(), 20);
    f.accept();
  });
  registry.run(CommandId::ListColoursAndFonts, host);
  EXPECT_EQ(host.repaintFlags.size(), 1u);
}

TEST_F(AppearanceCommands, DxfOutputThroughTheLayerDialog) {
  const fs::path dir =
      fs::temp_directory_path() / ("qora_appearance_commands_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::ScriptedFileDialogs dialogs;
  s.data.fileDialogs = &dialogs;
  int a = node(1, 0, 0, 0);
  int b = node(2, 4, 0, 0);
  beam(1, a, b);
  finish();
  view().FrameDrawing.Order = engine::LayerState::Kept;

  // Save dialog cancelled: nothing written.
  dialogs.answers.push_back(std::nullopt);
  onModal<output::frmLayer>([](output::frmLayer &f) { f.cmdOK_Click(); });
  registry.run(CommandId::DxfOutput, host);
  EXPECT_EQ(s.dxf.DxfCancelled, 1);
  EXPECT_TRUE(fs::is_empty(dir));

  // A renamed layer and a chosen file.
  const fs::path out = dir / "frame.dxf";
  dialogs.answers.push_back(out.string());
  onModal<output::frmLayer>([](output::frmLayer &f) {
    f.vaSpread1()->item(1, 1)->setText("HARI");
    f.cmdOK_Click();
  });
  registry.run(CommandId::DxfOutput, host);
  ASSERT_TRUE(fs::exists(out));
  auto lines = testing_util::ReadDxfLines(out.string());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "HARI"), lines.end());
  EXPECT_EQ(lines.back(), "EOF");
  EXPECT_TRUE(boxes.shown.empty());

  // Closed by its close box: no export to the earlier file.
  fs::remove(out);
  onModal<output::frmLayer>([](output::frmLayer &f) { f.reject(); });
  registry.run(CommandId::DxfOutput, host);
  EXPECT_FALSE(fs::exists(out));
  fs::remove_all(dir);
}

} // namespace
