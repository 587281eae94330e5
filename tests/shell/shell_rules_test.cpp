// Rules of the shell that need no window: drawing kinds per data kind, the
// dispatch of their captions, the shutdown refusal text, dialog placement,
// the menu and toolbar switching, the mouse-mode toggles and the read-out.
#include <gtest/gtest.h>

#include "shell/button_tip.h"
#include "shell/dialog_names.h"
#include "shell/drawing_kinds.h"
#include "shell/menu_switching.h"

using namespace qora::shell;
using qora::data::DataKind;

namespace {

const std::vector<std::string> Frame8 = {"架構図",         "単独節点",      "修飾",
                                         "境界条件",       "断面記号",      "材端条件",
                                         "部材座標方向軸", "全体座標方向軸"};

std::vector<std::string> plus(std::vector<std::string> a, std::vector<std::string> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct KindCase {
  const char *name;
  DataKind kind;
  int analysisKind;
  long loadCases;
  std::vector<std::string> items;
};

} // namespace

TEST(DrawingKinds, ItemsPerDataKind) {
  const std::vector<KindCase> cases = {
      {"static result", DataKind::Result3D, 1, 0,
       plus(Frame8, {"荷重ケース指定", "変形図", "モーメント図", "せん断力図", "軸力図",
                     "支点反力図", "小数点以下桁数", "応力表示形式"})},
      {"result, analysis 2", DataKind::Result3D, 2, 0, Frame8},
      {"result, eigen analysis", DataKind::Result3D, 4, 0, {}},
      {"result, no analysis", DataKind::Result3D, 0, 0, {}},
      {"input with load cases", DataKind::Input3D, 0, 3,
       plus(Frame8, {"荷重図", "小数点以下桁数"})},
      {"input without load cases", DataKind::Input3D, 0, 0, Frame8},
      {"eigen result",
       DataKind::EigenResult3D,
       4,
       0,
       {"架構図", "修飾", "全体座標方向軸", "モード図"}},
      {"M input",
       DataKind::InputM,
       1,
       0,
       {"架構図", "修飾", "断面記号", "部材座標方向軸", "全体座標方向軸", "計算指定部材の表示"}},
      {"M result",
       DataKind::ResultM,
       1,
       0,
       {"架構図", "修飾", "断面記号", "部材座標方向軸", "全体座標方向軸", "荷重ケース指定",
        "断面算定結果の表示"}},
      {"unknown kind", DataKind::Unknown, 1, 0, {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(drawingKindItems(c.kind, c.analysisKind, true, c.loadCases), c.items) << c.name;
  // Loads not offered by the version rule: the input kind lists the frame only.
  EXPECT_EQ(drawingKindItems(DataKind::Input3D, 0, false, 5), Frame8);
}

TEST(DrawingKinds, EveryOfferedCaptionDispatches) {
  for (DataKind k : {DataKind::Input3D, DataKind::Result3D, DataKind::EigenResult3D,
                     DataKind::InputM, DataKind::ResultM})
    for (const auto &c : drawingKindItems(k, k == DataKind::EigenResult3D ? 4 : 1, true, 2))
      EXPECT_NE(drawingKindCommand(c).command, CommandId::None) << c;
}

TEST(DrawingKinds, DispatchSetsTheDialogIdOnlyWhereTheCommandDoes) {
  struct Row {
    const char *caption;
    CommandId command;
    int dialogId;
  };
  const Row rows[] = {
      {"架構図", CommandId::FrameDiagram, 0},
      {"全体座標方向軸", CommandId::GlobalAxes, 0},
      {"荷重ケース指定", CommandId::LoadCaseChoice, 0},
      {"変形図", CommandId::DeformationDiagram, 10},
      {"モーメント図", CommandId::MomentDiagram, 11},
      {"せん断力図", CommandId::ShearDiagram, 12},
      {"軸力図", CommandId::AxialDiagram, 13},
      {"支点反力図", CommandId::ReactionDiagram, 26},
      {"モード図", CommandId::ModeShapeDiagram, 15},
      {"荷重図", CommandId::LoadDiagram, 23},
      {"計算指定部材の表示", CommandId::CalcMemberDisplay, 31},
      {"断面算定結果の表示", CommandId::CheckRatioDisplay, 32},
      {"(ショートカットなし)", CommandId::None, 0},
      {"架構図 ", CommandId::None, 0},
  };
  for (const auto &r : rows) {
    auto c = drawingKindCommand(r.caption);
    EXPECT_EQ(c.command, r.command) << r.caption;
    EXPECT_EQ(c.dialogId, r.dialogId) << r.caption;
  }
}

TEST(DrawingKinds, ListHeightIs210TwipsAnItem) {
  EXPECT_EQ(drawingKindListHeightTwips(16), 3360);
  EXPECT_EQ(drawingKindListHeightTwips(0), 0);
}

TEST(Shutdown, RefusalTextPerOpenDialog) {
  DialogNameTable t;
  frm_WNameSet(t);
  const std::string tail =
      "」画面が表示されています。\r\n図化プログラムを終了する前にこの画面を閉じてください。";
  struct Row {
    int id;
    const char *name;
  };
  const Row rows[] = {{1, "架構図 出力コントロール"},
                      {2, "単独節点"},
                      {9, "荷重ケース指定または計算次数指定"},
                      {11, "モーメント図"},
                      {16, "方向"},
                      {20, "投象データ"},
                      {21, "タイトル・枠線の設定"},
                      {22, ""},
                      {23, ""},
                      {24, ""},
                      {26, ""},
                      {32, "検定値の図化指定"},
                      {40, ""}};
  for (const auto &r : rows)
    EXPECT_EQ(shutdownRefusalText(t, r.id), std::string("「") + r.name + tail) << r.id;
}

TEST(Shutdown, DialogNameTableHasExactlyTheNamedIds) {
  DialogNameTable t;
  frm_WNameSet(t);
  int named = 0;
  for (const auto &n : t)
    named += !n.empty();
  EXPECT_EQ(named, 22);
  EXPECT_EQ(dialogName(t, 0), "");
  EXPECT_EQ(dialogName(t, 41), "");
}

TEST(DialogPlacement, ByDialogId) {
  Rect screen{0, 0, 1600, 1200};
  Rect main{100, 50, 1200, 900};
  const int w = 300, h = 200, toolbarBottom = 60;
  // 1 pixel per 15 twips (96 dpi): 30 -> 2, 1000 -> 67, 670 -> 45.
  const double ppt = 1.0 / 15;
  struct Row {
    int id, left, top;
  };
  const Row rows[] = {{9, 650, 500},           {16, 650, 500}, {18, 650, 50 + 60 + 45},
                      {24, 650, 50 + 60 + 45}, {21, 650, 155}, {0, 102, 117},
                      {10, 102, 117},          {17, 102, 117}};
  for (const auto &r : rows) {
    Placement p = placeOptionDialog(r.id, screen, main, toolbarBottom, w, h, ppt);
    EXPECT_EQ(p.left, r.left) << r.id;
    EXPECT_EQ(p.top, r.top) << r.id;
  }
}

TEST(MenuSwitching, MainMenus) {
  using A = std::array<bool, 3>;
  EXPECT_EQ(mainMenusEnabled(true, -1, DataKind::Result3D), (A{true, true, true}));
  EXPECT_EQ(mainMenusEnabled(false, -1, DataKind::Result3D), (A{false, false, false}));
  EXPECT_EQ(mainMenusEnabled(true, 1, DataKind::Result3D), (A{true, false, true}));
  EXPECT_EQ(mainMenusEnabled(false, 2, DataKind::ResultM), (A{false, false, true}));
  // The eigen kind never has the registration menu.
  EXPECT_EQ(mainMenusEnabled(true, -1, DataKind::EigenResult3D), (A{true, false, true}));
  EXPECT_EQ(mainMenusEnabled(false, 1, DataKind::EigenResult3D), (A{false, false, false}));
}

TEST(MenuSwitching, ToolbarButtons) {
  for (int b : {2, 4, 5, 7, 8, 10, 11, 12}) {
    EXPECT_EQ(toolbarButtonEnabled(1, 5, b), b != 5) << b;
    EXPECT_EQ(toolbarButtonEnabled(0, 5, b), b == 5) << b;
    EXPECT_FALSE(toolbarButtonEnabled(2, 5, b)) << b;
    EXPECT_TRUE(toolbarButtonEnabled(1, -1, b)) << b;
    EXPECT_FALSE(toolbarButtonEnabled(0, -1, b)) << b;
  }
  for (int b : {1, 3, 6, 9})
    EXPECT_TRUE(isToolbarSeparator(b));
}

TEST(MenuSwitching, ZoomAndMoveExcludeEachOther) {
  auto z = pressZoomButton(0);
  EXPECT_EQ(z.mouseMode, 1);
  EXPECT_TRUE(z.zoomPressed);
  auto m = pressMoveButton(z.mouseMode);
  EXPECT_EQ(m.mouseMode, 2);
  EXPECT_FALSE(m.zoomPressed);
  EXPECT_TRUE(m.movePressed);
  auto off = pressMoveButton(m.mouseMode);
  EXPECT_EQ(off.mouseMode, 0);
  EXPECT_FALSE(off.movePressed);
  auto z2 = pressZoomButton(2);
  EXPECT_EQ(z2.mouseMode, 1);
  EXPECT_FALSE(z2.movePressed);
  EXPECT_EQ(pressZoomButton(1).mouseMode, 0);
}

TEST(CoordinateReadout, TwoDecimalsWithoutLeadingZero) {
  EXPECT_EQ(coordinateReadoutText(12.345, -0.5).toStdString(), " X:12.35 Y:-.50");
  EXPECT_EQ(coordinateReadoutText(0.25, 1000).toStdString(), " X:.25 Y:1000.00");
  EXPECT_EQ(formatHashDecimals2(-12.5).toStdString(), "-12.50");
}
