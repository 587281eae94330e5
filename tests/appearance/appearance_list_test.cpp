// The read-only colour and font list: row sets per data kind and the cells
// of each row.
#include <gtest/gtest.h>

#include "output/appearance_defaults.h"
#include "output/appearance_list.h"

namespace {

using namespace qora;
using data::DataKind;
using data::DrawingSettings;

std::vector<std::string> captions(DataKind kind, const DrawingSettings &s) {
  std::vector<std::string> out;
  for (const auto &r : output::ColourFontListRows(kind, s))
    out.push_back(r.caption);
  return out;
}

TEST(ColourFontList, RowSetsOfEachKind) {
  const DrawingSettings &s = output::DefaultDisplayStyles();
  EXPECT_EQ(captions(DataKind::Input3D, s), (std::vector<std::string>{"架構図",
                                                                      "背景色(画面表示)",
                                                                      "単独節点",
                                                                      "節点番号",
                                                                      "骨組部材番号",
                                                                      "トラス部材番号",
                                                                      "壁エレメント番号",
                                                                      "境界条件",
                                                                      "断面記号",
                                                                      "材端条件",
                                                                      "部材座標方向軸",
                                                                      "全体座標方向軸",
                                                                      "節点荷重図",
                                                                      "ＣＭＱ荷重図",
                                                                      "部材荷重図",
                                                                      "強制変位図",
                                                                      "温度荷重図",
                                                                      "タイトル(印刷のみ)",
                                                                      "凡例",
                                                                      "荷重ケース"}));
  auto result = captions(DataKind::Result3D, s);
  ASSERT_EQ(result.size(), 20u);
  EXPECT_EQ(result[12], "変形図");
  EXPECT_EQ(result[16], "支点反力図");
  EXPECT_EQ(
      captions(DataKind::EigenResult3D, s),
      (std::vector<std::string>{"架構図", "背景色(画面表示)", "節点番号", "骨組部材番号",
                                "トラス部材番号", "壁エレメント番号", "全体座標方向軸",
                                "固有モード図", "タイトル(印刷のみ)", "凡例", "固有モード次数"}));
  auto m = captions(DataKind::InputM, s);
  ASSERT_EQ(m.size(), 13u);
  EXPECT_EQ(m[9], "断面算定計算指定(柱)");
  EXPECT_EQ(m.back(), "凡例");
  auto mr = captions(DataKind::ResultM, s);
  ASSERT_EQ(mr.size(), 16u);
  EXPECT_EQ(mr[9], "検定値図(曲げ検定値)");
  EXPECT_EQ(mr[12], "検定値図(不適合)");
  EXPECT_EQ(mr.back(), "荷重ケース");
  EXPECT_TRUE(captions(DataKind::Unknown, s).empty());
}

TEST(ColourFontList, CellsShowColourMarkFontAndSize) {
  DrawingSettings s = output::DefaultDisplayStyles();
  s.IndipendentNodeColor = 0;   // black: filled mark in black
  s.NodeStyle.Color = 0x0000FF; // red
  s.NodeStyle.FontSize = 10.5f;
  s.NodeStyle.FontBold = -1; // flags are not shown
  s.MemberNumberStyles[0].FontName.clear();
  auto rows = output::ColourFontListRows(DataKind::Input3D, s);
  struct Cells {
    const char *mark;
    data::DisplayColor colour;
    const char *font, *size;
  };
  auto check = [&](std::size_t i, Cells c) {
    SCOPED_TRACE(rows[i].caption);
    EXPECT_EQ(rows[i].mark, c.mark);
    EXPECT_EQ(rows[i].markColour, c.colour);
    EXPECT_EQ(rows[i].fontName, c.font);
    EXPECT_EQ(rows[i].fontSize, c.size);
  };
  check(0, {"□", 0, "─", "─"});                       // white frame: outlined, in black
  check(1, {"■", 0, "─", "─"});                       // black background
  check(2, {"■", 0, "─", "─"});                       // black independent nodes
  check(3, {"■", 0x0000FF, "ＭＳ ゴシック", "10.5"}); // red node numbers
  check(4, {"■", 0x00FFFF, "", "8"});                 // empty font name stays empty
  check(17, {"■", 0, "ＭＳ ゴシック", "15"});         // black title
  check(18, {"□", 0, "ＭＳ ゴシック", "12"});
}

TEST(ColourFontList, EigenModeRowShowsTheLoadCaseRecord) {
  DrawingSettings s = output::DefaultDisplayStyles();
  s.LoadCaseStyle.FontSize = 9;
  auto rows = output::ColourFontListRows(DataKind::EigenResult3D, s);
  ASSERT_EQ(rows.back().caption, "固有モード次数");
  EXPECT_EQ(rows.back().fontSize, "9");
}

} // namespace
