// The DXF command's layer-name step: the grid's names, the save dialog, the
// cancel paths, and an export through it read back by an independent reader.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/redraw.h"
#include "output/dxf_layer_names.h"
#include "tests/layers/dxf_test_util.h"
#include "tests/layers/layer_fixture.h"

namespace {

using namespace qora;
namespace fs = std::filesystem;

TEST(DxfLayerNames, GridShowsDefaultsAndStoresTrimmedNames) {
  engine::DxfState dxf;
  auto cells = output::FillLayerNameGrid(dxf);
  EXPECT_EQ(cells.front(), "Node");
  EXPECT_EQ(cells[9], "Bound");
  EXPECT_EQ(cells.back(), "Title");
  cells[0] = "  架構 節点 ";
  cells[1] = "";          // empty: the row's default
  cells[2] = "   ";       // blanks only: the same
  cells[3] = "Wall\r\nX"; // a line break would split the value line
  cells[12] = "Same";
  cells[11] = "Same"; // the same name twice is allowed
  output::ReadLayerNameGrid(dxf, cells);
  EXPECT_EQ(dxf.DxfLayerNames[1], "架構 節点");
  EXPECT_EQ(dxf.DxfLayerNames[2], "Beam");
  EXPECT_EQ(dxf.DxfLayerNames[3], "Truss");
  EXPECT_EQ(dxf.DxfLayerNames[4], "WallX");
  EXPECT_EQ(dxf.DxfLayerNames[12], "Same");
  EXPECT_EQ(dxf.DxfLayerNames[13], "Same");
  EXPECT_EQ(output::FillLayerNameGrid(dxf)[0], "架構 節点");
}

class DxfCommand : public layers_test::FrameFixture {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("qora_appearance_" + std::to_string(::getpid()) + "_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    s.data.fileDialogs = &dialogs;
    s.data.settings.DataFolder3D = dir.string() + " ";
    s.data.settings.DataName3D = " frame ";
    s.data.model.ModelTitle = "架構";
    int a = node(1, 0, 0, 0, "111111");
    int b = node(2, 10, 0, 0);
    int c = node(3, 10, 0, 5);
    beam(7, a, b, "G1");
    truss(8, b, c, "T1");
    finish();
    s.HighestWindowSlot = 0;
    view().FrameDrawing.Order = engine::LayerState::Kept;
    view().NodeNumbers.Order = engine::LayerState::Kept;
    view().NodeNumbers.List[0] = engine::AllItems;
    view().FrameDrawing.NodeList[0] = 1;
    view().FrameDrawing.NodeList[1] = -3;
    engine::ApplyDrawingRanges(s);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The dialog as the user works it: edits the grid, then OK (or leaves by
  // the close box when `ok` is false).
  bool run(const output::DxfLayerNameCells *edits, bool ok = true) {
    return output::RunDxfOutput(s, [&] {
      ++dialogsShown;
      if (!ok) return;
      auto cells = edits ? *edits : output::FillLayerNameGrid(s.dxf);
      output::ConfirmLayerNames(s, cells);
    });
  }

  fs::path dir;
  platform::ScriptedFileDialogs dialogs;
  int dialogsShown = 0;
};

TEST_F(DxfCommand, ChosenFileIsWrittenWithTheEditedNames) {
  const std::string target = (dir / "out.dxf").string();
  dialogs.answers.push_back(target);
  auto cells = output::FillLayerNameGrid(s.dxf);
  cells[1] = " 梁 ";
  cells[5] = "";
  ASSERT_TRUE(run(&cells));
  ASSERT_EQ(dialogs.requests.size(), 1u);
  const auto &r = dialogs.requests[0];
  EXPECT_EQ(r.initialPath, dir.string() + "/frame.dxf");
  EXPECT_EQ(r.filter, "ＤＸＦファイル (*.dxf)|*.dxf");
  EXPECT_EQ(r.defaultExt, "dxf");
  EXPECT_EQ(s.dxf.DxfOutputPath, target);
  EXPECT_EQ(s.dxf.DxfCancelled, 0);
  EXPECT_FLOAT_EQ(s.dxf.DxfScale, 92.72f);
  EXPECT_TRUE(boxes.shown.empty());

  std::string python = testing_util::PythonWithEzdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed; DXF read-back not checked";
  EXPECT_EQ(testing_util::EzdxfSummary(python, target), "CIRCLE Node 9\n"
                                                        "LINE Truss 1\n"
                                                        "LINE 梁 1\n"
                                                        "TEXT NodeNo 3\n"
                                                        "TEXT Title 1\n"
                                                        "ok\n");
}

// Every data set gets a visible name to save under: the input kind has no
// base name, and a bare ".dxf" would be a hidden file the save dialog itself
// no longer lists.
TEST_F(DxfCommand, ProposedNameIsVisibleForEveryDataSet) {
  const std::string d = dir.string();
  const struct {
    const char *what;
    std::string folder, name, applicationFolder, proposed;
  } cases[] = {
      {"drawing file", d + " ", " FRAME101 ", "/app", d + "/FRAME101.dxf"},
      {"input kind, no names", "", "", d, d + "/print.dxf"},
      {"input kind, folder only", d, "", "/app", d + "/print.dxf"},
      {"name of blanks", d, "    ", "/app", d + "/print.dxf"},
      {"name of dots", d, "..", "/app", d + "/print.dxf"},
      {"name that starts with a dot", d, ".frame", "/app", d + "/frame.dxf"},
      {"no folder anywhere", "", "", "", "print.dxf"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    s.data.settings.DataFolder3D = c.folder;
    s.data.settings.DataName3D = c.name;
    s.data.applicationFolder = c.applicationFolder;
    dialogs.requests.clear();
    dialogs.answers.push_back(std::nullopt);
    EXPECT_FALSE(run(nullptr));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].initialPath, c.proposed);
    EXPECT_TRUE(output::UsableDxfFileName(dialogs.requests[0].initialPath));
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

// A name the user types that would be hidden or nameless is refused with a
// message naming it, and the save dialog comes again in the same folder with
// a visible name; nothing is written under the refused name.
TEST_F(DxfCommand, HiddenOrBlankTypedNameIsRefusedAndAskedAgain) {
  const struct {
    const char *typed;
    bool refused;
  } cases[] = {
      {".dxf", true}, {"   .dxf", true},      {"   ", true},           {".frame.dxf", true},
      {".DXF", true}, {"frame 2.dxf", false}, {"FRAME101.DXF", false}, {"　架構.dxf", false},
  };
  s.data.settings.DataFolder3D = "";
  s.data.settings.DataName3D = "";
  s.data.applicationFolder = dir.string();
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    fs::remove_all(dir);
    fs::create_directories(dir / "chosen");
    dialogs.requests.clear();
    boxes.shown.clear();
    const std::string typed = (dir / "chosen" / c.typed).string();
    dialogs.answers.push_back(typed);
    const std::string fallback = (dir / "chosen" / "frame.dxf").string();
    if (c.refused) dialogs.answers.push_back(fallback);
    ASSERT_TRUE(run(nullptr));
    if (c.refused) {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, typed + "\r\n" + output::DxfFileNameRefusedMessage);
      ASSERT_EQ(dialogs.requests.size(), 2u);
      EXPECT_EQ(dialogs.requests[1].initialPath, (dir / "chosen" / "print.dxf").string());
      EXPECT_EQ(s.dxf.DxfOutputPath, fallback);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
      EXPECT_EQ(dialogs.requests.size(), 1u);
      EXPECT_EQ(s.dxf.DxfOutputPath, typed);
    }
    // One file in the folder, under a name the user can see.
    std::vector<std::string> files;
    for (const auto &e : fs::directory_iterator(dir / "chosen"))
      files.push_back(e.path().filename().string());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], fs::path(s.dxf.DxfOutputPath).filename().string());
  }
  // Refused, then the dialog cancelled: nothing is written at all.
  fs::remove_all(dir / "chosen");
  fs::create_directories(dir / "chosen");
  boxes.shown.clear();
  dialogs.answers.push_back((dir / "chosen" / ".dxf").string());
  dialogs.answers.push_back(std::nullopt);
  EXPECT_FALSE(run(nullptr));
  EXPECT_EQ(s.dxf.DxfCancelled, 1);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(fs::is_empty(dir / "chosen"));
}

TEST_F(DxfCommand, CancelledSaveWritesNothingButKeepsTheNames) {
  s.dxf.DxfOutputPath = (dir / "earlier.dxf").string();
  dialogs.answers.push_back(std::nullopt);
  auto cells = output::FillLayerNameGrid(s.dxf);
  cells[0] = "N";
  EXPECT_FALSE(run(&cells));
  EXPECT_EQ(s.dxf.DxfCancelled, 1);
  EXPECT_EQ(s.dxf.DxfOutputPath, (dir / "earlier.dxf").string());
  EXPECT_EQ(s.dxf.DxfLayerNames[1], "N");
  EXPECT_FALSE(fs::exists(dir / "earlier.dxf"));
  EXPECT_TRUE(fs::is_empty(dir));
}

// A dialog left without OK must not export to the path of an earlier command.
TEST_F(DxfCommand, DialogClosedWithoutOkExportsNothing) {
  dialogs.answers.push_back((dir / "first.dxf").string());
  ASSERT_TRUE(run(nullptr));
  fs::remove(dir / "first.dxf");
  EXPECT_FALSE(run(nullptr, /*ok=*/false));
  EXPECT_EQ(s.dxf.DxfCancelled, 1);
  EXPECT_FALSE(fs::exists(dir / "first.dxf"));
}

TEST_F(DxfCommand, ExistingFileIsReplaced) {
  const fs::path target = dir / "frame.dxf";
  { std::ofstream(target) << "old"; }
  dialogs.answers.push_back(target.string());
  ASSERT_TRUE(run(nullptr));
  auto lines = testing_util::ReadDxfLines(target.string());
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines.back(), "EOF");
}

TEST_F(DxfCommand, OnlyForTheInputKindAndWithAWindow) {
  s.data.dataKind = data::DataKind::Result3D;
  EXPECT_FALSE(run(nullptr));
  s.data.dataKind = data::DataKind::Input3D;
  s.HighestWindowSlot = -1; // no drawing window
  EXPECT_FALSE(run(nullptr));
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DxfCommand, UnwritableTargetReportsAndLeavesNoFile) {
  dialogs.answers.push_back((dir / "missing" / "out.dxf").string());
  EXPECT_FALSE(run(nullptr));
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "DXFファイルをオープンできません。");
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

} // namespace
