// The deformation and support-reaction layers on a recording surface.
#include <cmath>

#include "diagrams/range_choice.h"
#include "diagrams/reaction_diagram.h"
#include "tests/diagrams/diagram_fixture.h"

namespace diagrams_test {
namespace {

class Results : public DiagramFixture {
protected:
  void SetUp() override {
    node(1, 0, 0, 0);
    node(2, 6, 0, 0);
    node(3, 6, 0, 4);
    node(4, 0, 0, 4);
    node(5, 9, 0, 0); // isolated
    beam(1, 1, 2);
    beam(2, 2, 3);
    wall(1, {1, 2, 3, 4});
    ready();
    // Displacement scale 0.5 * 0.1 * 20 / 1 = 1.
    auto &d = s.data.results.DisplacementCache[0];
    d[3] = {3, 0.02f, 0.004f, -0.3f};
    d[4] = {4, 0.5f, 0, 0};
    view().Deformation.Lists = {};
    s.DeformationOutput[0].GridFlag = 1;
  }
  void values(int k, std::vector<int> entries) {
    auto &l = view().Deformation.Lists[std::size_t(k)];
    l = {};
    for (std::size_t i = 0; i < entries.size(); ++i)
      l[i] = entries[i];
  }
};

TEST_F(Results, DeformedMembersAndWallEdges) {
  const auto calls = draw(LayerRenderer::Deformation);
  const auto ls = lines(calls);
  // Two beams and two edges of the wall.
  ASSERT_EQ(ls.size(), 4u);
  EXPECT_NEAR(ls[1].x2, 6.02, 1e-5);
  EXPECT_NEAR(ls[1].y2, 3.7, 1e-5);
  // Wall: corners 1-2 and 3-4.
  EXPECT_NEAR(ls[3].x1, 6.02, 1e-5);
  EXPECT_NEAR(ls[3].x2, 0.5, 1e-5);
  for (const auto &l : ls) {
    EXPECT_EQ(l.colour, 0x00C0C0u);
    EXPECT_EQ(l.lineStyle, LineStyle::Dot);
  }
  EXPECT_TRUE(texts(calls).empty()); // no list, no value
  // The factor doubles every displacement.
  s.DeformationOutput[0].ScaleFactor = 2;
  EXPECT_NEAR(lines(draw(LayerRenderer::Deformation))[1].y2, 3.4, 1e-5);
}

TEST_F(Results, ValuesOfListedNodes) {
  values(0, {3});
  values(1, {-4});
  values(2, {3, 5});
  const auto t = texts(draw(LayerRenderer::Deformation));
  // δx of node 3; δy of nodes 1..4 only where written non-zero (node 3);
  // δz of node 3 (node 5 belongs to no drawn member).
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "0.020");
  EXPECT_EQ(t[1].text, "0.004");
  EXPECT_EQ(t[2].text, "-0.300");
  EXPECT_NEAR(t[0].x1, 6.02, 1e-5);
  // Above, on and below the displaced node.
  EXPECT_GT(t[0].y1, 3.7);
  EXPECT_LT(t[1].y1, 3.7);
  EXPECT_LT(t[2].y1, t[1].y1);
  EXPECT_NEAR(t[0].y1 - t[1].y1, t[1].y1 - t[2].y1, 1e-5);
  EXPECT_EQ(t[0].align, (TextAlign{HAlign::Left, VAlign::Bottom}));
}

TEST_F(Results, ThresholdUnitAndModeShapes) {
  values(0, {3, 4});
  s.DecimalOptions[0][0] = -1;
  s.data.results.DisplacementCache[0][4].x = 3.0f; // below 4.99: not written
  EXPECT_TRUE(texts(draw(LayerRenderer::Deformation)).empty());
  s.DecimalOptions[0][0] = 2;
  s.data.model.DataUnitCode = 3;
  s.data.results.DisplacementCache[0][3].x = 0.0123f;
  s.data.results.DisplacementCache[0][4].x = 0.00004f; // 0.004: below 0.00499
  auto t = texts(draw(LayerRenderer::Deformation));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "1.23");
  // A mode shape writes nothing and draws in the mode colour.
  s.data.dataKind = data::DataKind::EigenResult3D;
  const auto calls = draw(LayerRenderer::Deformation);
  EXPECT_TRUE(texts(calls).empty());
  EXPECT_EQ(lines(calls)[0].colour, 0x808080u);
}

TEST_F(Results, DeformationOnPaperWithoutColour) {
  values(0, {3});
  const auto calls = draw(LayerRenderer::Deformation, DevicePrinter);
  ASSERT_EQ(lines(calls).size(), 4u);
  for (const auto &c : calls)
    EXPECT_EQ(c.colour, 0u);
  EXPECT_EQ(texts(calls).size(), 1u);
}

class Reactions : public Results {
protected:
  void SetUp() override {
    Results::SetUp();
    auto &r = s.data.results.ReactionCache[0];
    r[1].r = {0, 0, 12, 0, 0, 0};
    r[2].r = {3, 0, -7, 0, 2, 1e-9f};
    auto &layer = view().Reactions;
    layer.From = 1, layer.To = 5;
    layer.Directions = {0, 0, 1, 0, 0, 0};
    layer.ShowValues = 1;
  }
};

TEST_F(Reactions, ZArrowsPointAtTheNodeOrAwayFromIt) {
  const auto calls = draw(LayerRenderer::SupportReactions);
  const auto ls = lines(calls);
  // Two arrows of three strokes. Sizes: u = 0.2, r = 0.16, L = 0.8; in
  // elevation X and Z share the length: 0.8 * 0.8 / 1.6 = 0.4.
  ASSERT_EQ(ls.size(), 6u);
  EXPECT_NEAR(ls[0].x1, 0, 1e-5);
  EXPECT_NEAR(ls[0].y1, -0.4, 1e-5); // below node 1, up to it
  EXPECT_NEAR(ls[0].y2, 0, 1e-5);
  EXPECT_NEAR(ls[3].x1, 6, 1e-5);
  EXPECT_NEAR(ls[3].y1, 0, 1e-5); // from node 2 downwards
  EXPECT_NEAR(ls[3].y2, -0.4, 1e-5);
  const auto t = texts(calls);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "12.0");
  EXPECT_EQ(t[0].align, (TextAlign{HAlign::Right, VAlign::Top}));
  EXPECT_EQ(t[1].text, "-7.0");
  EXPECT_EQ(t[2].text, "Ｚ");
  EXPECT_EQ(t[2].baseFontSize, 15);
  EXPECT_EQ(t[2].align, (TextAlign{HAlign::Left, VAlign::Top}));
  EXPECT_EQ(ls[0].colour, 0xC000C0u);
}

TEST_F(Reactions, LabelsStackAndSmallComponentsTakeNoLine) {
  view().Reactions.Directions = {1, 0, 1, 0, 1, 1};
  view().Reactions.From = 2;
  view().Reactions.To = 2;
  const auto calls = draw(LayerRenderer::SupportReactions);
  // Node 2: X arrow, Z arrow, one arc (θz is below 1e-8).
  EXPECT_EQ(only(calls, Kind::Arc).size(), 1u);
  const auto t = texts(calls);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, "3.0");
  EXPECT_EQ(t[1].text, "-7.0");
  EXPECT_EQ(t[2].text, "2.0");
  EXPECT_EQ(t[3].text, "Ｘ，Ｚ，θｙ，θｚ");
  EXPECT_NEAR(t[0].y1 - t[1].y1, t[1].y1 - t[2].y1, 1e-5);
  EXPECT_GT(t[0].y1, t[1].y1);
}

TEST_F(Reactions, MissingNodeDrawsNothing) {
  view().Reactions.From = 7;
  EXPECT_TRUE(draw(LayerRenderer::SupportReactions).empty());
  view().Reactions.From = 1;
  view().Reactions.ShowValues = 0;
  const auto calls = draw(LayerRenderer::SupportReactions, DevicePrinter);
  const auto t = texts(calls);
  ASSERT_EQ(t.size(), 1u); // the legend only
  for (const auto &c : calls)
    EXPECT_EQ(c.colour, 0u);
  // The printer gets its font size back.
  EXPECT_EQ(printer.baseFontSize(), 9);
}

// A two-storey frame of three bays' columns, numbered as its engineer
// likes; the three base nodes (x = 0, 5, 10) carry Z reactions 11, 22, 33.
struct Numbering {
  const char *name;
  std::array<int, 3> base, top;
};
const Numbering Tidy{"tidy", {1, 2, 3}, {4, 5, 6}};
const Numbering ByFloor{"by floor", {101, 102, 103}, {201, 202, 203}};
const Numbering WithGaps{"with gaps", {101, 103, 107}, {205, 206, 210}};

class ReactionRange : public DiagramFixture {
public:
  void TestBody() override {}
  void build(const Numbering &n) {
    for (int k = 0; k < 3; ++k)
      node(n.base[std::size_t(k)], 5.0f * float(k), 0, 0, "111111");
    for (int k = 0; k < 3; ++k)
      node(n.top[std::size_t(k)], 5.0f * float(k), 0, 4);
    for (int k = 0; k < 3; ++k)
      beam(11 + k, 1 + k, 4 + k);
    beam(21, 4, 5);
    beam(22, 5, 6);
    ready();
    auto &r = s.data.results.ReactionCache[0];
    for (int k = 0; k < 3; ++k)
      r[std::size_t(1 + k)].r = {0, 0, 11.0f * float(k + 1), 0, 0, 0};
    auto &layer = view().Reactions;
    layer.Directions = {0, 0, 1, 0, 0, 0};
    layer.ShowValues = 1;
  }
  // The range typed into the dialog's from and to boxes (0 = blank), stored
  // by its OK; then the value labels drawn, as x of the node and text.
  std::vector<std::pair<float, std::string>> labelsFor(std::int32_t from, std::int32_t to) {
    s.DialogWindow = 0;
    EXPECT_TRUE(qora::diagrams::StoreReactionRange(s, {from, to}));
    std::vector<std::pair<float, std::string>> out;
    for (const auto &t : texts(draw(LayerRenderer::SupportReactions)))
      if (t.text != "Ｚ") out.emplace_back(float(t.x1), t.text);
    return out;
  }
};

TEST(ReactionRanges, DrawTheSupportsOfTheTypedRangeWhateverTheNumbering) {
  using Labels = std::vector<std::pair<float, std::string>>;
  const Labels all{{0.0f, "11.0"}, {5.0f, "22.0"}, {10.0f, "33.0"}};
  const Labels firstTwo{{0.0f, "11.0"}, {5.0f, "22.0"}};
  const Labels lastTwo{{5.0f, "22.0"}, {10.0f, "33.0"}};
  const Labels none;
  struct Case {
    const Numbering *numbering;
    std::int32_t from, to;
    Labels drawn;
  };
  const Case cases[] = {
      // Both boxes blank: every supported node.
      {&Tidy, 0, 0, all},
      {&ByFloor, 0, 0, all},
      {&WithGaps, 0, 0, all},
      // A from alone bounds the range from the first node, a node number or not.
      {&Tidy, 2, 0, firstTwo},
      {&ByFloor, 102, 0, firstTwo},
      {&ByFloor, 150, 0, all},
      {&WithGaps, 105, 0, firstTwo},
      {&WithGaps, 50, 0, none},
      // A to alone draws nothing.
      {&ByFloor, 0, 150, none},
      // From and to.
      {&Tidy, 2, 3, lastTwo},
      {&ByFloor, 102, 203, lastTwo},
      {&WithGaps, 103, 60000, lastTwo},
      // A from that no node carries bounds the range; a range with no node
      // in it, a reversed range.
      {&WithGaps, 104, 200, {{10.0f, "33.0"}}},
      {&WithGaps, 108, 200, none},
      {&ByFloor, 99999, 1, none},
      {&Tidy, 99999, 1, none},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.numbering->name) + " " + std::to_string(c.from) + " to " +
                 std::to_string(c.to));
    ReactionRange fx;
    fx.build(*c.numbering);
    const Labels got = fx.labelsFor(c.from, c.to);
    ASSERT_EQ(got.size(), c.drawn.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.drawn[i].first, 1e-4);
      EXPECT_EQ(got[i].second, c.drawn[i].second);
    }
  }
}

TEST(ReactionLegend, JoinsTheTickedDirections) {
  EXPECT_EQ(qora::diagrams::ReactionLegend({1, 0, 1, 0, 1, 0}), "Ｘ，Ｚ，θｙ");
  EXPECT_EQ(qora::diagrams::ReactionLegend({0, 0, 1, 0, 0, 0}), "Ｚ");
  EXPECT_EQ(qora::diagrams::ReactionLegend({0, 0, 0, 0, 0, 0}), "");
}

} // namespace
} // namespace diagrams_test
