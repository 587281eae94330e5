// The colour and font editor's logic: element lists, the font-flag texts,
// the background and contrast rules, and the dialog's flows from opening to
// OK.
#include <gtest/gtest.h>

#include "output/appearance_defaults.h"
#include "output/appearance_editor.h"

namespace {

using namespace qora;
using data::DataKind;
using data::DisplayColor;
using data::DrawingSettings;
using output::FontColorEditor;

constexpr DisplayColor White = 0xFFFFFF, Black = 0, Red = 0x0000FF, Yellow = 0x00FFFF;

std::vector<std::string> texts(DataKind kind, bool loads) {
  std::vector<std::string> out;
  for (const auto *e : output::ElementListForKind(kind, loads))
    out.emplace_back(e->text);
  return out;
}

TEST(ElementList, RowsOfEachDataKind) {
  struct Case {
    DataKind kind;
    bool loads;
    std::size_t count;
    const char *last;
  };
  for (const Case &c : {Case{DataKind::Input3D, true, 19, "荷重ケース"},
                        Case{DataKind::Input3D, false, 14, "荷重ケース"},
                        Case{DataKind::Result3D, true, 19, "荷重ケース"},
                        Case{DataKind::EigenResult3D, true, 10, "モード次数"},
                        Case{DataKind::InputM, true, 12, "凡例"},
                        Case{DataKind::ResultM, true, 15, "荷重ケース"}}) {
    auto t = texts(c.kind, c.loads);
    ASSERT_EQ(t.size(), c.count) << int(c.kind);
    EXPECT_EQ(t.front(), "架構図");
    EXPECT_EQ(t.back(), c.last);
  }
  EXPECT_TRUE(texts(DataKind::Unknown, true).empty());
  auto input = texts(DataKind::Input3D, true);
  EXPECT_EQ(input[11], "節点荷重図");
  EXPECT_EQ(input[15], "温度荷重図");
  auto noLoads = texts(DataKind::Input3D, false);
  EXPECT_EQ(std::count(noLoads.begin(), noLoads.end(), "節点荷重図"), 0);
  auto m = texts(DataKind::InputM, true);
  EXPECT_EQ(m[8], "計算指定柱部材");
  EXPECT_EQ(std::count(m.begin(), m.end(), "荷重ケース"), 0);
}

TEST(FontFlags, TextsRoundTripAndUnknownTextsLeaveFlags) {
  for (bool b : {true, false})
    for (bool i : {true, false})
      for (bool s : {true, false})
        for (bool u : {true, false}) {
          std::int16_t fb = 7, fi = 7, fs = 7, fu = 7;
          output::ReadFontFlags(output::StyleText(b, i), output::DecorationText(s, u), fb, fi, fs,
                                fu);
          EXPECT_EQ(fb, b ? -1 : 0);
          EXPECT_EQ(fi, i ? -1 : 0);
          EXPECT_EQ(fs, s ? -1 : 0);
          EXPECT_EQ(fu, u ? -1 : 0);
        }
  EXPECT_EQ(output::StyleText(true, true), "太字 斜体");
  EXPECT_EQ(output::DecorationText(true, true), "下線 取り消し線");
  std::int16_t b = 5, i = 5, s = 5, u = 5;
  output::ReadFontFlags("Heavy", "", b, i, s, u);
  EXPECT_EQ(b + i + s + u, 20);
}

TEST(FrameColours, BackgroundAndContrastRules) {
  EXPECT_EQ(output::FrameBackgroundFor(White), Black);
  EXPECT_EQ(output::FrameBackgroundFor(Black), White);
  EXPECT_EQ(output::FrameBackgroundFor(0x808080), Black);    // Gray
  EXPECT_EQ(output::FrameBackgroundFor(0xC0C0C0), 0x3F3F3F); // Silver
  EXPECT_EQ(output::FrameBackgroundFor(0x0080FF), 0xFF7F00); // (255,128,0)

  struct Case {
    DisplayColor frame, before, after;
  };
  for (const Case &c : {Case{Black, White, Black}, Case{White, Black, White},
                        Case{Red, White, White}, Case{Red, Black, Black}, Case{Black, Red, Red}}) {
    DrawingSettings s;
    s.ModelDrawColor = c.frame;
    s.SubTitleStyle.Color = s.LoadCaseStyle.Color = s.IndipendentNodeColor = c.before;
    s.NodeStyle.Color = c.before;
    output::ContrastRule(s);
    EXPECT_EQ(s.SubTitleStyle.Color, c.after);
    EXPECT_EQ(s.LoadCaseStyle.Color, c.after);
    EXPECT_EQ(s.IndipendentNodeColor, c.after);
    EXPECT_EQ(s.NodeStyle.Color, c.before); // no other colour is adjusted
  }
}

TEST(FrameColours, OnlyNamedColoursAreKept) {
  EXPECT_EQ(output::NearestNamedColour(0x0080FF), Yellow); // (255,128,0)
  EXPECT_EQ(output::NearestNamedColour(0xC0C0C0), 0xC0C0C0);
  EXPECT_EQ(output::NearestNamedColour(0x010101), Black);
  for (const auto &n : data::ColorNameTable)
    EXPECT_EQ(output::NearestNamedColour(n.value), n.value) << n.name;
}

class Editor : public ::testing::Test {
protected:
  Editor() : s(output::DefaultDisplayStyles()) {}
  int row(const FontColorEditor &ed, std::string_view text) {
    const auto &list = ed.controls().list;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->text == text) return int(i);
    ADD_FAILURE() << text;
    return -1;
  }
  DrawingSettings s;
};

TEST_F(Editor, OpensOnTheFrameRow) {
  s.FrameLineWidth = 2;
  s.ModelDrawColor = Red;
  s.BackgroundColor = 0xFFFF00;
  FontColorEditor ed(s, DataKind::Result3D, true);
  const auto &c = ed.controls();
  EXPECT_EQ(ed.shownElement()->text, "架構図");
  EXPECT_EQ(c.swatch, Red);
  EXPECT_EQ(c.backgroundSwatch, 0xFFFF00);
  EXPECT_EQ(c.lineWidthPosition, 1);
  EXPECT_TRUE(c.shown.background && c.shown.width);
  EXPECT_FALSE(c.shown.font || c.shown.size || c.shown.lineType);
  EXPECT_FALSE(ed.changeChoosesFont());
}

TEST_F(Editor, FontRowShowsItsRecordAndOkStoresIt) {
  s.NodeStyle = {Red, "  Sans  ", 10.5f, -1, 0, 0, -1};
  FontColorEditor ed(s, DataKind::Input3D, true);
  ed.selectRow(row(ed, "節点番号"));
  const auto &c = ed.controls();
  EXPECT_EQ(c.fontName, "Sans");
  EXPECT_EQ(c.sizeText, "10.5");
  EXPECT_EQ(c.styleText, "太字");
  EXPECT_EQ(c.decorationText, "下線");
  EXPECT_TRUE(c.shown.font && c.shown.size && !c.shown.lineType && !c.shown.background);
  ASSERT_TRUE(ed.changeChoosesFont());
  auto preset = ed.fontPreset();
  EXPECT_EQ(preset.name, "Sans");
  EXPECT_EQ(preset.size, 10.5f);
  EXPECT_TRUE(preset.bold && preset.underline && !preset.italic && !preset.strikethru);

  ed.takeFont(std::nullopt); // cancelled: nothing changes
  EXPECT_EQ(c.fontName, "Sans");
  ed.takeFont(output::FontChoice{"Serif", 12.5f, false, true, true, false});
  ed.takeColour(0x0000FE); // kept to the named colours
  EXPECT_EQ(c.styleText, "斜体");
  EXPECT_EQ(c.decorationText, "取り消し線");
  ed.saveElementStyle();
  EXPECT_EQ(s.NodeStyle.FontName, "Serif");
  EXPECT_EQ(s.NodeStyle.FontSize, 12.5f);
  EXPECT_EQ(s.NodeStyle.Color, Red);
  EXPECT_EQ(s.NodeStyle.FontBold, 0);
  EXPECT_EQ(s.NodeStyle.FontItalic, -1);
  EXPECT_EQ(s.NodeStyle.FontStrikethru, -1);
  EXPECT_EQ(s.NodeStyle.FontUnderline, 0);
}

// Only the row shown at OK is stored; changes to a row left before are lost,
// and a row chosen again shows its stored values.
TEST_F(Editor, OnlyTheRowShownIsStored) {
  FontColorEditor ed(s, DataKind::Input3D, true);
  ed.setLineWidthPosition(2);
  ed.selectRow(row(ed, "節点番号"));
  ed.takeColour(Yellow);
  ed.selectRow(row(ed, "断面記号"));
  ed.takeColour(0x00FF00);
  ed.selectRow(row(ed, "架構図"));
  EXPECT_EQ(ed.controls().lineWidthPosition, 0); // the stored width
  ed.selectRow(row(ed, "断面記号"));
  ed.takeColour(0x00FF00);
  ed.saveElementStyle();
  EXPECT_EQ(s.SectionNameStyle.Color, 0x00FF00);
  EXPECT_EQ(s.NodeStyle.Color, Red);
  EXPECT_EQ(s.FrameLineWidth, 1);
}

TEST_F(Editor, FrameColourCarriesBackgroundAndContrast) {
  struct Case {
    DisplayColor chosen, background, legend;
  };
  // Legend, load case and independent nodes start white (the defaults).
  for (const Case &c : {Case{Black, White, Black}, Case{0x808080, Black, White},
                        Case{0xC0C0C0, 0x3F3F3F, White}, Case{Red, 0xFFFF00, White}}) {
    DrawingSettings st = output::DefaultDisplayStyles();
    FontColorEditor ed(st, DataKind::Result3D, true);
    ed.takeColour(c.chosen);
    EXPECT_EQ(ed.controls().backgroundSwatch, c.background);
    ed.setLineWidthPosition(2);
    ed.saveElementStyle();
    EXPECT_EQ(st.ModelDrawColor, c.chosen);
    EXPECT_EQ(st.BackgroundColor, c.background);
    EXPECT_EQ(st.FrameLineWidth, 3);
    EXPECT_EQ(st.SubTitleStyle.Color, c.legend);
    EXPECT_EQ(st.LoadCaseStyle.Color, c.legend);
    EXPECT_EQ(st.IndipendentNodeColor, c.legend);
  }
}

TEST_F(Editor, ColourOutsideTheNamesIsKeptToTheNearestName) {
  FontColorEditor ed(s, DataKind::Input3D, true);
  ed.selectRow(row(ed, "全体座標方向軸"));
  EXPECT_FALSE(ed.changeChoosesFont());
  ed.takeColour(0x0080FF); // (255,128,0): no name; the store could only say "White"
  ed.saveElementStyle();
  EXPECT_EQ(s.GlobalCoordinateColor, Yellow);
  bool missed = true;
  data::RgbToColorName(s.GlobalCoordinateColor, missed);
  EXPECT_FALSE(missed);
}

TEST_F(Editor, CancelledColourDialogLeavesTheSwatch) {
  FontColorEditor ed(s, DataKind::Input3D, true);
  ed.selectRow(row(ed, "単独節点"));
  ed.takeColour(std::nullopt);
  EXPECT_EQ(ed.controls().swatch, White);
}

TEST_F(Editor, DefaultsFillTheControlsOnly) {
  s.ModelDrawColor = Black;
  s.BackgroundColor = White;
  s.FrameLineWidth = 3;
  s.SubTitleStyle.Color = s.LoadCaseStyle.Color = s.IndipendentNodeColor = Black;
  s.DisplacementStyle = {0x00FF00, "Serif", 20, -1, -1, -1, -1};
  s.DeformationLineType = 0;
  {
    FontColorEditor ed(s, DataKind::Result3D, true);
    ed.selectRow(row(ed, "変形図"));
    ed.restoreDefaults(); // then cancel: nothing stored
    const auto &c = ed.controls();
    EXPECT_EQ(c.swatch, Red);
    EXPECT_EQ(c.fontName, "ＭＳ ゴシック");
    EXPECT_EQ(c.sizeText, "8");
    EXPECT_EQ(c.styleText, "標準");
    EXPECT_EQ(c.decorationText, "なし");
    EXPECT_EQ(c.lineTypePosition, 2);
  }
  EXPECT_EQ(s.DisplacementStyle.FontName, "Serif");
  EXPECT_EQ(s.DeformationLineType, 0);

  FontColorEditor ed(s, DataKind::Result3D, true);
  ed.restoreDefaults(); // frame row, then OK
  ed.saveElementStyle();
  EXPECT_EQ(s.ModelDrawColor, White);
  EXPECT_EQ(s.BackgroundColor, Black);
  EXPECT_EQ(s.FrameLineWidth, 1);
  EXPECT_EQ(s.SubTitleStyle.Color, White);
  EXPECT_EQ(s.LoadCaseStyle.Color, White);
  EXPECT_EQ(s.IndipendentNodeColor, White);

  FontColorEditor title(s, DataKind::Result3D, true);
  title.selectRow(row(title, "タイトル"));
  title.restoreDefaults();
  EXPECT_EQ(title.controls().sizeText, "15");
  EXPECT_EQ(title.controls().swatch, Black);
}

TEST_F(Editor, LineTypeAndModeNumberRows) {
  FontColorEditor ed(s, DataKind::Result3D, true);
  ed.selectRow(row(ed, "変形図"));
  EXPECT_TRUE(ed.controls().shown.lineType);
  ed.setLineTypePosition(3);
  ed.saveElementStyle();
  EXPECT_EQ(s.DeformationLineType, 3);

  FontColorEditor eigen(s, DataKind::EigenResult3D, true);
  eigen.selectRow(row(eigen, "モード次数"));
  eigen.takeFont(output::FontChoice{"Mono", 9, true, false, false, false});
  eigen.takeColour(Yellow);
  eigen.saveElementStyle();
  EXPECT_EQ(s.LoadCaseStyle.FontName, "Mono");
  EXPECT_EQ(s.LoadCaseStyle.Color, Yellow);
  EXPECT_EQ(s.LoadCaseStyle.FontBold, -1);
}

TEST_F(Editor, UnknownKindHasNoRowsAndStoresNothing) {
  DrawingSettings before = s;
  FontColorEditor ed(s, DataKind::Unknown, true);
  EXPECT_EQ(ed.shownElement(), nullptr);
  ed.takeColour(Red);
  ed.restoreDefaults();
  ed.saveElementStyle();
  EXPECT_EQ(s.ModelDrawColor, before.ModelDrawColor);
}

} // namespace
