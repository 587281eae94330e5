// The calculation-group layer on the recording surface and the group labels.
#include <cmath>

#include "diagrams/calc_groups.h"
#include "diagrams/diagram_layers.h"
#include "tests/layers/layer_fixture.h"

namespace checks_test {
namespace {

using namespace layers_test;

constexpr Colour GirderColour = 0x00FFFF00, ColumnColour = 0x0000FF00;

// Beams 1 to 6 along x in plan, beam k at y = 2k - 8.
class CalcGroupLayer : public FrameFixture {
protected:
  CalcGroupLayer() {
    s.data.dataKind = data::DataKind::InputM;
    auto &st = s.data.settings;
    st.SectionDesignGirderStyle = {GirderColour, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.SectionDesignColumnStyle = {ColumnColour, "ＭＳ 明朝", 8, -1, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
      int a = node(100 + 2 * k, 0, float(2 * k - 8), 0);
      int b = node(101 + 2 * k, 8, float(2 * k - 8), 0);
      beam(k, a, b);
    }
    finish();
    diagrams::RegisterCheckLayers(s.layers);
  }
  void lists(std::vector<CalcGroupRecord> g, std::vector<CalcGroupRecord> c) {
    g.insert(g.begin(), CalcGroupRecord{});
    c.insert(c.begin(), CalcGroupRecord{});
    s.CalcGroupCountG = int(g.size()) - 1;
    s.CalcGroupCountC = int(c.size()) - 1;
    s.CalcGroupListG = g;
    s.CalcGroupListC = c;
  }
  void modes(std::int16_t g, std::int16_t c) { view().CalcLabelModes = {g, c}; }
  // (beam at the label's y, text) of every label, in drawing order.
  std::vector<std::pair<int, std::string>> labels(std::int16_t device = DeviceScreen) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto &t : only(draw(LayerRenderer::CalcMemberGroups, device), Kind::Text))
      out.push_back({int(std::lround((t.y1 + 8) / 2)), t.text});
    return out;
  }
  using Labels = std::vector<std::pair<int, std::string>>;
};

TEST_F(CalcGroupLayer, GroupLabelsListEveryGroupThatCoversTheMember) {
  lists({{1, 1, "G1"}, {-5, 1, "G1"}, {3, 2, "G2"}}, {});
  modes(2, 0);
  EXPECT_EQ(labels(), (Labels{{1, "G-1"}, {2, "G-1"}, {3, "G-1,2"}, {4, "G-1"}, {5, "G-1"}}));
  modes(1, 0);
  EXPECT_EQ(labels(), (Labels{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}}));
  lists({{1, 1, "G1    "}, {-5, 1, "      "}, {3, 2, "G2"}}, {});
  modes(0, 0);
  const auto calls = draw(LayerRenderer::CalcMemberGroups);
  EXPECT_EQ(only(calls, Kind::Text).size(), 1u); // blank labels draw the line only
  EXPECT_EQ(only(calls, Kind::Text)[0].text, "G1");
  EXPECT_EQ(only(calls, Kind::Line).size(), 5u);
}

TEST_F(CalcGroupLayer, BuildCalcGroupLabelLooksOnlyAtLaterEntries) {
  lists({{2, 1, ""}, {-4, 3, ""}, {3, 5, ""}, {0, 6, ""}, {-6, 7, ""}},
        {{3, 8, ""}, {-9999, 9, ""}});
  struct Row {
    int number, entry;
    std::int16_t list;
    const char *text;
  };
  const Row table[] = {
      {2, 1, diagrams::CalcListG, "G-1,7"},   // 2 to 4 starts above it; 0 to 6 covers it
      {3, 2, diagrams::CalcListG, "G-3,5,7"}, // the single 3, then 0 to 6
      {4, 2, diagrams::CalcListG, "G-3,7"},   {6, 4, diagrams::CalcListG, "G-6,7"},
      {5, 1, diagrams::CalcListC, "C-8,9"}, // any list but 1 is the C list
      {9, 9, diagrams::CalcListG, "G-"},    // no such entry
  };
  for (const Row &r : table)
    EXPECT_EQ(diagrams::BuildCalcGroupLabel(s, r.number, r.entry, r.list), r.text)
        << r.number << " " << r.entry;
}

TEST_F(CalcGroupLayer, LastBeamMarksAndNumbersThatAreNoBeams) {
  // Beam numbers 1 to 6: a range to -9999 reaches the last beam; a positive
  // 9999 covers 9999 up to the last number, which is nothing here.
  lists({{4, 1, ""}, {-9999, 1, ""}}, {{9999, 2, ""}});
  modes(1, 1);
  EXPECT_EQ(labels(), (Labels{{4, "4"}, {5, "5"}, {6, "6"}}));
  lists({{0, 1, ""}, {-2, 1, ""}, {2000000000, 1, ""}, {-2147483647, 1, ""}}, {});
  EXPECT_EQ(labels(), (Labels{{1, "1"}, {2, "2"}}));
}

TEST_F(CalcGroupLayer, AMemberOfBothListsIsDrawnOnceAsAGirder) {
  lists({{2, 1, "G"}, {-3, 1, "G"}}, {{3, 4, "C"}, {-5, 4, "C"}});
  modes(0, 0);
  s.MemberDrawCodes[0][5] = 0; // beam 5 outside the drawing range
  const auto calls = draw(LayerRenderer::CalcMemberGroups);
  const auto lines = only(calls, Kind::Line);
  const auto texts = only(calls, Kind::Text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].colour, GirderColour);
  EXPECT_EQ(lines[1].colour, GirderColour);
  EXPECT_EQ(lines[2].colour, ColumnColour);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "G");
  EXPECT_EQ(texts[2].text, "C");
  EXPECT_EQ(texts[2].colour, ColumnColour);
  EXPECT_EQ(texts[2].align, (TextAlign{HAlign::Center, VAlign::Top}));
  EXPECT_EQ(texts[2].labelFont->weight, 700);
}

TEST_F(CalcGroupLayer, EmptyListsDrawNothingAndPrintingWithoutColourIsBlack) {
  lists({}, {});
  s.CalcGroupCountG = -3;
  EXPECT_TRUE(draw(LayerRenderer::CalcMemberGroups).empty());
  lists({{1, 1, "G"}}, {{2, 1, "C"}});
  s.data.settings.ColorPrint = 0;
  const auto calls = draw(LayerRenderer::CalcMemberGroups, DevicePrinter);
  ASSERT_EQ(only(calls, Kind::Text).size(), 2u);
  for (const auto &c : calls)
    if (c.kind == Kind::Text || c.kind == Kind::Line) {
      EXPECT_EQ(c.colour, 0u);
    }
  EXPECT_EQ(only(calls, Kind::Text)[1].labelFont->weight, 700);
  EXPECT_EQ(s.draw.TextAlignCode, 11);
}

} // namespace
} // namespace checks_test
