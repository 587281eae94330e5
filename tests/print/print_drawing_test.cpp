// The print driver: device set and reset, the kept layers drawn on the page
// in the page mapping, plotter mode with the stroke font, device failures.
#include "engine/caption.h"
#include "engine/draw_font.h"
#include "engine/primitives.h"
#include "engine/redraw.h"
#include "tests/print/print_fixture.h"

namespace print_test {
namespace {

using engine::RecordedCall;
using Kind = RecordedCall::Kind;

class PrintDriver : public PrintFixture {
protected:
  PrintDriver() {
    view().FrameDrawing.Order = engine::PassKept;
    // A frame renderer that draws the view box diagonal and a label at its
    // centre, noting the device it ran on.
    s.layers.set(engine::LayerRenderer::FrameMembers, [this](engine::Session &x) {
      devices.push_back(x.draw.OutputDevice);
      engine::DrawClippedLine(x.draw, x.draw.OutputDevice, 0, 0, 10, 5, 0x00FF00);
      engine::SelectDrawFont(x.draw, engine::FontHorizontal, "ＭＳ ゴシック", 9, false, false,
                             false, false);
      engine::DrawTextAt(x.draw, x.draw.OutputDevice, "N12", 5, 2.5f);
      engine::RestoreDrawFont(x.draw);
    });
  }
  std::vector<std::int16_t> devices;
};

TEST_F(PrintDriver, PrinterModeDrawsTheKeptLayersOnThePageAndReturnsToTheScreen) {
  RecordingPrintDevice device(19.0, 27.7);
  ASSERT_TRUE(output::PrintDrawing(s, device));
  EXPECT_EQ(device.begun, 1);
  EXPECT_EQ(device.ended, 1);
  ASSERT_EQ(devices, std::vector<std::int16_t>{engine::DevicePrinter});
  EXPECT_EQ(s.draw.OutputDevice, engine::DeviceScreen);
  EXPECT_EQ(s.draw.printer, nullptr);
  EXPECT_EQ(view().FrameDrawing.Order, engine::PassKept);

  const auto lines = device.recording().callsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  // The diagonal of the view box, centred on the frame (9.75, 13.85).
  EXPECT_NEAR((lines[0].x1 + lines[0].x2) / 2, 9.75, 1e-4);
  EXPECT_NEAR((lines[0].y1 + lines[0].y2) / 2, 13.85, 1e-4);
  EXPECT_NEAR(lines[0].x2 - lines[0].x1, 10 * 15.2 / 12, 1e-4);
  // Platform text in printer mode.
  bool label = false;
  for (const auto &t : device.recording().callsOf(Kind::Text))
    label = label || t.text == "N12";
  EXPECT_TRUE(label);
  EXPECT_TRUE(device.plotterArea == (std::array<float, 2>{0, 0}));
}

TEST_F(PrintDriver, PlotterModeUsesTheDrawingAreaAndTheStrokeFont) {
  s.draw.PrintMode = 2;
  s.draw.PlotterPaperArea = {41.0f, 28.7f};
  RecordingPrintDevice device(19.0, 27.7);
  ASSERT_TRUE(output::PrintDrawing(s, device));
  EXPECT_EQ(device.plotterArea, (std::array<float, 2>{41.0f, 28.7f}));
  EXPECT_FLOAT_EQ(s.draw.PageSize[0], 41.0f);
  EXPECT_FLOAT_EQ(s.draw.PageSize[1], 28.7f);
  // The stroke font was built and the label drawn as strokes, not as text.
  EXPECT_NE(s.draw.strokeFont.StrokeCharMap['N' - 32], 0);
  for (const auto &t : device.recording().callsOf(Kind::Text))
    EXPECT_NE(t.text, "N12");
  EXPECT_GT(device.recording().callsOf(Kind::Line).size(), 4u);
  EXPECT_EQ(s.draw.OutputDevice, engine::DeviceScreen);
}

// The figure names and the load-case line are Japanese, which the stroke font
// cannot draw: on a plotter sheet they come out in the printer's font where
// printer mode puts them. A new text the strokes can draw stays strokes.
TEST_F(PrintDriver, PlotterModePrintsJapaneseCaptionsInThePrinterFont) {
  s.data.dataKind = data::DataKind::Input3D;
  s.data.UnitSystem = 1;
  s.draw.PrintMode = 2;
  s.draw.PlotterPaperArea = {41.0f, 28.7f};
  view().CaseLabel = 1;
  view().PrintContent.ContentOption = 1;
  view().CaptionTable[1][engine::CaptionSupports] = -1;
  view().CaptionTable[2][engine::CaptionNodalLoads] = -1;
  s.LoadDiagramOptions.resize(1);
  s.LoadDiagramOptions[0].CaseRows[0] = 102;
  RecordingPrintDevice device(19.0, 27.7);
  ASSERT_TRUE(output::PrintDrawing(s, device));

  const auto &area = s.draw.PrintAreaBox; // 2.5 .. 26.7 across, 2 .. 39 down
  std::vector<RecordedCall> names, cases;
  for (const auto &t : device.recording().callsOf(Kind::Text)) {
    if (t.text == "    境界条件" || t.text == "  節点荷重図：t") names.push_back(t);
    if (t.text == "荷重ケース：102") cases.push_back(t);
  }
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].text, "    境界条件");
  // Under the title, one line below the other, near the left edge.
  for (const auto &n : names) {
    EXPECT_GT(n.x1, area[0]);
    EXPECT_LT(n.x1, area[0] + 1.0);
    EXPECT_GT(n.y1, area[2] + 2 * s.PrintLineHeight - 1e-4);
  }
  EXPECT_GT(names[1].y1, names[0].y1);
  // The case line of the nodal loads at the right edge of the frame.
  ASSERT_EQ(cases.size(), 1u);
  EXPECT_GT(cases[0].x1, (area[0] + area[1]) / 2);
  EXPECT_LT(cases[0].x1, area[1]);
  EXPECT_LT(cases[0].y1, names[1].y1);

  // An ASCII new text is still drawn as strokes, not as text.
  view().PrintContent.ContentOption = 2;
  view().PrintContent.NewText = engine::FixedText("FRAME A-101", 30);
  RecordingPrintDevice again(19.0, 27.7);
  ASSERT_TRUE(output::PrintDrawing(s, again));
  for (const auto &t : again.recording().callsOf(Kind::Text))
    EXPECT_EQ(t.text.find("FRAME"), std::string::npos);
  EXPECT_GT(again.recording().callsOf(Kind::Line).size(), 20u);
}

TEST_F(PrintDriver, DeviceFailuresAreReportedAndTheScreenIsBack) {
  RecordingPrintDevice device(19.0, 27.7);
  device.failBegin = true;
  EXPECT_FALSE(output::PrintDrawing(s, device));
  EXPECT_TRUE(devices.empty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "印刷できませんでした。\r\nno printer");
  EXPECT_EQ(s.draw.OutputDevice, engine::DeviceScreen);

  device.failBegin = false;
  device.failEnd = true;
  EXPECT_FALSE(output::PrintDrawing(s, device));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "印刷できませんでした。\r\nspooler");
  EXPECT_EQ(s.draw.OutputDevice, engine::DeviceScreen);
  EXPECT_EQ(s.draw.CreatedFontHandle, 0);
}

TEST_F(PrintDriver, NoWindowPrintsNothing) {
  s.CurrentWindow = 3;
  RecordingPrintDevice device(19.0, 27.7);
  EXPECT_FALSE(output::PrintDrawing(s, device));
  EXPECT_EQ(device.begun, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace print_test
