// The check-ratio layer on the recording surface: which beams are labelled,
// in which look, which lines are drawn over, the member lists and the
// printer.
#include "diagrams/check_ratios.h"
#include "diagrams/diagram_layers.h"
#include "engine/number_format.h"
#include "tests/layers/layer_fixture.h"

namespace checks_test {
namespace {

using namespace layers_test;

constexpr Colour MColour = 0x00FFFF00, QColour = 0x0000FF00, WarnColour = 0x0000FFFF,
                 FatalColour = 0x000000FF;

// Six beams along x in plan, numbers 10 to 60, beam k at y = 2k - 8.
class CheckRatioLayer : public FrameFixture {
protected:
  CheckRatioLayer() {
    s.data.dataKind = data::DataKind::ResultM;
    auto &st = s.data.settings;
    st.MormentPermissionStyle = {MColour, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.ShearPermissionStyle = {QColour, "ＭＳ 明朝", 8, 0, 0, 0, 0};
    st.PermissionWarningStyle = {WarnColour, "ＭＳ ゴシック", 10, -1, 0, 0, 0};
    st.PermissionFatalStyle = {FatalColour, "ＭＳ ゴシック", 11, -1, -1, 0, 0};
    for (int k = 1; k <= 6; ++k) {
      int a = node(100 + 2 * k, 0, float(2 * k - 8), 0);
      int b = node(101 + 2 * k, 8, float(2 * k - 8), 0);
      beam(10 * k, a, b);
    }
    finish();
    diagrams::RegisterCheckLayers(s.layers);
    auto &o = s.CheckOptions[0];
    o.ShowRatio = {1, 0, 0};
    o.MemberMode = 3;
    o.WarningLevel = 0.8f;
  }
  void ratios(std::initializer_list<CheckRatioRow> rows) {
    int b = 1;
    for (const auto &r : rows)
      s.CheckRatioTable[0][std::size_t(b++)] = r;
  }
  std::vector<std::int16_t> &codes() { return s.MemberDrawCodes[0]; }
  static float yOf(int beam) { return float(2 * beam - 8); }
};

TEST_F(CheckRatioLayer, LookAndLineFollowTheRatioAgainstLevelAndOne) {
  ratios({{0.004f, 0}, {0.005f, 0}, {0.79f, 0}, {0.80f, 0}, {1.00f, 0}, {1.01f, 0}});
  screen.setTextAlign({HAlign::Right, VAlign::Baseline});
  const auto calls = draw(LayerRenderer::CheckRatios);
  const auto texts = only(calls, Kind::Text);
  const auto lines = only(calls, Kind::Line);
  struct Want {
    int beam;
    Colour colour;
    bool line;
  };
  const Want want[] = {{2, MColour, false},
                       {3, MColour, false},
                       {4, WarnColour, true},
                       {5, WarnColour, true},
                       {6, FatalColour, true}};
  ASSERT_EQ(texts.size(), std::size(want));
  std::size_t line = 0;
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const Want &w = want[i];
    const float r = s.CheckRatioTable[0][std::size_t(w.beam)][0];
    EXPECT_EQ(texts[i].text, FormatFixedDecimals(r, 2)) << w.beam;
    EXPECT_EQ(texts[i].colour, w.colour) << w.beam;
    EXPECT_NEAR(texts[i].x1, 4.0, 1e-4) << w.beam; // the member's midpoint
    EXPECT_NEAR(texts[i].y1, yOf(w.beam), 1e-4) << w.beam;
    EXPECT_EQ(texts[i].align, (TextAlign{HAlign::Center, VAlign::Bottom})) << w.beam;
    ASSERT_TRUE(texts[i].labelFont) << w.beam;
    if (w.line) {
      ASSERT_LT(line, lines.size());
      EXPECT_EQ(lines[line].colour, w.colour) << w.beam;
      EXPECT_NEAR(lines[line].y1, yOf(w.beam), 1e-4);
      EXPECT_NEAR(lines[line].x2 - lines[line].x1, 8.0, 1e-4);
      ++line;
    }
  }
  EXPECT_EQ(line, lines.size());
  EXPECT_EQ(texts[1].text, "0.79");
  EXPECT_EQ(texts[4].labelFont->weight, 700);
  EXPECT_TRUE(texts[4].labelFont->italic);
  EXPECT_EQ(screen.textAlign(), (TextAlign{HAlign::Right, VAlign::Baseline}));
}

TEST_F(CheckRatioLayer, ABeamOverOneKeepsItsLineThroughTheShearPass) {
  ratios({{1.2f, 0.9f}, {0.1f, 0.85f}, {0, 0.3f}});
  s.CheckOptions[0].ShowRatio = {1, 1, 0};
  const auto calls = draw(LayerRenderer::CheckRatios);
  const auto texts = only(calls, Kind::Text);
  const auto lines = only(calls, Kind::Line);
  ASSERT_EQ(texts.size(), 5u);
  // M pass: beams 1, 2; Q pass: beams 1, 2, 3.
  EXPECT_EQ(texts[0].colour, FatalColour);
  EXPECT_EQ(texts[1].colour, MColour);
  EXPECT_EQ(texts[2].text, "0.90");
  EXPECT_EQ(texts[2].colour, WarnColour);
  EXPECT_EQ(texts[2].align, (TextAlign{HAlign::Center, VAlign::Top}));
  EXPECT_EQ(texts[3].colour, WarnColour);
  EXPECT_EQ(texts[4].colour, QColour);
  // Beam 1 once in the over-1.0 look; beam 2 once in the warning look (Q).
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].colour, FatalColour);
  EXPECT_NEAR(lines[0].y1, yOf(1), 1e-4);
  EXPECT_EQ(lines[1].colour, WarnColour);
  EXPECT_NEAR(lines[1].y1, yOf(2), 1e-4);
}

TEST_F(CheckRatioLayer, ListedBeamsOnlyUnlessAllMembersAndNeverUndrawnOnes) {
  ratios({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
  view().CheckRatios.MCheckList = {20, -40, 0};
  view().CheckRatios.QCheckList = {60, 0};
  s.CheckOptions[0].ShowRatio = {1, 1, 0};
  s.CheckOptions[0].MemberMode = 2;
  codes()[3] = 0; // beam 30 outside the drawing range
  auto labelled = [&] {
    std::vector<double> ys;
    for (const auto &t : only(draw(LayerRenderer::CheckRatios), Kind::Text))
      ys.push_back(t.y1);
    return ys;
  };
  EXPECT_EQ(labelled(), (std::vector<double>{yOf(2), yOf(4), yOf(6)}));
  s.CheckOptions[0].MemberMode = 3;
  EXPECT_EQ(labelled(), (std::vector<double>{yOf(1), yOf(2), yOf(4), yOf(5), yOf(6), yOf(1), yOf(2),
                                             yOf(4), yOf(5), yOf(6)}));
}

TEST_F(CheckRatioLayer, MarkingFollowsTheRangeRules) {
  struct Row {
    RangeList list;
    std::vector<int> marked; // beam indices
  };
  const Row table[] = {
      {{20, 0, 40, 99999, 10}, {2, 4}},
      {{15, -45}, {2, 3, 4}},
      {{30, -99999}, {3, 4, 5, 6}},
      {{50, -20}, {5}},
      {{-99999}, {1, 2, 3, 4, 5, 6}},
      {{65, -70}, {}},
      {{5, -8}, {}},
      {{25, -35}, {3}},
      {{0}, {}},
  };
  for (const Row &r : table) {
    for (int b = 1; b <= 6; ++b)
      codes()[std::size_t(b)] = b == 5 ? 21 : 1; // an old mark of another diagram
    codes()[1] = 0;                              // not drawn: never marked
    view().CheckRatios.QCheckList = r.list;
    diagrams::MarkCheckRatioMembers(s, 1);
    for (int b = 1; b <= 6; ++b) {
      const bool listed = std::find(r.marked.begin(), r.marked.end(), b) != r.marked.end();
      const int want = b == 1 ? 0 : listed ? 11 : 1;
      EXPECT_EQ(codes()[std::size_t(b)], want) << "beam " << b << " list " << r.list[0];
    }
  }
}

TEST_F(CheckRatioLayer, PrintedWithoutColourIsBlackInTheStylesFonts) {
  ratios({{0.5f, 0.9f}, {1.5f, 0}});
  s.CheckOptions[0].ShowRatio = {1, 1, 0};
  s.data.settings.ColorPrint = 0;
  auto calls = draw(LayerRenderer::CheckRatios, DevicePrinter);
  auto texts = only(calls, Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  for (const auto &t : texts)
    EXPECT_EQ(t.colour, 0u);
  for (const auto &l : only(calls, Kind::Line))
    EXPECT_EQ(l.colour, 0u);
  EXPECT_EQ(only(calls, Kind::Line).size(), 2u);
  ASSERT_TRUE(texts[1].labelFont);
  EXPECT_EQ(texts[1].labelFont->weight, 700); // the over-1.0 style's font
  EXPECT_EQ(s.draw.TextAlignCode, 11);
  s.data.settings.ColorPrint = -1;
  texts = only(draw(LayerRenderer::CheckRatios, DevicePrinter), Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].colour, MColour);
  EXPECT_EQ(texts[1].colour, FatalColour);
  EXPECT_EQ(texts[2].colour, WarnColour);
}

TEST_F(CheckRatioLayer, NothingWithoutRatiosOrOptions) {
  EXPECT_TRUE(draw(LayerRenderer::CheckRatios).empty());
  ratios({{0.5f, 0.5f}});
  s.CheckOptions[0].ShowRatio = {0, 0, 1};
  EXPECT_TRUE(draw(LayerRenderer::CheckRatios).empty());
  s.CheckOptions[0].ShowRatio = {-1, 1, 0}; // only 1 switches a pass on
  EXPECT_EQ(only(draw(LayerRenderer::CheckRatios), Kind::Text).size(), 1u);
  s.CheckRatioTable[0].resize(1); // a table shorter than the model
  EXPECT_TRUE(draw(LayerRenderer::CheckRatios).empty());
}

} // namespace
} // namespace checks_test
