// The frame-model layers drawn on the recording surfaces: primitives, texts,
// anchors, alignments, colours and fonts per layer and variant.
#include "tests/layers/layer_fixture.h"

#include <cmath>

#include "engine/layer_axes.h"
#include "engine/layer_members.h"
#include "engine/layer_supports.h"

namespace layers_test {
namespace {

constexpr Colour Frame = 0x00FF00;

struct Line {
  double x1, y1, x2, y2;
  Colour colour;
};
void expectLines(const std::vector<RecordedCall> &calls, const std::vector<Line> &expected,
                 double tolerance = 1e-4) {
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_NEAR(calls[i].x1, expected[i].x1, tolerance);
    EXPECT_NEAR(calls[i].y1, expected[i].y1, tolerance);
    EXPECT_NEAR(calls[i].x2, expected[i].x2, tolerance);
    EXPECT_NEAR(calls[i].y2, expected[i].y2, tolerance);
    EXPECT_EQ(calls[i].colour, expected[i].colour);
  }
}

struct Text {
  std::string text;
  double x, y;
  int alignFlags;
  Colour colour;
  int escapement;
};
void expectTexts(const std::vector<RecordedCall> &calls, const std::vector<Text> &expected) {
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE("text " + expected[i].text);
    EXPECT_EQ(calls[i].text, expected[i].text);
    EXPECT_NEAR(calls[i].x1, expected[i].x, 1e-4);
    EXPECT_NEAR(calls[i].y1, expected[i].y, 1e-4);
    EXPECT_EQ(textAlignFlags(calls[i].align), expected[i].alignFlags);
    EXPECT_EQ(calls[i].colour, expected[i].colour);
    ASSERT_TRUE(calls[i].labelFont.has_value());
    EXPECT_EQ(calls[i].labelFont->escapement, expected[i].escapement);
  }
}

// Plan view of a beam along x, a truss along y, a flat wall panel and an
// independent node.
class PlanFrame : public FrameFixture {
protected:
  void build(Variant variant = Variant::ThreeD) {
    s.data.variant = variant;
    n1 = node(11, 0, 0, 0, "111111");
    n2 = node(12, 8, 0, 0, "110011");
    n3 = node(13, 8, 6, 0);
    n4 = node(14, 4, 3, 0); // no member
    w1 = node(21, 0, -8, 0);
    w2 = node(22, 4, -8, 0);
    w3 = node(23, 4, -6, 0);
    w4 = node(24, 0, -6, 0);
    beam(101, n1, n2, "  G1 ", "100", "011");
    truss(201, n2, n3, "T-1");
    wall(301, {w1, w2, w3, w4}, "W15");
    finish();
  }
  int n1, n2, n3, n4, w1, w2, w3, w4;
};

TEST_F(PlanFrame, MembersOnScreen) {
  build();
  auto calls = draw(LayerRenderer::FrameMembers);
  auto lines = only(calls, Kind::Line);
  const double widthOfA = screen.textWidth("a");
  // The flat panel's centre line runs from the middle of side 1-2 to the
  // middle of side 3-4: (2, -8) to (2, -6); offset h to either side.
  screen.setBaseFont("ＭＳ ゴシック", 10);
  const double h = screen.textWidth("0") * 0.15;
  expectLines(lines, {
                         {0, 0, 8, 0, Frame},
                         {8, 0, 8, 6, Frame},
                         {2 - h, -8, 2 - h, -6, Frame},
                         {2 + h, -8, 2 + h, -6, Frame},
                         {0, -8, 2, -8, Frame},
                         {2, -8, 4, -8, Frame},
                         {4, -6, 2, -6, Frame},
                         {2, -6, 0, -6, Frame},
                     });
  EXPECT_EQ(lines[0].lineWidth, 2);
  // The independent node is listed (node marks of the input kind) and gets
  // the frame circle.
  auto circles = only(calls, Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 4);
  EXPECT_DOUBLE_EQ(circles[0].y1, 3);
  EXPECT_NEAR(circles[0].radius, widthOfA * 0.4, 1e-6);
  EXPECT_EQ(circles[0].lineWidth, 2);
}

TEST_F(PlanFrame, MembersOnPaperFollowTheColourRule) {
  build();
  struct Case {
    std::int16_t colorPrint;
    data::DisplayColor frame;
    Colour expected;
  } cases[] = {{0, 0x00FF00, 0}, {1, 0x00FF00, 0x00FF00}, {1, 0xFFFFFF, 0}, {0, 0xFFFFFF, 0}};
  for (const auto &c : cases) {
    s.data.settings.ColorPrint = c.colorPrint;
    s.data.settings.ModelDrawColor = c.frame;
    auto lines = only(draw(LayerRenderer::FrameMembers, DevicePrinter), Kind::Line);
    ASSERT_FALSE(lines.empty());
    // Paper X = x + 5, Y = -y + 15.
    EXPECT_NEAR(lines[0].x1, 5, 1e-5);
    EXPECT_NEAR(lines[0].y1, 15, 1e-5);
    EXPECT_NEAR(lines[0].x2, 13, 1e-5);
    for (const auto &l : lines)
      EXPECT_EQ(l.colour, c.expected) << c.colorPrint << " " << c.frame;
    auto circles = only(printer.calls(), Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].radius, printer.textWidth("a") * 0.5, 1e-6);
  }
}

TEST_F(FrameFixture, WallInElevationAndSeenEndOn) {
  int c1 = node(1, 0, 0, 0), c2 = node(2, 6, 0, 0), c3 = node(3, 6, 0, 3), c4 = node(4, 0, 0, 3);
  wall(1, {c1, c2, c3, c4});
  finish(/*elevation=*/true);
  screen.setBaseFont("ＭＳ ゴシック", 10);
  const double h = screen.textWidth("0") * 0.15;
  screen.setBaseFont("ＭＳ ゴシック", 9);
  auto lines = only(draw(LayerRenderer::FrameMembers), Kind::Line);
  // Centre line (3, 0) to (3, 3); the double line h to either side; the two
  // end edges through the centre line's ends.
  expectLines(lines, {
                         {3 - h, 0, 3 - h, 3, Frame},
                         {3 + h, 0, 3 + h, 3, Frame},
                         {0, 0, 3, 0, Frame},
                         {3, 0, 6, 0, Frame},
                         {6, 3, 3, 3, Frame},
                         {3, 3, 0, 3, Frame},
                     });
  // Seen from above the centre line is a point: the wall draws nothing.
  view().Eye = {0, 0, 1};
  EXPECT_TRUE(only(draw(LayerRenderer::FrameMembers), Kind::Line).empty());
}

TEST_F(PlanFrame, NodeMarksIndependentOnlyOrAll) {
  build();
  s.data.settings.IndipendentNodeColor = 0x123456;
  auto circles = only(draw(LayerRenderer::NodeMarks), Kind::Circle);
  ASSERT_EQ(circles.size(), 1u); // Option 1: the independent node only
  EXPECT_DOUBLE_EQ(circles[0].x1, 4);
  EXPECT_EQ(circles[0].colour, 0x123456u);
  view().NodeMarks.Option = 0;
  EXPECT_EQ(only(draw(LayerRenderer::NodeMarks), Kind::Circle).size(), 8u);
  // On paper a white colour stays white when ColorPrint is set; black without.
  view().NodeMarks.Option = 1;
  s.data.settings.IndipendentNodeColor = 0xFFFFFF;
  s.data.settings.ColorPrint = 1;
  EXPECT_EQ(only(draw(LayerRenderer::NodeMarks, DevicePrinter), Kind::Circle)[0].colour, 0xFFFFFFu);
  s.data.settings.ColorPrint = 0;
  EXPECT_EQ(only(draw(LayerRenderer::NodeMarks, DevicePrinter), Kind::Circle)[0].colour, 0u);
}

TEST_F(PlanFrame, NodeNumbersRightBottomAtTheNode) {
  build();
  view().NodeNumbers.List = {};
  view().NodeNumbers.List[0] = 11;
  view().NodeNumbers.List[1] = 14; // 11 to 14; walls' corners not named
  auto texts = only(draw(LayerRenderer::NodeNumbers), Kind::Text);
  expectTexts(texts, {{"11", 0, 0, AlignRightBottom, 0x0000FF, 0},
                      {"12", 8, 0, AlignRightBottom, 0x0000FF, 0},
                      {"13", 8, 6, AlignRightBottom, 0x0000FF, 0},
                      {"14", 4, 3, AlignRightBottom, 0x0000FF, 0}});
  // The alignment found is set back.
  EXPECT_EQ(textAlignFlags(screen.textAlign()), 0);
  // Printer without ColorPrint: black; stroke anchor code 3.
  auto paper = only(draw(LayerRenderer::NodeNumbers, DevicePrinter), Kind::Text);
  ASSERT_EQ(paper.size(), 4u);
  EXPECT_EQ(paper[0].colour, 0u);
  EXPECT_EQ(s.draw.TextAlignCode, 3);
}

TEST_F(PlanFrame, NodeNumbersOfIndependentNodesOutsideTheRangeBox) {
  build();
  // The independent node is not listed when the range box excludes it.
  view().FrameDrawing.RangeBox = {-1, 9, -9, 1, -1, 1};
  ApplyDrawingRanges(s);
  auto texts = only(draw(LayerRenderer::NodeNumbers), Kind::Text);
  for (const auto &t : texts)
    EXPECT_NE(t.text, "14");
  EXPECT_EQ(s.NodeListed[0][n4], 0);
}

TEST_F(PlanFrame, SupportCodesOfShownDegreesOfFreedom) {
  build();
  auto texts = only(draw(LayerRenderer::SupportConditions), Kind::Text);
  expectTexts(texts, {{"111111", 0, 0, AlignCentreTop, 0x008080, 0},
                      {"110011", 8, 0, AlignCentreTop, 0x008080, 0}});
  view().Supports.DofShown = {1, 1, 1, 0, 0, 0};
  texts = only(draw(LayerRenderer::SupportConditions), Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "110");
  // None shown: all six, from now on.
  view().Supports.DofShown = {0, 0, 0, 0, 0, 0};
  EXPECT_EQ(only(draw(LayerRenderer::SupportConditions), Kind::Text)[1].text, "110011");
  EXPECT_EQ(view().Supports.DofShown, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
}

TEST(SupportCode, ShownCharactersAndFixedCount) {
  int fixed = 0;
  EXPECT_EQ(qora::engine::ShownSupportCode("110011", {1, 1, 1, 0, 0, 0}, fixed), "110");
  EXPECT_EQ(fixed, 2);
  EXPECT_EQ(qora::engine::ShownSupportCode("000111", {1, 1, 1, 0, 0, 0}, fixed), "000");
  EXPECT_EQ(fixed, 0);
  EXPECT_EQ(qora::engine::ShownSupportCode("      ", {1, 1, 1, 1, 1, 1}, fixed), "      ");
  EXPECT_EQ(fixed, 0);
  EXPECT_EQ(qora::engine::ShownSupportCode("1", {1, 1, 0, 0, 0, 0}, fixed), "1 ");
  EXPECT_EQ(fixed, 1);
}

struct LabelCase {
  Variant variant;
  std::vector<Text> numbers;
  std::vector<Text> names;
};

class MemberLabels : public PlanFrame, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MemberLabels, AnchorsAlignmentsAndFonts) {
  const LabelCase &c = GetParam();
  build(c.variant);
  view().MemberNumbers.Orders = {1, 100, 1};
  view().MemberNumbers.Options = {1, 0, 1};
  expectTexts(only(draw(LayerRenderer::MemberNumbers), Kind::Text), c.numbers);
  view().SectionNames.Shown = {1, 1, 1};
  expectTexts(only(draw(LayerRenderer::SectionNames), Kind::Text), c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, MemberLabels,
    ::testing::Values(LabelCase{Variant::ThreeD,
                                {{"B101", 5, 0, AlignLeftBottom, 0xFF0000, 0},
                                 {"201", 8, 3.75, AlignLeftBottom, 0x00FFFF, 900},
                                 {"W301", 2, -6.5, AlignLeftTop, 0xFF00FF, 0}},
                                {{"G1", 3, 0, AlignRightBottom, 0x800000, 0},
                                 {"T-1", 8, 2.25, AlignRightBottom, 0x800000, 900},
                                 {"W15", 2, -7.5, AlignLeftTop, 0x800000, 0}}},
                      LabelCase{Variant::M,
                                {{"B101", 6, 0, AlignCentreBottom, 0xFF0000, 0},
                                 {"201", 8, 4.5, AlignLeftBottom, 0x00FFFF, 900},
                                 {"W301", 2, -6.5, AlignLeftTop, 0xFF00FF, 0}},
                                {{"G1", 2, 0, AlignCentreBottom, 0x800000, 0},
                                 {"T-1", 8, 1.5, AlignRightBottom, 0x800000, 900},
                                 {"W15", 2, -7.5, AlignLeftTop, 0x800000, 0}}}));

TEST_F(PlanFrame, MemberNumbersKindsAndPaperColours) {
  build();
  // A kind whose word is 0 draws nothing; a member not drawn gets no number.
  view().MemberNumbers.Orders = {0, 1, 1};
  s.MemberDrawCodes[0][2] = 0; // the truss
  auto texts = only(draw(LayerRenderer::MemberNumbers), Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "301");
  // On paper without ColorPrint beams and trusses print black, walls in colour.
  s.MemberDrawCodes[0][2] = 1;
  view().MemberNumbers.Orders = {1, 1, 1};
  texts = only(draw(LayerRenderer::MemberNumbers, DevicePrinter), Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].colour, 0u);
  EXPECT_EQ(texts[1].colour, 0u);
  EXPECT_EQ(texts[2].colour, 0xFF00FFu);
}

// The printer colour rule of every label layer: the display colour with
// ColorPrint, black without (wall numbers keep their colour either way); the
// screen always shows the display colour.
TEST_F(PlanFrame, PrinterColourRuleOfEveryLabelLayer) {
  build();
  auto &v = view();
  v.NodeNumbers.List[0] = AllItems;
  v.Supports.List[0] = AllItems;
  v.MemberNumbers.Orders = {1, 1, 1};
  v.MemberNumbers.Lists = {};
  for (auto &list : v.MemberNumbers.Lists)
    list[0] = AllItems;
  v.SectionNames.Shown = {1, 1, 1};
  v.EndConditions.List[0] = AllItems;
  v.LocalAxes.List[0] = AllItems;
  struct Case {
    LayerRenderer layer;
    Kind kind;
    std::size_t item; // which recorded call of the kind
    Colour colour;
    bool keptWithoutColorPrint;
  } cases[] = {
      {LayerRenderer::NodeNumbers, Kind::Text, 0, 0x0000FF, false},
      {LayerRenderer::SupportConditions, Kind::Text, 0, 0x008080, false},
      {LayerRenderer::MemberNumbers, Kind::Text, 0, 0xFF0000, false},
      {LayerRenderer::MemberNumbers, Kind::Text, 1, 0x00FFFF, false},
      {LayerRenderer::MemberNumbers, Kind::Text, 2, 0xFF00FF, true},
      {LayerRenderer::SectionNames, Kind::Text, 0, 0x800000, false},
      {LayerRenderer::MemberEndConditions, Kind::Text, 0, 0x000080, false},
      {LayerRenderer::MemberLocalAxes, Kind::Line, 0, 0x808000, false},
      {LayerRenderer::GlobalAxes, Kind::Line, 0, 0x008000, false},
  };
  for (const Case &c : cases) {
    for (std::int16_t colorPrint : {0, 1}) {
      s.data.settings.ColorPrint = colorPrint;
      for (std::int16_t device : {DeviceScreen, DevicePrinter}) {
        const auto calls = only(draw(c.layer, device), c.kind);
        ASSERT_GT(calls.size(), c.item) << int(c.layer);
        const bool inColour = device == DeviceScreen || colorPrint != 0 || c.keptWithoutColorPrint;
        EXPECT_EQ(calls[c.item].colour, inColour ? c.colour : 0u)
            << int(c.layer) << " item " << c.item << " device " << device << " ColorPrint "
            << colorPrint;
      }
    }
  }
}

TEST_F(PlanFrame, SectionNamesSkipEmptyAndHiddenKinds) {
  build();
  s.data.model.TrussTable[1].sectionName = "   ";
  view().SectionNames.Shown = {1, 1, 0};
  auto texts = only(draw(LayerRenderer::SectionNames), Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "G1");
}

TEST_F(FrameFixture, EndCodesFollowTheMemberDirection) {
  int a = node(1, 0, 0, 0), b = node(2, 8, 0, 0), c = node(3, 8, 6, 0), d = node(4, 0, 6, 0),
      e = node(5, 4, 0, 0);
  beam(1, a, b, "", "100", "011");
  beam(2, c, d, "", "110", "001"); // right to left
  beam(3, e, c, "", "111", "111"); // not listed below
  finish();
  view().EndConditions.List = {};
  view().EndConditions.List[0] = 1;
  view().EndConditions.List[1] = 2;
  auto texts = only(draw(LayerRenderer::MemberEndConditions), Kind::Text);
  expectTexts(texts, {{"100", 0, 0, AlignLeftBottom, 0x000080, 0},
                      {"011", 8, 0, AlignRightBottom, 0x000080, 0},
                      {"110", 8, 6, AlignRightBottom, 0x000080, 0},
                      {"001", 0, 6, AlignLeftBottom, 0x000080, 0}});
  EXPECT_EQ(only(draw(LayerRenderer::MemberEndConditions, DevicePrinter), Kind::Text)[0].colour,
            0u);
}

// Beams 11, 12 and 15 and truss 13: a number no beam carries bounds a beam
// range like any other; a range that holds no beam and names a number no
// beam carries draws neither end codes nor local axes.
TEST_F(FrameFixture, BeamListsNamingANonBeamBoundTheRange) {
  int a = node(1, 0, 0, 0), b = node(2, 8, 0, 0), c = node(3, 8, 6, 0), d = node(4, 0, 6, 0);
  beam(11, a, b, "", "100", "001");
  beam(12, b, c, "", "110", "011");
  beam(15, d, a, "", "111", "010");
  truss(13, c, d);
  finish();
  struct Case {
    std::int32_t from, to;
    std::vector<std::string> codes; // end codes drawn, in order
  } cases[] = {
      {11, 12, {"100", "001", "110", "011"}},
      {12, 14, {"110", "011"}},                               // a range end needs no beam
      {1, 99999, {"100", "001", "110", "011", "111", "010"}}, // the dialogs' "all beams"
      {13, 15, {"111", "010"}},                               // 13 is a truss
      {14, 15, {"111", "010"}},                               // 14 is nothing
      {13, 14, {}},                                           // no beam between
      {16, 20, {}},                                           // beyond the last beam
      {15, 11, {}},                                           // from above to
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(std::to_string(k.from) + " to " + std::to_string(k.to));
    for (RangeList *list : {&view().EndConditions.List, &view().LocalAxes.List}) {
      *list = {};
      (*list)[0] = k.from;
      (*list)[1] = k.to;
    }
    std::vector<std::string> codes;
    for (const auto &t : only(draw(LayerRenderer::MemberEndConditions), Kind::Text))
      codes.push_back(t.text);
    EXPECT_EQ(codes, k.codes);
    auto arrows = draw(LayerRenderer::MemberLocalAxes);
    EXPECT_EQ(arrows.empty(), k.codes.empty());
  }
}

TEST(LocalAxes, ComputedFromTheOrientationVector) {
  data::ModelTables m;
  m.NodeTable = {{}, {1, 1, 0, 0, 0}, {2, 1, 5, 0, 0}};
  m.NodeCount = 2;
  m.BeamTable = {{}, {1, 1, 2, "000", "000", "", {0, 0, 1}}};
  m.BeamCount = 1;
  MemberAxisMatrix axes;
  ASSERT_TRUE(ComputeMemberLocalAxes(m, 1, axes));
  EXPECT_EQ(axes[0], (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(axes[1], (std::array<float, 3>{0, 0, 1}));
  EXPECT_EQ(axes[2], (std::array<float, 3>{0, -1, 0}));
  // Orientation along the member, or no length: no axes rather than NaN.
  m.BeamTable[1].orientation = {2, 0, 0};
  EXPECT_FALSE(ComputeMemberLocalAxes(m, 1, axes));
  m.BeamTable[1] = {1, 1, 1, "000", "000", "", {0, 0, 1}};
  EXPECT_FALSE(ComputeMemberLocalAxes(m, 1, axes));
}

TEST(LocalAxes, ArrowAngles) {
  EXPECT_FLOAT_EQ(AxisArrowAngle(0, -1, 0.1f, true), -1.570795f);
  EXPECT_FLOAT_EQ(AxisArrowAngle(0.05f, 1, 0.1f, true), 1.570795f);
  EXPECT_FLOAT_EQ(AxisArrowAngle(-1, 0.05f, 0.1f, true), 3.14159f);
  EXPECT_FLOAT_EQ(AxisArrowAngle(1, 0.05f, 0.1f, true), 0.0f);
  EXPECT_NEAR(AxisArrowAngle(-1, 1, 0.1f, true), std::atan(-1.0f) + 3.14159f, 1e-6);
}

TEST_F(FrameFixture, LocalAxesViewAlongLocalY) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b, "", "000", "000", {0, 0, 1});
  finish();
  auto calls = draw(LayerRenderer::MemberLocalAxes);
  // Seen from above local y points at the viewer: only "Z", L long, downwards.
  const double L = 2.5 * 0.2;
  auto lines = only(calls, Kind::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[0].x1, 2.5, 1e-5);
  EXPECT_NEAR(lines[0].y1, 0, 1e-5);
  EXPECT_NEAR(lines[0].x2, 2.5, 1e-5);
  EXPECT_NEAR(lines[0].y2, -L, 1e-5);
  EXPECT_EQ(lines[0].colour, 0x808000u);
  auto texts = only(calls, Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Z");
  EXPECT_EQ(screen.baseFontSize(), 9); // size put back, face "ＭＳ ゴシック"
  // In elevation both axes show, the longer one L long.
  view().Eye = {0, -1, 0};
  texts = only(draw(LayerRenderer::MemberLocalAxes), Kind::Text);
  ASSERT_EQ(texts.size(), 1u); // local z points at the viewer now
  EXPECT_EQ(texts[0].text, "Y");
}

TEST_F(FrameFixture, GlobalAxesInTheLowerLeftCorner) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b);
  finish();
  auto calls = draw(LayerRenderer::GlobalAxes);
  auto lines = only(calls, Kind::Line);
  auto texts = only(calls, Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "X");
  EXPECT_EQ(texts[1].text, "Y");
  EXPECT_EQ(texts[2].text, "Z");
  // Start five digit widths in from the lower left corner (-10, -10).
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_NEAR(lines[0].x1, -9, 1e-5);
  EXPECT_NEAR(lines[0].y1, -9, 1e-5);
  // X to the right, Y up, each L/sqrt(2) long; Z has no length in plan.
  const double L = 5 * 0.2, len = L / std::sqrt(2.0);
  EXPECT_NEAR(lines[0].x2, -9 + len, 1e-5);
  EXPECT_NEAR(lines[0].y2, -9, 1e-5);
  EXPECT_NEAR(lines[3].x2, -9, 1e-5);
  EXPECT_NEAR(lines[3].y2, -9 + len, 1e-5);
  EXPECT_EQ(lines[0].colour, 0x008000u);
  EXPECT_EQ(screen.baseFontName(), "ＭＳ ゴシック");
  EXPECT_EQ(screen.baseFontSize(), 10);
  // On paper without ColorPrint: black.
  for (const auto &l : only(draw(LayerRenderer::GlobalAxes, DevicePrinter), Kind::Line))
    EXPECT_EQ(l.colour, 0u);
}

// The layers draw what they can of bad input and never a coordinate that is
// not finite.
TEST_F(FrameFixture, BadInputDrawsNothingAtInfinity) {
  buildBadInput();
  auto &v = view();
  v.MemberNumbers.Orders = {1, 1, 1};
  v.SectionNames.Shown = {1, 1, 1};
  v.NodeNumbers.List[0] = AllItems;
  v.EndConditions.List[0] = AllItems;
  v.LocalAxes.List[0] = AllItems;
  for (std::int16_t device : {DeviceScreen, DevicePrinter}) {
    for (LayerRenderer r :
         {LayerRenderer::FrameMembers, LayerRenderer::NodeMarks, LayerRenderer::NodeNumbers,
          LayerRenderer::SupportConditions, LayerRenderer::MemberNumbers,
          LayerRenderer::SectionNames, LayerRenderer::MemberEndConditions,
          LayerRenderer::MemberLocalAxes, LayerRenderer::GlobalAxes}) {
      for (const auto &call : draw(r, device)) {
        EXPECT_TRUE(std::isfinite(call.x1) && std::isfinite(call.y1) && std::isfinite(call.x2) &&
                    std::isfinite(call.y2) && std::isfinite(call.radius))
            << int(r) << " " << call.text;
      }
    }
  }
}

} // namespace
} // namespace layers_test
