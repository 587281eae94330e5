// Default display styles and the three resets of the Option menu.
#include <gtest/gtest.h>

#include "data/data_kind.h"
#include "data/settings_drawing.h"
#include "output/appearance_defaults.h"
#include "output/appearance_elements.h"
#include "platform/settings_store.h"

namespace {

using namespace qora;
using data::DisplayColor;
using data::DrawingSettings;

constexpr DisplayColor White = 0xFFFFFF, Black = 0, Red = 0x0000FF, Yellow = 0x00FFFF,
                       Green = 0x00FF00, Cyan = 0xFFFF00, Magenta = 0xFF00FF;

struct Expected {
  const char *text; // the editor's row text
  DisplayColor colour;
  float size; // 0 for a colour-only element
};

// Every element, by its editor row, with its documented default.
const Expected Table[] = {
    {"架構図", White, 0},
    {"単独節点", White, 0},
    {"節点番号", Red, 8},
    {"骨組部材番号", Yellow, 8},
    {"トラス部材番号", Yellow, 8},
    {"壁エレメント番号", Yellow, 8},
    {"境界条件", Red, 8},
    {"断面記号", Red, 8},
    {"材端条件", Yellow, 8},
    {"部材座標方向軸", Magenta, 0},
    {"全体座標方向軸", Magenta, 0},
    {"節点荷重図", Yellow, 8},
    {"ＣＭＱ荷重図", Magenta, 8},
    {"部材荷重図", Green, 8},
    {"強制変位図", Cyan, 8},
    {"温度荷重図", Red, 8},
    {"変形図", Red, 8},
    {"モーメント図", Cyan, 8},
    {"せん断力図", Green, 8},
    {"軸力図", Red, 8},
    {"支点反力図", Yellow, 8},
    {"固有モード図", Red, 0},
    {"計算指定柱部材", Green, 8},
    {"計算指定はり部材", Cyan, 8},
    {"曲げ検定値", Cyan, 8},
    {"せん断検定値", Green, 8},
    {"検定値警告レベル", Yellow, 8},
    {"検定値不適合", Red, 8},
    {"タイトル", Black, 15},
    {"凡例", White, 12},
    {"荷重ケース", White, 12},
    {"モード次数", White, 12},
};

// A block where every style field differs from its default.
DrawingSettings scrambled() {
  DrawingSettings s;
  for (const auto &e : output::DisplayElementTable) {
    output::ElementColour(e, s) = 0x123456;
    if (!e.style) continue;
    auto &st = e.style(s);
    st.FontName = "Serif";
    st.FontSize = 20;
    st.FontBold = st.FontItalic = st.FontStrikethru = st.FontUnderline = -1;
  }
  s.BackgroundColor = 0x654321;
  s.FrameLineWidth = 3;
  s.DeformationLineType = 0;
  return s;
}

TEST(DefaultStyles, EveryElementHasItsDocumentedDefault) {
  const DrawingSettings &d = output::DefaultDisplayStyles();
  for (const Expected &x : Table) {
    const auto *e = output::FindDisplayElement(x.text);
    ASSERT_NE(e, nullptr) << x.text;
    DrawingSettings copy = d;
    EXPECT_EQ(output::ElementColour(*e, copy), x.colour) << x.text;
    if (x.size == 0) {
      EXPECT_EQ(e->style, nullptr) << x.text;
      continue;
    }
    ASSERT_NE(e->style, nullptr) << x.text;
    const auto &st = e->style(copy);
    EXPECT_EQ(st.FontName, "ＭＳ ゴシック") << x.text;
    EXPECT_EQ(st.FontSize, x.size) << x.text;
    EXPECT_EQ(st.FontBold | st.FontItalic | st.FontStrikethru | st.FontUnderline, 0) << x.text;
  }
  EXPECT_EQ(d.BackgroundColor, Black);
  EXPECT_EQ(d.FrameLineWidth, 1);
  EXPECT_EQ(d.DeformationLineType, 2);
}

// The defaults are the loader's fallbacks: an empty store read for a kind
// gives the same values for the elements that kind reads.
TEST(DefaultStyles, AgreeWithTheLoaderForEveryKind) {
  const auto empty = platform::SettingsStore::atPath("");
  for (auto kind :
       {data::DataKind::Input3D, data::DataKind::Result3D, data::DataKind::EigenResult3D,
        data::DataKind::InputM, data::DataKind::ResultM}) {
    DrawingSettings loaded;
    data::LoadDrawingParameters(empty, Variant::ThreeD, kind, loaded);
    DrawingSettings d = output::DefaultDisplayStyles();
    for (const auto *e : output::ElementListForKind(kind, true)) {
      EXPECT_EQ(output::ElementColour(*e, loaded), output::ElementColour(*e, d)) << e->text;
      if (e->style) {
        EXPECT_EQ(e->style(loaded).FontName, e->style(d).FontName) << e->text;
        EXPECT_EQ(e->style(loaded).FontSize, e->style(d).FontSize) << e->text;
      }
    }
  }
}

TEST(DefaultStyles, ColourResetTouchesOnlyColours) {
  DrawingSettings s = scrambled();
  output::ResetColourDefaults(s);
  DrawingSettings d = output::DefaultDisplayStyles();
  for (const auto &e : output::DisplayElementTable) {
    EXPECT_EQ(output::ElementColour(e, s), output::ElementColour(e, d)) << e.text;
    if (e.style) {
      EXPECT_EQ(e.style(s).FontName, "Serif");
      EXPECT_EQ(e.style(s).FontSize, 20);
      EXPECT_EQ(e.style(s).FontBold, -1);
    }
  }
  EXPECT_EQ(s.BackgroundColor, Black);
  EXPECT_EQ(s.FrameLineWidth, 3);
  EXPECT_EQ(s.DeformationLineType, 0);
}

// After the editor made the frame black (and with it the legend, load-case
// line and independent nodes), the colour reset brings all four back white.
TEST(DefaultStyles, ColourResetAfterABlackFrame) {
  DrawingSettings s = output::DefaultDisplayStyles();
  s.ModelDrawColor = Black;
  s.BackgroundColor = White;
  s.SubTitleStyle.Color = s.LoadCaseStyle.Color = s.IndipendentNodeColor = Black;
  output::ResetColourDefaults(s);
  EXPECT_EQ(s.ModelDrawColor, White);
  EXPECT_EQ(s.BackgroundColor, Black);
  EXPECT_EQ(s.SubTitleStyle.Color, White);
  EXPECT_EQ(s.LoadCaseStyle.Color, White);
  EXPECT_EQ(s.IndipendentNodeColor, White);
}

TEST(DefaultStyles, FontResetTouchesOnlyFonts) {
  DrawingSettings s = scrambled();
  s.TitleStyle.FontSize = 20;
  output::ResetFontDefaults(s);
  EXPECT_EQ(s.TitleStyle.FontName, "ＭＳ ゴシック");
  EXPECT_EQ(s.TitleStyle.FontSize, 15);
  EXPECT_EQ(s.TitleStyle.FontBold, 0);
  EXPECT_EQ(s.TitleStyle.FontItalic, 0);
  EXPECT_EQ(s.TitleStyle.Color, 0x123456);
  EXPECT_EQ(s.SubTitleStyle.FontSize, 12);
  EXPECT_EQ(s.LoadCaseStyle.FontSize, 12);
  EXPECT_EQ(s.MemberNumberStyles[data::WallIndex].FontSize, 8);
  EXPECT_EQ(s.PermissionFatalStyle.FontUnderline, 0);
  EXPECT_EQ(s.ModelDrawColor, 0x123456);
  EXPECT_EQ(s.FrameLineWidth, 3);
}

TEST(DefaultStyles, LineStyleResetAndRepeatedResets) {
  DrawingSettings s = scrambled();
  output::ResetLineStyleDefaults(s);
  EXPECT_EQ(s.FrameLineWidth, 1);
  EXPECT_EQ(s.DeformationLineType, 2);
  EXPECT_EQ(s.DisplacementStyle.Color, 0x123456);
  EXPECT_EQ(s.DisplacementStyle.FontName, "Serif");

  DrawingSettings once = scrambled(), twice = scrambled();
  for (auto *b : {&once, &twice}) {
    output::ResetColourDefaults(*b);
    output::ResetFontDefaults(*b);
  }
  output::ResetColourDefaults(twice);
  output::ResetFontDefaults(twice);
  for (const auto &e : output::DisplayElementTable) {
    EXPECT_EQ(output::ElementColour(e, once), output::ElementColour(e, twice));
    if (e.style) {
      EXPECT_EQ(e.style(once).FontSize, e.style(twice).FontSize);
    }
  }
}

} // namespace
