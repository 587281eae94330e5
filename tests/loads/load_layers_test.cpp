// The five load layers drawn on recording surfaces: symbols, label lines,
// legends, the free-node rule, ranges, member-load labels and bars, CMQ
// marks and temperature circles.
#include <cmath>

#include "diagrams/diagram_layers.h"
#include "diagrams/load_renderers.h"
#include "tests/layers/layer_fixture.h"

namespace {

using namespace layers_test;
namespace d = qora::diagrams;

class LoadLayers : public FrameFixture {
protected:
  LoadLayers() {
    auto &st = s.data.settings;
    st.NodeForceStyle = {0x0000C0, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.DispForceStyle = {0x00C000, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.CMQForceStyle = {0xC00000, "ＭＳ 明朝", 9, 0, 0, 0, 0};
    st.MemberLoadStyle = {0xC000C0, "ＭＳ 明朝", 9, 0, 0, 0, 0};
    st.TempForceStyle = {0x00C0C0, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    d::RegisterLoadLayers(s.layers);
  }

  // One load case with the given counts; window 0 with the case chosen.
  void loads(int nodal, int cmq, int member) {
    s.LoadCaseTotal = 1;
    s.LoadCaseTable = {{}, {1, nodal, cmq, member}};
    s.NodalLoadMax = nodal, s.CmqLoadMax = cmq, s.MemberLoadMax = member;
  }
  void ready(bool elevation = false) {
    finish(elevation);
    s.DecimalOptions[0] = {1, 2, 1, 1, 0, 0};
    if (s.LoadDiagramOptions.empty()) s.LoadDiagramOptions.resize(1);
    s.LoadDiagramOptions[0].CaseRows = {1, 1, 1, -1, -1, -1};
    for (auto *l : {&view().NodalLoads, &view().ForcedDisplacements}) {
      l->From = 1, l->To = 99999;
      l->Directions = {1, 1, 1, 1, 1, 1};
    }
    view().CmqLoads.From = view().MemberLoads.From = view().TemperatureLoads.From = 1;
    view().CmqLoads.To = view().MemberLoads.To = view().TemperatureLoads.To = 99999;
  }
  float H() const { return float(std::fabs(screen.textHeight("0"))); }
  static std::vector<std::string> texts(const std::vector<RecordedCall> &calls) {
    std::vector<std::string> t;
    for (const auto &c : only(calls, Kind::Text))
      t.push_back(c.text);
    return t;
  }
};

TEST_F(LoadLayers, AxesOfAPlanViewFollowTheStoredGeometry) {
  node(1, 0, 0, 0);
  ready();
  std::array<float, 3> len{}, ang{};
  d::ProjectGlobalAxes(s, 5, len, ang);
  EXPECT_NEAR(len[0], 5 / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(len[1], 5 / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(len[2], 0, 1e-6);
  EXPECT_NEAR(ang[0], 0, 1e-6);
  EXPECT_NEAR(ang[1], 1.570795, 1e-5);
  EXPECT_NEAR(ang[2], 1.570795, 1e-6);
  // A symbol unit of 0 gives no arrows rather than a division by zero.
  d::ProjectGlobalAxes(s, 0, len, ang);
  EXPECT_EQ(len, (std::array<float, 3>{0, 0, 0}));
}

TEST_F(LoadLayers, NodalLoadSymbolsLabelLinesAndLegend) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b);
  loads(1, 0, 0);
  ready();
  s.NodalLoadCache[0][1] = {2, {-10, 0, 0, 0, 0, 5}};
  view().NodalLoads.Directions = {1, 1, 0, 0, 0, 1}; // X, Y, θz
  view().NodalLoads.ShowValues = 1;
  auto calls = draw(LayerRenderer::NodalLoads);

  // A negative X still points along +X: shaft from the node, length 0.8·0.2·5/√2.
  auto lines = only(calls, Kind::Line);
  ASSERT_GE(lines.size(), 3u);
  const double L = 0.8 * 0.2;
  EXPECT_NEAR(lines[0].x1, 5, 1e-5);
  EXPECT_NEAR(lines[0].x2, 5 + 5 * L / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(lines[0].y2, 0, 1e-5);
  // One moment arc for θz, none for the zero Y component.
  auto arcs = only(calls, Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].radius, L, 1e-5);
  // Labels on lines 0 and 2; line 1 (Y, zero) stays empty; then the legend.
  auto text = only(calls, Kind::Text);
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0].text, "-10.0");
  EXPECT_NEAR(text[0].y1, -0.2 * H(), 1e-4);
  EXPECT_EQ(text[1].text, "5.0");
  EXPECT_NEAR(text[1].y1, -(0.2 + 0.8 * 2) * H(), 1e-4);
  EXPECT_EQ(text[0].align, (TextAlign{HAlign::Left, VAlign::Top}));
  EXPECT_EQ(text[0].colour, 0x0000C0u);
  EXPECT_EQ(text[2].text, "Ｘ，Ｙ，θｚ");
  EXPECT_FALSE(text[2].labelFont.has_value()); // the picture's own font
  // The device gets its alignment back.
  EXPECT_EQ(screen.textAlign(), (TextAlign{}));
}

TEST_F(LoadLayers, NodeListedTwiceIsDrawnOnceWithItsFirstEntry) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b);
  loads(3, 0, 0);
  ready();
  s.NodalLoadCache[0][1] = {2, {0, 0, 7}};
  s.NodalLoadCache[0][2] = {2, {0, 0, 9}};
  s.NodalLoadCache[0][3] = {77, {1}}; // not a node of the model
  view().NodalLoads.Directions = {0, 0, 1, 0, 0, 0};
  view().NodalLoads.ShowValues = 1;
  EXPECT_EQ(texts(draw(LayerRenderer::NodalLoads)), (std::vector<std::string>{"7.0", "Ｚ"}));
}

struct FreeNodeCase {
  const char *name;
  bool withMember; // a beam elsewhere in the model
  bool marksOn;
  bool insideBox;
  bool drawn;
};

TEST_F(LoadLayers, FreeNodesFollowTheNodeMarksAndTheRangeBox) {
  const std::vector<FreeNodeCase> cases = {
      {"marks on, inside", true, true, true, true},
      {"marks off", true, false, true, false},
      {"outside the box", true, true, false, false},
      {"no members at all", false, false, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    s = Session{};
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::Input3D;
    s.data.model = {};
    auto &m = s.data.model;
    m.NodeTable.resize(1), m.SupportCodeTable.resize(1), m.BeamTable.resize(1);
    m.TrussTable.resize(1), m.WallTable.resize(1);
    s.draw.screen = &screen;
    s.draw.printer = &printer;
    s.draw.VisibleRange = {-10, 20, -10, 10};
    s.draw.DigitWidth = {0.2f, 0.2f, 0, 0};
    d::RegisterLoadLayers(s.layers);
    int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
    node(3, 2, 5, 0); // free
    if (c.withMember) beam(1, a, b);
    loads(1, 0, 0);
    ready();
    s.NodalLoadCache[0][1] = {3, {0, 0, 4}};
    view().NodalLoads.Directions = {0, 0, 1, 0, 0, 0};
    view().NodeMarks.Order = c.marksOn ? 100 : 0;
    if (!c.insideBox) view().FrameDrawing.RangeBox = {-1, 6, -1, 1, -1, 1};
    ApplyDrawingRanges(s);
    s.NodeListed[0][3] = 0; // not picked by the frame's own node selection
    const auto lines = only(draw(LayerRenderer::NodalLoads), Kind::Line);
    EXPECT_EQ(!lines.empty(), c.drawn);
  }
}

struct RangeCase {
  const char *name;
  std::int32_t from, to;
  std::vector<std::string> labels;
};

TEST_F(LoadLayers, RangeOfTheLayerSelectsNodes) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0), c = node(3, 10, 0, 0);
  beam(1, a, b), beam(2, b, c);
  loads(3, 0, 0);
  ready();
  s.NodalLoadCache[0][1] = {1, {1}};
  s.NodalLoadCache[0][2] = {2, {2}};
  s.NodalLoadCache[0][3] = {3, {3}};
  view().NodalLoads.Directions = {1, 0, 0, 0, 0, 0};
  view().NodalLoads.ShowValues = 1;
  const std::vector<RangeCase> cases = {
      {"all", 1, 99999, {"1.0", "2.0", "3.0", "Ｘ"}}, {"two to three", 2, 3, {"2.0", "3.0", "Ｘ"}},
      {"from alone", 2, 0, {"1.0", "2.0", "Ｘ"}},     {"from above to", 3, 2, {"Ｘ"}},
      {"unknown number draws nothing", 7, 9, {}},
  };
  for (const auto &rc : cases) {
    SCOPED_TRACE(rc.name);
    view().NodalLoads.From = rc.from, view().NodalLoads.To = rc.to;
    EXPECT_EQ(texts(draw(LayerRenderer::NodalLoads)), rc.labels);
  }
}

TEST_F(LoadLayers, ForcedDisplacementsSitRightOfTheNodeWithTheLowerLegend) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b);
  loads(1, 0, 0);
  ready();
  s.ForcedDisplacementCount = 2;
  s.ForcedDisplacementTable = {{}, {1, {0, 0, -0.01f}}, {2, {0, 0, 0, 0, 0.002f}}};
  s.NodalLoadCache[0][1] = {2, {3}};
  view().ForcedDisplacements.Directions = {0, 0, 1, 0, 1, 0};
  view().ForcedDisplacements.ShowValues = 1;
  view().NodalLoads.Directions = {1, 0, 0, 0, 0, 0};
  auto forced = only(draw(LayerRenderer::ForcedDisplacements), Kind::Text);
  ASSERT_EQ(forced.size(), 3u);
  EXPECT_EQ(forced[0].text, "-0.01");
  EXPECT_EQ(forced[0].align, (TextAlign{HAlign::Right, VAlign::Top}));
  EXPECT_EQ(forced[1].text, "0.00");
  EXPECT_NEAR(forced[1].y1, -(0.2 + 0.8) * H(), 1e-4);
  EXPECT_EQ(forced[2].text, "Ｚ，θｙ");
  EXPECT_EQ(forced[2].align, (TextAlign{HAlign::Left, VAlign::Top}));
  auto nodal = only(draw(LayerRenderer::NodalLoads), Kind::Text);
  ASSERT_EQ(nodal.size(), 1u);
  const double line = std::fabs(screen.textHeight("あ"));
  EXPECT_NEAR(nodal[0].y1 - forced[2].y1, 1.1 * line, 1e-4);
  EXPECT_NEAR(nodal[0].x1, forced[2].x1, 1e-6);
  EXPECT_NEAR(forced[2].x1, -10 + 15 * 0.2, 1e-5);
}

TEST_F(LoadLayers, PrinterDrawsBlackAndPutsItsFontSizeBack) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b);
  loads(1, 0, 0);
  ready();
  s.NodalLoadCache[0][1] = {2, {4}};
  view().NodalLoads.Directions = {1, 0, 0, 0, 0, 0};
  view().NodalLoads.ShowValues = 1;
  printer.setBaseFont("ＭＳ 明朝", 12);
  auto calls = draw(LayerRenderer::NodalLoads, DevicePrinter);
  ASSERT_FALSE(only(calls, Kind::Line).empty());
  for (const auto &c : only(calls, Kind::Line))
    EXPECT_EQ(c.colour, 0u);
  EXPECT_EQ(s.draw.TextAlignCode, 2);
  EXPECT_DOUBLE_EQ(printer.baseFontSize(), 12);
  EXPECT_EQ(texts(calls), (std::vector<std::string>{"4.0", "Ｘ"}));
  s.data.settings.ColorPrint = -1;
  calls = draw(LayerRenderer::NodalLoads, DevicePrinter);
  EXPECT_EQ(only(calls, Kind::Line)[0].colour, 0x0000C0u);
}

TEST_F(LoadLayers, MemberLoadsStackBesideTheBeam) {
  int a = node(1, 0, 0, 0), b = node(2, 10, 0, 0);
  beam(7, a, b);
  loads(0, 0, 3);
  ready();
  auto &row = s.MemberLoadCache[0];
  row[1] = {7, 0, 0, 2, 4};  // 2-X
  row[2] = {7, 0, 0, 1, 2};  // 1-Y with a bar
  row[3] = {7, 0, 0, 12, 9}; // 12- (cut to three characters)
  auto calls = draw(LayerRenderer::MemberLoads);
  auto text = only(calls, Kind::Text);
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0].text, "2-X");
  EXPECT_EQ(text[1].text, "1-Y");
  EXPECT_EQ(text[2].text, "12-");
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(text[k].x1, 5, 1e-5);
    EXPECT_NEAR(text[k].y1, -(0.2 + k) * H(), 1e-4) << k; // below a horizontal beam
    EXPECT_EQ(text[k].align, (TextAlign{HAlign::Center, VAlign::Top}));
  }
  // The beam redrawn three times, and one bar over the Y of the second label.
  auto lines = only(calls, Kind::Line);
  ASSERT_EQ(lines.size(), 4u);
  for (int k : {0, 1, 3}) {
    EXPECT_NEAR(lines[k].x1, 0, 1e-5);
    EXPECT_NEAR(lines[k].x2, 10, 1e-5);
    EXPECT_EQ(lines[k].colour, 0xC000C0u);
  }
  const double W = std::fabs(screen.textWidth("0"));
  EXPECT_NEAR(lines[2].x1, 5 + 0.5 * W, 1e-4);
  EXPECT_NEAR(lines[2].x2, 5 + 1.5 * W, 1e-4);
  EXPECT_NEAR(lines[2].y1, -1.2 * H(), 1e-4);
}

TEST_F(LoadLayers, VerticalMemberLabelsLieToItsRight) {
  int a = node(1, 0, 0, 0), b = node(2, 0, 0, 6);
  beam(1, a, b);
  loads(0, 0, 1);
  ready(true); // elevation: the column is vertical on the drawing
  s.MemberLoadCache[0][1] = {1, 0, 0, 3, 5};
  auto text = only(draw(LayerRenderer::MemberLoads), Kind::Text);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_NEAR(text[0].x1, 0.2 * H(), 1e-4);
  EXPECT_NEAR(text[0].y1, 3, 1e-4);
  EXPECT_NEAR(d::GetMemberScreenAngle(s.draw), 1.570795, 1e-6);
}

TEST_F(LoadLayers, CmqMarksOncePerDrawnBeam) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0), c = node(3, 10, 0, 0);
  beam(1, a, b), beam(2, b, c);
  loads(0, 4, 0);
  ready();
  s.CmqLoadCache[0] = {0, 1, 1, 2, 99};
  auto text = only(draw(LayerRenderer::CmqMarks), Kind::Text);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].text, "CMQ");
  EXPECT_NEAR(text[0].x1, 2.5, 1e-5);
  EXPECT_EQ(text[0].align, (TextAlign{HAlign::Center, VAlign::Bottom}));
  // A beam outside the drawing range gets no mark.
  s.MemberDrawCodes[0][2] = 0;
  EXPECT_EQ(only(draw(LayerRenderer::CmqMarks), Kind::Text).size(), 1u);
}

TEST_F(LoadLayers, TemperatureOfZeroStillDrawsCircleAndLabel) {
  int a = node(1, 0, 0, 0), b = node(2, 5, 0, 0);
  beam(1, a, b);
  loads(0, 0, 0);
  ready();
  s.TemperatureLoadCount = 3;
  s.TemperatureLoadTable = {{}, {1, 0}, {2, 12.5f}, {1, 30}};
  view().TemperatureLoads.ShowValues = 1;
  auto calls = draw(LayerRenderer::TemperatureLoads);
  EXPECT_EQ(only(calls, Kind::Circle).size(), 2u);
  EXPECT_EQ(texts(calls), (std::vector<std::string>{"0.0", "12.5"}));
  EXPECT_EQ(only(calls, Kind::Text)[0].align, (TextAlign{HAlign::Left, VAlign::Bottom}));
  EXPECT_NEAR(only(calls, Kind::Circle)[0].radius, 0.4 * std::fabs(screen.textWidth("a")), 1e-6);
}

TEST(LoadLabels, MemberLoadLabelAndLegendTexts) {
  EXPECT_EQ(d::MemberLoadLabel(2, 4), "2-X");
  EXPECT_EQ(d::MemberLoadLabel(2, 2), "2-Y");
  EXPECT_EQ(d::MemberLoadLabel(5, 9), "5-Z");
  EXPECT_EQ(d::MemberLoadLabel(12, 4), "12-");
  EXPECT_EQ(d::DirectionLegend({1, 1, 0, 0, 0, 1}), "Ｘ，Ｙ，θｚ");
  EXPECT_EQ(d::DirectionLegend({0, 0, 0, 0, 0, 0}), "");
}

} // namespace
