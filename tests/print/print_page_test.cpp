// Page layout of a print: scale, frame, offsets, title and case line, on a
// recording printer.
#include <cmath>

#include "engine/layer_registry.h"
#include "engine/print_title_block.h"
#include "output/print_page.h"
#include "tests/print/print_fixture.h"

namespace print_test {
namespace {

using engine::RecordedCall;
using Kind = RecordedCall::Kind;

TEST(PrintScale, AutomaticScaleFitsTheDrawingInto80PercentOfThePage) {
  struct Case {
    std::array<float, 4> box;
    float expected;
    bool defined;
  } cases[] = {
      // A4 portrait printable 19.0 x 27.7, box 10 x 5: sx = 15.2 / 12.
      {{0, 10, 0, 5}, 15.2f / 12, true},
      // Taller than wide: the height decides (22.16 / 36).
      {{0, 1, -10, 20}, 22.16f / 36, true},
      // A flat drawing is scaled by its one extent.
      {{0, 10, 3, 3}, 15.2f / 12, true},
      {{2, 2, 0, 10}, 15.2f / 12, true},
      // A single node: no scale at all.
      {{4, 4, 7, 7}, 1.0f, false},
      // Reversed box edges count by their absolute extent.
      {{10, 0, 5, 0}, 15.2f / 12, true},
  };
  for (const Case &c : cases) {
    const output::AutomaticScale a = output::ComputeAutomaticScale(c.box, {27.7f, 19.0f});
    EXPECT_NEAR(a.scale, c.expected, 1e-5) << c.box[0] << "," << c.box[1];
    EXPECT_EQ(a.defined, c.defined);
  }
  // A box that is not a number or infinite never gives an unusable scale.
  const float inf = INFINITY;
  EXPECT_EQ(output::ComputeAutomaticScale({0, inf, 0, 1}, {27.7f, 19.0f}).scale, 1.0f);
  EXPECT_FALSE(output::ComputeAutomaticScale({NAN, NAN, NAN, NAN}, {27.7f, 19.0f}).defined);
}

TEST(PrintScale, ExplicitScaleUsesTheLengthFactorOfTheUnitSystem) {
  for (int unit = 0; unit <= 11; ++unit) {
    const float expected = unit == 1 || unit == 3 || unit == 6 ? 100.0f : 1.0f;
    EXPECT_EQ(output::ModelScaleFactor(unit), expected) << unit;
  }
}

TEST(PrintGeometry, FrameAndOffsetsCentreTheDrawing) {
  const auto frame = output::ComputePageFrame({27.7f, 19.0f}, 2.5f, 2.0f, 2.0f, 2.0f);
  EXPECT_FLOAT_EQ(frame[0], 2.5f);
  EXPECT_FLOAT_EQ(frame[1], 17.0f);
  EXPECT_FLOAT_EQ(frame[2], 2.0f);
  EXPECT_FLOAT_EQ(frame[3], 25.7f);
  float ox, oy;
  const std::array<float, 4> box{-3, 7, 1, 6};
  output::ComputePrintOffsets(box, frame, 2.0f, ox, oy);
  // The centre of the box (2, 3.5) lands on the frame's centre (9.75, 13.85).
  EXPECT_NEAR(2 * 2.0f + ox, 9.75f, 1e-5);
  EXPECT_NEAR(-(3.5f * 2.0f) + oy, 13.85f, 1e-5);
  EXPECT_FALSE(engine::IsLargePage({70, 70}));
  EXPECT_TRUE(engine::IsLargePage({70.1f, 20}));
  EXPECT_TRUE(engine::IsLargePage({20, 83}));
}

class PageLayout : public PrintFixture {
protected:
  RecordingPrintDevice device{19.0, 27.7};
  engine::RecordingSurface &paper() { return device.recording(); }

  void layout(float modelScale = 0, std::int16_t unit = 6) {
    s.draw.printer = &paper();
    s.draw.OutputDevice = engine::DevicePrinter;
    output::PreparePrintPage(s, modelScale, 2.5f, 2.0f, 2.0f, 2.0f, unit);
  }
  std::vector<RecordedCall> texts() {
    std::vector<RecordedCall> out;
    for (const auto &c : paper().callsOf(Kind::Text))
      if (c.text != " ") out.push_back(c);
    return out;
  }
  // Width and height of a text in a font on the recording printer.
  std::pair<double, double> measure(const std::string &font, double size, const std::string &t) {
    engine::RecordingSurface probe(int(19.0 * PixelsPerCm), int(27.7 * PixelsPerCm), PrinterTwips);
    sizeAsPaper(probe, 19.0, 27.7);
    probe.setBaseFont(font, size);
    return {probe.textWidth(t), probe.textHeight(t)};
  }
};

TEST_F(PageLayout, PrinterModeTakesThePrintableAreaAndCentresTheViewBox) {
  layout();
  EXPECT_FLOAT_EQ(s.draw.PageSize[0], 27.7f);
  EXPECT_FLOAT_EQ(s.draw.PageSize[1], 19.0f);
  EXPECT_EQ(s.draw.PrintAreaBox, (std::array<float, 4>{2.5f, 17.0f, 2.0f, 25.7f}));
  EXPECT_NEAR(s.draw.PrintScale[1], 1.26667f, 1e-4);
  EXPECT_NEAR(5 * s.draw.PrintScale[1] + s.draw.PrintOffsetX, 9.75f, 1e-4);
  EXPECT_NEAR(-(2.5f * s.draw.PrintScale[1]) + s.draw.PrintOffsetY, 13.85f, 1e-4);
  // The other two elements are left alone.
  EXPECT_EQ(s.draw.PrintScale[0], 1.0f);
  EXPECT_EQ(s.draw.PrintScale[2], 1.0f);
  // Width of "0" in 8-point Gothic, in drawing units.
  EXPECT_NEAR(s.draw.DigitWidth[1] * s.draw.PrintScale[1], measure("ＭＳ ゴシック", 8, "0").first,
              1e-5);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PageLayout, ExplicitScaleAndTheScaleMessage) {
  s.data.settings.DrawModelScale = 100;
  layout(100, 2);
  EXPECT_NEAR(s.draw.PrintScale[1], 0.01f, 1e-7);
  layout(100, 3);
  EXPECT_NEAR(s.draw.PrintScale[1], 1.0f, 1e-7);

  view().ViewBox = {3, 3, 4, 4};
  layout(0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "スケールが定義できません。");
  EXPECT_EQ(s.draw.PrintScale[1], 1.0f);
}

TEST_F(PageLayout, FrameLinesAreBlackAndOnlyWhenAsked) {
  s.data.settings.ColorPrint = 1;
  layout();
  EXPECT_TRUE(paper().callsOf(Kind::Line).empty());
  s.data.settings.FrameDraw = 1;
  paper().clearCalls();
  layout();
  const auto lines = paper().callsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 4u);
  for (const auto &l : lines)
    EXPECT_EQ(l.colour, 0u);
  // Top, right, left, bottom.
  EXPECT_EQ(lines[0].y1, 2.0);
  EXPECT_EQ(lines[0].y2, 2.0);
  EXPECT_NEAR(lines[1].x1, 17.0, 1e-6);
  EXPECT_EQ(lines[2].x1, 2.5);
  EXPECT_NEAR(lines[3].y1, 25.7, 1e-5);
}

TEST_F(PageLayout, TitleIsTrimmedAndPlacedOneCharacterInsideTheFrame) {
  view().PrintTitle.TitleOption = 2;
  view().PrintTitle.NewTitle = engine::FixedText("   新しい題名  ", 40);
  s.data.settings.ColorPrint = 1;
  s.data.settings.TitleStyle.Color = 0xFFFFFF; // white prints black
  layout();
  const auto t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "新しい題名");
  const auto [w, h] = measure("ＭＳ 明朝", 14, "あ");
  EXPECT_NEAR(t[0].x1, 2.5 + w, 1e-5);
  EXPECT_NEAR(t[0].y1, 2.0 + h, 1e-5);
  EXPECT_NEAR(s.PrintLineHeight, h, 1e-5);
  EXPECT_EQ(t[0].colour, 0u);
  ASSERT_TRUE(t[0].labelFont);
  EXPECT_EQ(t[0].labelFont->faceName, "ＭＳ 明朝");

  // The data title in its colour when colour printing is on.
  view().PrintTitle.TitleOption = 1;
  view().PrintTitle.DataTitle = engine::FixedText("DATA", 40);
  s.data.settings.TitleStyle.Color = 0x0000FF;
  paper().clearCalls();
  layout();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "DATA");
  EXPECT_EQ(texts()[0].colour, 0x0000FFu);
  s.data.settings.ColorPrint = 0;
  paper().clearCalls();
  layout();
  EXPECT_EQ(texts()[0].colour, 0u);
}

// A title that would cross the frame's right edge (the printable area's
// when no frame is drawn) is printed whole at the largest size at which it
// ends inside; a title that fits keeps its style's 28 points. (The
// recording printer gives every character half an em.)
TEST_F(PageLayout, ATitleTooLongForThePageIsPrintedAtTheLargestSizeThatFits) {
  const std::string fullWidth40 =
      "鉄骨造事務所ビル構造解析ＲＣ造地上十一階建Ｘ方向三スパンＹ方向二スパン地震時検討";
  const struct {
    std::string title;
    std::int16_t frame;
    bool shrunk;
  } cases[] = {
      {fullWidth40, 1, true},
      {fullWidth40, 0, true},
      {"Frame101-GapsNumbering/3x2x3/Storey1to3W", 1, true},
      {"Frame101-GapsNumbering", 1, false},
      {"表", 1, false},
      {std::string(40, ' '), 1, false},
  };
  view().PrintTitle.TitleOption = 2;
  s.data.settings.TitleStyle.FontSize = 28;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.title + (c.frame ? " framed" : " open"));
    view().PrintTitle.NewTitle = engine::FixedText(c.title, 40);
    s.data.settings.FrameDraw = c.frame;
    paper().clearCalls();
    layout();
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    const std::string shown = engine::TrimBlanks(c.title);
    EXPECT_EQ(t[0].text, shown);
    const double size = t[0].baseFontSize;
    const double edge = c.frame ? 17.0 : 19.0;
    const auto endAt = [&](double points) {
      return 2.5 + measure("ＭＳ 明朝", points, "あ").first +
             measure("ＭＳ 明朝", points, shown).first;
    };
    if (!c.shrunk) {
      EXPECT_EQ(size, 28);
      continue;
    }
    EXPECT_GT(endAt(28), edge) << "too long at 28 points";
    EXPECT_LT(size, 28);
    EXPECT_LE(endAt(size), edge + 1e-6);
    EXPECT_GT(endAt(size * 1.01), edge) << "the largest size that fits";
    EXPECT_NEAR(t[0].x1, 2.5 + measure("ＭＳ 明朝", size, "あ").first, 1e-6);
    EXPECT_NEAR(s.PrintLineHeight, measure("ＭＳ 明朝", size, "あ").second, 1e-6);
  }
}

TEST_F(PageLayout, CaseLineTextsByDataKind) {
  struct Case {
    data::DataKind kind;
    int basic, n;
    std::string text;
  } cases[] = {
      {data::DataKind::Result3D, 8, 3, "荷重ケース = 3"},
      {data::DataKind::Result3D, 8, 8, "荷重ケース = 8"},
      {data::DataKind::Result3D, 8, 10, "荷重ケース = C2"},
      {data::DataKind::EigenResult3D, 0, 2, "モード次数 = 2"},
      {data::DataKind::ResultM, 0, 3, "荷重ケース = SY"},
      {data::DataKind::ResultM, 0, 5, "荷重ケース = LS"},
      // A check case outside 1 to 5 names nothing rather than reading past
      // the table.
      {data::DataKind::ResultM, 0, 0, ""},
      {data::DataKind::ResultM, 0, 6, ""},
      {data::DataKind::Input3D, 0, 1, ""},
      {data::DataKind::InputM, 0, 1, ""},
  };
  for (const Case &c : cases) {
    s.data.dataKind = c.kind;
    s.data.model.BasicLoadCaseCount = std::int16_t(c.basic);
    s.data.results.WindowCaseFileNumbers[0] = std::int16_t(c.n);
    EXPECT_EQ(engine::PrintCaseLineText(s), c.text) << c.n;
  }
}

TEST_F(PageLayout, CaseLineNeedsAResultLayerAndGoesToTheRightEdge) {
  view().CaseLabel = 1;
  view().FrameDrawing.Order = 100;
  s.data.results.WindowCaseFileNumbers[0] = 2;
  layout();
  EXPECT_TRUE(texts().empty()) << "only frame layers drawn";

  view().Moment.Order = 100;
  s.data.settings.ColorPrint = 1;
  s.data.settings.LoadCaseStyle.Color = 0x0000FF; // red
  paper().clearCalls();
  layout();
  auto t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "荷重ケース = 2");
  EXPECT_EQ(t[0].colour, 0x0000FFu);
  const double width = measure("ＭＳ ゴシック", 12, "荷重ケース = 2").first;
  EXPECT_NEAR(t[0].x1, 17.0 - 1.2 * width, 1e-4);
  EXPECT_NEAR(t[0].y1, 2.0 + measure("ＭＳ ゴシック", 12, "あ").second, 1e-5);

  view().CaseLabel = 0;
  paper().clearCalls();
  layout();
  EXPECT_TRUE(texts().empty());
}

TEST_F(PageLayout, LargePagePutsTheCaseLineAfterTheTitleAndTheLegendBelowIt) {
  view().CaseLabel = 1;
  view().Reactions.Order = 100;
  view().PrintTitle.TitleOption = 2;
  view().PrintTitle.NewTitle = engine::FixedText("TITLE", 40);
  s.data.results.WindowCaseFileNumbers[0] = 1;
  s.draw.PrintMode = 2;

  // Exactly 70 cm is not large: the line keeps to the right edge.
  s.draw.PlotterPaperArea = {70, 70};
  layout();
  auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  const double caseWidth = measure("ＭＳ ゴシック", 12, "荷重ケース = 1").first;
  EXPECT_NEAR(t[1].x1, 68.0 - 1.2 * caseWidth, 1e-4);

  s.draw.PlotterPaperArea = {83.0f, 117.8f};
  paper().clearCalls();
  layout();
  EXPECT_FLOAT_EQ(s.draw.PageSize[0], 83.0f);
  EXPECT_FLOAT_EQ(s.draw.PageSize[1], 117.8f);
  t = texts();
  ASSERT_EQ(t.size(), 2u);
  const double titleX = 2.5 + measure("ＭＳ 明朝", 14, "あ").first;
  const double titleEnd =
      titleX + measure("ＭＳ 明朝", 10, std::string(40, ' ').replace(0, 5, "TITLE")).first;
  EXPECT_NEAR(t[1].x1, titleEnd + 5 * measure("ＭＳ ゴシック", 12, "a").first, 1e-4);
  EXPECT_NEAR(s.draw.LegendAnchor[0], titleX, 1e-5);
  EXPECT_NEAR(s.draw.LegendAnchor[1], t[0].y1 + 2 * measure("ＭＳ 明朝", 10, "あ").second, 1e-5);

  // Without a title the legend still goes below the title area and the case
  // line keeps to the right edge; nothing of an earlier print is used.
  view().PrintTitle.TitleOption = 0;
  s.draw.LegendAnchor = {999, 999};
  paper().clearCalls();
  layout();
  t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(t[0].x1, 117.8 - 2.0 - 1.2 * caseWidth, 1e-3);
  EXPECT_NEAR(s.draw.LegendAnchor[0], titleX, 1e-5);
  EXPECT_GT(s.PrintLineHeight, 0);
}

} // namespace
} // namespace print_test
