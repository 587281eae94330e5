// The dispatcher's layer order, incremental and full redraw, the output
// devices, the layer switches and the caption block, read from registered
// fake layers and the recording surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/caption.h"
#include "engine/redraw.h"
#include "engine_fixture.h"

namespace qora::engine {
namespace {

struct Dispatcher : ::testing::Test {
  test::EngineFixture f;
  std::vector<std::string> drawn;
  std::vector<std::string> captions;

  void SetUp() override {
    const std::pair<LayerRenderer, const char *> names[] = {
        {LayerRenderer::FrameMembers, "frame"},
        {LayerRenderer::DxfTitle, "dxf-title"},
        {LayerRenderer::NodeMarks, "node-marks"},
        {LayerRenderer::NodeNumbers, "node-numbers"},
        {LayerRenderer::SupportConditions, "supports"},
        {LayerRenderer::MemberNumbers, "member-numbers"},
        {LayerRenderer::SectionNames, "section-names"},
        {LayerRenderer::MemberEndConditions, "end-codes"},
        {LayerRenderer::MemberLocalAxes, "local-axes"},
        {LayerRenderer::GlobalAxes, "global-axes"},
        {LayerRenderer::Deformation, "deformation"},
        {LayerRenderer::MomentDiagram, "moment"},
        {LayerRenderer::ShearForceDiagram, "shear"},
        {LayerRenderer::ShearForceArrows, "shear-arrows"},
        {LayerRenderer::AxialForceDiagram, "axial"},
        {LayerRenderer::AxialForceArrows, "axial-arrows"},
        {LayerRenderer::SupportReactions, "reactions"},
        {LayerRenderer::CalcMemberGroups, "calc-groups"},
        {LayerRenderer::CheckRatios, "check-ratios"},
        {LayerRenderer::NodalLoads, "nodal-loads"},
        {LayerRenderer::CmqMarks, "cmq"},
        {LayerRenderer::MemberLoads, "member-loads"},
        {LayerRenderer::ForcedDisplacements, "forced"},
        {LayerRenderer::TemperatureLoads, "temperature"},
    };
    for (const auto &[id, name] : names) {
      std::string n = name;
      f.s.layers.set(id, [this, n](Session &) { drawn.push_back(n); });
    }
    f.s.layers.setWindowCaption = [this](Session &, int slot, const std::string &text) {
      captions.push_back(std::to_string(slot) + ":" + text);
    };
    f.OpenWindow(0);
    f.s.WindowCaptions[0] = {"base : 1", "base : 1", ""};
    f.s.data.UnitSystem = 1;
  }
  WindowView &v() { return f.s.WindowViews[0]; }
  void AllWords(std::int16_t word) {
    for (std::int16_t *p : LayerWords(v()))
      *p = word;
  }
  std::vector<std::string> FigureTexts() {
    std::vector<std::string> out;
    for (const auto &c : f.picture.callsOf(RecordedCall::Kind::Text))
      out.push_back(c.text);
    return out;
  }
};

TEST_F(Dispatcher, VisitsTheLayersInTheFixedOrder) {
  AllWords(1);
  DrawWindowLayers(f.s, PassNew);
  const std::vector<std::string> expected = {
      "frame",         "node-marks",  "node-numbers", "supports",     "member-numbers",
      "section-names", "end-codes",   "local-axes",   "global-axes",  "deformation",
      "moment",        "shear",       "axial",        "reactions",    "calc-groups",
      "check-ratios",  "nodal-loads", "cmq",          "member-loads", "forced",
      "temperature"};
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(v().TemperatureLoads.Order, 100);
  EXPECT_EQ(v().MemberNumbers.Orders, (std::array<std::int16_t, 3>{100, 100, 100}));
  EXPECT_EQ(captions, (std::vector<std::string>{"0:base : 1"}));
}

TEST_F(Dispatcher, ArrowSettingsChooseTheArrowRenderers) {
  f.s.data.settings.StressLabelOptions[data::ShearDrawArrow] = -1;
  f.s.data.settings.StressLabelOptions[data::AxialDrawArrow] = -1;
  v().Shear.Order = 1;
  v().Axial.Order = 1;
  v().FrameDrawing.Order = 0;
  DrawWindowLayers(f.s, PassNew);
  EXPECT_EQ(drawn, (std::vector<std::string>{"shear-arrows", "axial-arrows"}));
}

TEST_F(Dispatcher, FirstRefreshFitsAndDrawsTheFrameOnce) {
  RefreshView(f.s);
  EXPECT_EQ(drawn, (std::vector<std::string>{"frame"}));
  EXPECT_EQ(v().FrameDrawing.Order, 100);
  EXPECT_EQ(f.s.ViewDirty, 0);
  EXPECT_EQ(f.s.RepaintNeeded, 0);
  EXPECT_EQ(f.picture.callsOf(RecordedCall::Kind::Clear).size(), 1u);
}

TEST_F(Dispatcher, NewLayerIsDrawnOverThePictureWithoutRepaint) {
  RefreshView(f.s);
  drawn.clear();
  f.picture.clearCalls();
  EnableSectionNameLayer(f.s);
  EnableSectionNameLayer(f.s); // twice in a row: still drawn once
  RefreshView(f.s);
  EXPECT_EQ(drawn, (std::vector<std::string>{"section-names"}));
  EXPECT_TRUE(f.picture.callsOf(RecordedCall::Kind::Clear).empty());
}

TEST_F(Dispatcher, AskingForADrawnLayerRepaintsOnce) {
  RefreshView(f.s);
  EnableSupportConditionLayer(f.s);
  RefreshView(f.s);
  drawn.clear();
  f.picture.clearCalls();
  EnableSupportConditionLayer(f.s);
  EXPECT_EQ(f.s.RepaintNeeded, 1);
  RefreshView(f.s);
  // Kept layers first (pass 100), then the layer asked for (pass 1).
  EXPECT_EQ(drawn, (std::vector<std::string>{"frame", "supports"}));
  EXPECT_EQ(f.picture.callsOf(RecordedCall::Kind::Clear).size(), 1u);
}

TEST_F(Dispatcher, PendingLayerSurvivesAKeptPass) {
  RefreshView(f.s);
  v().Moment.Order = 1;
  drawn.clear();
  DrawWindowLayers(f.s, PassKept);
  EXPECT_EQ(drawn, (std::vector<std::string>{"frame"}));
  EXPECT_EQ(v().Moment.Order, 1);
}

TEST_F(Dispatcher, DxfOutputsOnlyTheFrameModelLayersAndNoCaptionBlock) {
  AllWords(100);
  v().CaptionTable[1][CaptionMoment] = -1;
  f.s.draw.OutputDevice = DeviceDxf;
  DrawWindowLayers(f.s, PassKept);
  f.s.draw.OutputDevice = DeviceScreen;
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"frame", "dxf-title", "node-marks", "node-numbers",
                                      "supports", "member-numbers", "section-names", "end-codes"}));
  EXPECT_EQ(captions.size(), 1u);
  EXPECT_TRUE(FigureTexts().empty());
}

TEST_F(Dispatcher, MemberNumbersDrawnOnceAndOnlyPendingWordsKept) {
  v().FrameDrawing.Order = 0;
  v().MemberNumbers.Orders = {100, 0, 1};
  DrawWindowLayers(f.s, PassNew);
  EXPECT_EQ(drawn, (std::vector<std::string>{"member-numbers"}));
  EXPECT_EQ(v().MemberNumbers.Orders, (std::array<std::int16_t, 3>{100, 0, 100}));
}

TEST_F(Dispatcher, NoLayersStillSetsTheCaption) {
  AllWords(0);
  DrawWindowLayers(f.s, PassNew);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(captions.size(), 1u);
  EXPECT_TRUE(FigureTexts().empty());
}

TEST_F(Dispatcher, CaptionLinesFollowTheOrderLayersWereFirstDrawn) {
  f.s.data.model.BasicLoadCaseCount = 5;
  f.s.data.results.WindowCaseIds[0] = "1    ";
  RefreshView(f.s);
  v().Moment.Order = 1;
  RefreshView(f.s);
  v().Reactions.Order = 1;
  RefreshView(f.s);
  v().Moment.Order = 1; // asked again: no second line
  f.s.RepaintNeeded = 1;
  f.picture.clearCalls();
  RefreshView(f.s);
  EXPECT_EQ(v().CaptionTable[1][CaptionMoment], -1);
  EXPECT_EQ(v().CaptionTable[2][CaptionReactions], -1);
  EXPECT_EQ(f.s.CaptionSlotCount[0], 2);
  EXPECT_EQ(TrimBlanks(v().PrintContent.ScreenText), "モーメント図");
  const auto texts = FigureTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "モーメント図：t･m"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "  支点反力図：t"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "荷重ケース：1"), texts.end());
}

TEST_F(Dispatcher, ClearViewLayersLeavesTheBareFrame) {
  RefreshView(f.s);
  v().Moment.Order = 1;
  v().NodeMarks.Order = 100;
  RefreshView(f.s);
  f.s.WindowCaptions[0][1] = "changed";
  AllWords(100);
  drawn.clear();
  ClearViewLayers(f.s);
  // The frame and the node marks that were on the picture, drawn again at
  // once; nothing else.
  EXPECT_EQ(drawn, (std::vector<std::string>{"frame", "node-marks"}));
  const auto words = LayerWords(v());
  EXPECT_EQ(*words[0], 100);
  EXPECT_EQ(*words[1], 100);
  for (std::size_t k = 2; k < words.size(); ++k)
    EXPECT_EQ(*words[k], 0) << k;
  EXPECT_EQ(v().CaptionTable[1][CaptionMoment], 0);
  EXPECT_EQ(f.s.CaptionSlotCount[0], 0);
  EXPECT_EQ(f.s.WindowCaptions[0][1], "base : 1");
  EXPECT_EQ(v().PrintContent.ScreenText, std::string(30, ' '));
  // Node marks that are off stay off.
  v().NodeMarks.Order = 0;
  drawn.clear();
  ClearViewLayers(f.s);
  EXPECT_EQ(drawn, (std::vector<std::string>{"frame"}));
  EXPECT_EQ(v().NodeMarks.Order, 0);
}

TEST_F(Dispatcher, SwitchesBringTheFrameBackOnlyForMemberLayers) {
  RefreshView(f.s);
  v().FrameDrawing.Order = 0;
  v().NodeMarks.Order = 100;
  EnableSupportConditionLayer(f.s);
  EXPECT_EQ(v().FrameDrawing.Order, 0);
  EnableSectionNameLayer(f.s);
  EXPECT_EQ(v().FrameDrawing.Order, 1);
  v().FrameDrawing.Order = 0;
  EnableMemberEndLayer(f.s);
  EXPECT_EQ(v().FrameDrawing.Order, 1);
  v().FrameDrawing.Order = 0;
  EnableMemberAxesLayer(f.s);
  EXPECT_EQ(v().FrameDrawing.Order, 1);
  drawn.clear();
  EnableGlobalAxesLayer(f.s); // redraws itself
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "global-axes"), drawn.end());
}

TEST_F(Dispatcher, UnregisteredLayersDrawNothingAndNoWindowIsHarmless) {
  Session bare;
  bare.WindowViews.resize(1);
  bare.WindowViews[0].Moment.Order = 1;
  DrawWindowLayers(bare, PassNew);
  EXPECT_EQ(bare.WindowViews[0].Moment.Order, 100);
  bare.CurrentWindow = 7; // no such window
  RefreshView(bare);
  ClearViewLayers(bare);
  EnableGlobalAxesLayer(bare);
}

// A printed page in centimetres with Y down, as the page set-up leaves the
// printer, and the print layout values it sets.
struct Paper {
  RecordingSurface surface{1000, 1400, 15};
  Paper() { surface.setUserScale({0, 0, 21, 29.7}); }
  // Width and height of `text` on this paper at `points`.
  static std::pair<double, double> Extent(const std::string &text, double points) {
    Paper probe;
    probe.surface.setBaseFont("ＭＳ ゴシック", points);
    return {probe.surface.textWidth(text), probe.surface.textHeight(text)};
  }
};

void StartPrint(Session &s, Paper &paper) {
  s.draw.printer = &paper.surface;
  s.draw.OutputDevice = DevicePrinter;
  s.draw.PrintAreaBox = {1, 20, 2, 28}; // left, right, top, bottom
  s.PrintLineHeight = 0.5f;
}

TEST(PrintPass, OutputsOnlyKeptLayersAndTheFigureNamesOnPaper) {
  data::DisplayStyle subTitle;
  subTitle.FontName = "ＭＳ ゴシック";
  subTitle.FontSize = 12;
  struct Case {
    std::int16_t contentOption, colorPrint;
    data::DisplayColor colour;
    Colour printed;
    std::vector<std::string> texts; // expected, in order
    std::vector<int> lines;         // caption line of each text (0: the first)
  } cases[] = {
      {0, 1, 0x123456, 0, {}, {}},
      {1, 0, 0x123456, 0, {"モーメント図：t･m", "  支点反力図：t"}, {0, 1}},
      {1, 1, 0x123456, 0x123456, {"モーメント図：t･m", "  支点反力図：t"}, {0, 1}},
      {1, 1, 0xFFFFFF, 0, {"モーメント図：t･m", "  支点反力図：t"}, {0, 1}},
      // The new text once before the lines and once per line, all in one place.
      {2, 0, 0x123456, 0, {"Frame A", "Frame A", "Frame A"}, {0, 0, 0}},
  };
  for (const auto &c : cases) {
    test::EngineFixture g;
    Session &s = g.s;
    s.data.UnitSystem = 1;
    s.data.settings.SubTitleStyle = subTitle;
    s.data.settings.SubTitleStyle.Color = c.colour;
    s.data.settings.ColorPrint = c.colorPrint;
    std::vector<std::string> order;
    s.layers.set(LayerRenderer::FrameMembers, [&](Session &) { order.push_back("frame"); });
    s.layers.set(LayerRenderer::MomentDiagram, [&](Session &) { order.push_back("moment"); });
    s.layers.set(LayerRenderer::SupportReactions, [&](Session &) { order.push_back("reactions"); });
    s.layers.set(LayerRenderer::SupportConditions, [&](Session &) { order.push_back("supports"); });
    g.OpenWindow(0);
    WindowView &view = s.WindowViews[0];
    RefreshView(s);
    view.Moment.Order = 1;
    RefreshView(s);
    view.Reactions.Order = 1;
    RefreshView(s);
    view.Supports.Order = 1; // asked for but not yet drawn on the screen
    view.PrintContent.ContentOption = c.contentOption;
    view.PrintContent.NewText = FixedText("  Frame A", 30);
    order.clear();
    g.picture.clearCalls();

    Paper paper;
    paper.surface.setBaseFont("ＭＳ ゴシック", 8);
    StartPrint(s, paper);
    DrawWindowLayers(s, PassKept);
    s.draw.OutputDevice = DeviceScreen;

    const auto name = ::testing::Message() << "option " << c.contentOption << " colour print "
                                           << c.colorPrint << " colour " << c.colour;
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "moment", "reactions"})) << name;
    EXPECT_EQ(view.Supports.Order, 1) << name;
    EXPECT_TRUE(g.picture.calls().empty()) << name;

    const auto [w, h] = Paper::Extent("あ", 12);
    const auto printed = paper.surface.callsOf(RecordedCall::Kind::Text);
    ASSERT_EQ(printed.size(), c.texts.size()) << name;
    for (std::size_t i = 0; i < printed.size(); ++i) {
      EXPECT_EQ(printed[i].text, c.texts[i]) << name;
      EXPECT_NEAR(printed[i].x1, 1 + w, 1e-5) << name;
      EXPECT_NEAR(printed[i].y1, 2 + 2 * 0.5 + c.lines[i] * h, 1e-5) << name;
      EXPECT_EQ(printed[i].colour, c.printed) << name;
      EXPECT_EQ(printed[i].align.h, HAlign::Left) << name;
      EXPECT_EQ(printed[i].align.v, VAlign::Top) << name;
      ASSERT_TRUE(printed[i].labelFont.has_value()) << name;
      EXPECT_EQ(printed[i].labelFont->escapement, 0) << name;
    }
    EXPECT_EQ(s.draw.TextAlignCode, 2) << name;
    EXPECT_DOUBLE_EQ(paper.surface.baseFontSize(), 8) << name; // size restored
    EXPECT_EQ(paper.surface.labelFont(), nullptr) << name;     // font bracket closed
  }
}

TEST_F(Dispatcher, PrintedCaseLineOnlyForLoadDiagramsOfTheInputKindWithCaseLabel) {
  auto &st = f.s.data.settings;
  st.SubTitleStyle.FontName = st.LoadCaseStyle.FontName = "ＭＳ ゴシック";
  st.SubTitleStyle.FontSize = 12;
  st.LoadCaseStyle.FontSize = 10;
  st.LoadCaseStyle.Color = 0x0000FF;
  st.ColorPrint = 1;
  struct Case {
    data::DataKind kind;
    std::int16_t caseLabel;
    int captionKind;
    bool caseLine;
  } cases[] = {
      {data::DataKind::Input3D, 1, CaptionNodalLoads, true},
      {data::DataKind::Input3D, 0, CaptionNodalLoads, false},
      {data::DataKind::Result3D, 1, CaptionMoment, false},
      {data::DataKind::InputM, 1, CaptionNodalLoads, false},
  };
  for (const auto &c : cases) {
    f.s.data.dataKind = c.kind;
    f.s.LoadDiagramOptions.assign(1, {});
    f.s.LoadDiagramOptions[0].CaseRows[0] = -3; // shown without sign
    v().CaseLabel = c.caseLabel;
    v().PrintContent.ContentOption = 1;
    for (auto &row : v().CaptionTable)
      row.fill(0);
    v().CaptionTable[2][c.captionKind] = -1; // the second caption line
    Paper paper;
    StartPrint(f.s, paper);
    DrawWindowLayers(f.s, PassKept);
    f.s.draw.OutputDevice = DeviceScreen;

    const auto name = ::testing::Message() << "kind " << int(c.kind) << " label " << c.caseLabel;
    const auto printed = paper.surface.callsOf(RecordedCall::Kind::Text);
    ASSERT_EQ(printed.size(), c.caseLine ? 2u : 1u) << name;
    if (!c.caseLine) continue;
    const RecordedCall &line = printed[1];
    EXPECT_EQ(line.text, "荷重ケース：3") << name;
    const double width = Paper::Extent(line.text, 10).first;
    const double height = Paper::Extent("あ", 10).second;
    EXPECT_NEAR(line.x1, 20 - 1.2 * width, 1e-5) << name;
    EXPECT_NEAR(line.y1, 2 + 2 * height, 1e-5) << name;
    EXPECT_EQ(line.colour, Colour(0x0000FF)) << name;
    EXPECT_EQ(line.align.h, HAlign::Left) << name;
  }
}

TEST(Caption, UnitSuffixes) {
  Session s;
  struct Case {
    int unit, kind;
    const char *suffix;
  } cases[] = {{0, 11, "：F･L"}, {1, 10, "：m"},   {3, 10, "：cm"}, {3, 36, "：m"}, {9, 33, "：t"},
               {9, 12, "：kN"},  {4, 11, ""},      {12, 11, ""},    {-1, 10, ""},   {1, 34, ""},
               {2, 26, "：kg"},  {10, 33, "：kg"}, {11, 13, "：kN"}};
  for (const auto &c : cases) {
    s.data.UnitSystem = std::int16_t(c.unit);
    EXPECT_EQ(GetUnitSuffix(s, c.kind), c.suffix) << c.unit << " " << c.kind;
  }
}

TEST(Caption, CaseLines) {
  test::EngineFixture f;
  f.OpenWindow(0);
  f.s.data.model.BasicLoadCaseCount = 5;
  f.s.data.results.WindowCaseFileNumbers[0] = 7;
  EXPECT_EQ(CaseCaptionText(f.s, CaptionMoment), "荷重ケース：C2");
  f.s.data.results.WindowCaseFileNumbers[0] = 3;
  f.s.data.results.WindowCaseIds[0] = "3    ";
  EXPECT_EQ(CaseCaptionText(f.s, CaptionMoment), "荷重ケース：3");
  f.s.data.dataKind = data::DataKind::EigenResult3D;
  EXPECT_EQ(CaseCaptionText(f.s, CaptionDeformation), "モード次数：3");
  EXPECT_EQ(FigureName(f.s, CaptionDeformation), "固有モード図");
  f.s.data.dataKind = data::DataKind::InputM;
  EXPECT_EQ(CaseCaptionText(f.s, CaptionMoment), "");
}

} // namespace
} // namespace qora::engine
