// What the print, scale, plotter paper and printer set-up dialogs show and
// store, without widgets.
#include "output/print_dialog.h"
#include "output/print_paper.h"
#include "output/print_printer_setup.h"
#include "output/print_scale.h"
#include "tests/print/print_fixture.h"

namespace print_test {
namespace {

// --- print dialog ------------------------------------------------------------

using PrintDialog = PrintFixture;

TEST_F(PrintDialog, LoadsTheWindowsOptionsAndTheKindsCaseBox) {
  view().PrintTitle.TitleOption = 1;
  view().PrintTitle.DataTitle = engine::FixedText("DATA TITLE", 40);
  view().PrintContent.ContentOption = 2;
  view().PrintContent.NewText = engine::FixedText("NEW TEXT", 30);
  view().CaseLabel = 1;
  s.data.settings.FrameDraw = 1;
  output::PrintDialogState d = output::LoadPrintDialog(s, 2);
  EXPECT_EQ(d.destination, 0);
  EXPECT_EQ(d.titleOption, 1);
  EXPECT_TRUE(d.titleLabelVisible);
  EXPECT_FALSE(d.titleBoxVisible);
  EXPECT_EQ(d.titleLabel, engine::FixedText("DATA TITLE", 40));
  EXPECT_TRUE(d.contentBoxVisible);
  EXPECT_EQ(d.contentText, engine::FixedText("NEW TEXT", 30));
  EXPECT_TRUE(d.caseChecked);
  EXPECT_EQ(d.caseCaption, " 荷重ケースの表示");
  EXPECT_TRUE(d.frameChecked);
  EXPECT_FALSE(d.colourChecked);
  EXPECT_TRUE(d.printerSetupVisible);
  EXPECT_FALSE(output::LoadPrintDialog(s, 1).printerSetupVisible);

  s.data.dataKind = data::DataKind::EigenResult3D;
  EXPECT_EQ(output::LoadPrintDialog(s, 2).caseCaption, " 固有モードの表示");

  s.data.dataKind = data::DataKind::InputM;
  d = output::LoadPrintDialog(s, 2);
  EXPECT_FALSE(d.contentFrameVisible);
  EXPECT_FALSE(d.caseChecked);
  EXPECT_FALSE(d.caseEnabled);
  output::AcceptPrintDialog(s, d);
  EXPECT_EQ(view().CaseLabel, 0);
}

TEST_F(PrintDialog, NewTitleIsTrimmedAndCutToFortyCharacters) {
  output::PrintDialogState d = output::LoadPrintDialog(s, 2);
  output::SelectTitleOption(s, d, 2);
  d.titleText = "  " + std::string(25, 'A') + "あいうえおかきくけこさしすせそたちつてと  ";
  output::SelectContentOption(s, d, 2);
  d.contentText = "図の名前";
  d.destination = 1;
  d.colourChecked = true;
  output::AcceptPrintDialog(s, d);
  EXPECT_EQ(view().PrintTitle.TitleOption, 2);
  EXPECT_EQ(view().PrintTitle.NewTitle, std::string(25, 'A') + "あいうえおかきくけこさしすせそ");
  EXPECT_EQ(view().PrintContent.NewText, engine::FixedText("図の名前", 30));
  EXPECT_EQ(s.draw.PrintMode, 2);
  EXPECT_EQ(s.data.settings.ColorPrint, 1);

  // "出力しない" keeps the stored new title for a later print.
  d = output::LoadPrintDialog(s, 2);
  output::SelectTitleOption(s, d, 0);
  d.titleText = "ignored";
  output::ApplyPrintDialog(s, d);
  EXPECT_EQ(view().PrintTitle.TitleOption, 0);
  EXPECT_EQ(view().PrintTitle.NewTitle, std::string(25, 'A') + "あいうえおかきくけこさしすせそ");
  // ApplyPrintDialog alone leaves the colour choice alone.
  EXPECT_EQ(s.data.settings.ColorPrint, 1);
}

TEST_F(PrintDialog, SwitchingOptionsBringsBackTheStoredText) {
  view().PrintTitle.NewTitle = engine::FixedText("STORED", 40);
  output::PrintDialogState d = output::LoadPrintDialog(s, 2);
  output::SelectTitleOption(s, d, 2);
  d.titleText = "typed";
  output::SelectTitleOption(s, d, 0);
  EXPECT_FALSE(d.titleBoxVisible);
  EXPECT_FALSE(d.titleLabelVisible);
  output::SelectTitleOption(s, d, 2);
  EXPECT_EQ(d.titleText, engine::FixedText("STORED", 40));
}

// --- scale dialog -------------------------------------------------------------

TEST(PrintScaleDialog, NumbersShowPlainAndReadWithBlanksSkipped) {
  EXPECT_EQ(output::FormatPlainSingle(2.0f), "2");
  EXPECT_EQ(output::FormatPlainSingle(2.5f), "2.5");
  EXPECT_EQ(output::FormatPlainSingle(0.1f), "0.1");
  EXPECT_EQ(output::FormatPlainSingle(58.4f), "58.4");
  EXPECT_EQ(output::FormatPlainSingle(0.0f), "0");
  struct Case {
    const char *text;
    float value;
  } cases[] = {{"1 2", 12},
               {"", 0},
               {"  ", 0},
               {"2.5", 2.5f},
               {".5", 0.5f},
               {"3.", 3},
               {"abc", 0},
               {"7x", 7},
               {"1\xC2\xA0"
                "5",
                15},
               // Beyond single precision: 0, not infinity.
               {"999999999999999999999999999999999999999999", 0}};
  for (const Case &c : cases)
    EXPECT_FLOAT_EQ(output::NumericBoxValue(c.text), c.value) << c.text;
}

TEST(PrintScaleDialog, UnitLabels) {
  const char *labels[] = {"無単位", "t･m",  "kg･cm", "QORA系", "",     "t･cm",
                          "kN･m",   "N･cm", "kN･cm", "kN･m",   "N･cm", "kN･cm"};
  for (int u = 0; u < 12; ++u)
    EXPECT_EQ(output::PrintUnitLabel(u), labels[u]) << u;
  EXPECT_EQ(output::PrintUnitLabel(12), "");
  EXPECT_EQ(output::PrintUnitLabel(-1), "");
}

TEST_F(PrintDialog, ScaleDialogLoadsAndStores) {
  auto &st = s.data.settings;
  st.DrawModelScale = 200;
  st.PrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};
  st.StressDrawScales = {1, 2, 4, 8};
  s.data.UnitSystem = 6;
  output::ScaleDialogState d = output::LoadScaleDialog(s);
  EXPECT_EQ(d.modelScale, "200");
  EXPECT_TRUE(d.modelScaleEnabled);
  EXPECT_EQ(d.unitLabel, "kN･m");
  EXPECT_EQ(d.left, "2.5");
  EXPECT_EQ(d.upper, "2");
  EXPECT_TRUE(d.stressScalesVisible);
  EXPECT_EQ(d.stressScales[3], "8");
  // OK on an unchanged dialog stores the same values.
  output::ApplyScaleDialog(s, d);
  EXPECT_EQ(st.DrawModelScale, 200);
  EXPECT_EQ(st.PrintMargins.Left, 2.5f);
  EXPECT_EQ(st.StressDrawScales, (std::array<float, 4>{1, 2, 4, 8}));

  // Unit system 0: the model scale is forced to automatic.
  s.data.UnitSystem = 0;
  d = output::LoadScaleDialog(s);
  EXPECT_EQ(d.modelScale, "0");
  EXPECT_FALSE(d.modelScaleEnabled);
  output::ApplyScaleDialog(s, d);
  EXPECT_EQ(st.DrawModelScale, 0);

  // Kinds without result diagrams: the hidden boxes store 0.
  for (data::DataKind k :
       {data::DataKind::Input3D, data::DataKind::InputM, data::DataKind::ResultM}) {
    st.StressDrawScales = {1, 2, 4, 8};
    s.data.dataKind = k;
    d = output::LoadScaleDialog(s);
    EXPECT_FALSE(d.stressScalesVisible);
    output::ApplyScaleDialog(s, d);
    EXPECT_EQ(st.StressDrawScales, (std::array<float, 4>{0, 0, 0, 0}));
  }
  s.data.dataKind = data::DataKind::EigenResult3D;
  EXPECT_TRUE(output::LoadScaleDialog(s).stressScalesVisible);
}

// --- plotter paper dialog -------------------------------------------------------

TEST(PlotterPaper, SizesShowWithOneDecimalAndNoLeadingZero) {
  EXPECT_EQ(output::FormatPaperSize(117.8f), "117.8");
  EXPECT_EQ(output::FormatPaperSize(83.0f), "83.0");
  EXPECT_EQ(output::FormatPaperSize(0.5f), ".5");
  EXPECT_EQ(output::FormatPaperSize(100), "100.0");
  EXPECT_EQ(output::FormatPaperSize(12.34f), "12.3");
  EXPECT_EQ(output::FormatPaperSize(12.25f), "12.3"); // half a tenth goes up
  EXPECT_EQ(output::FormatPaperSize(0.25f), ".3");
  EXPECT_EQ(output::FormatPaperSize(0.04f), ".0");
  const auto texts = output::PlotterPaperListTexts();
  EXPECT_EQ(texts[0], "Ａ０");
  EXPECT_EQ(texts[9], "Ｂ５");
  EXPECT_EQ(texts[10], "任意サイズ");
}

TEST(PlotterPaper, LoadChooseAndSwap) {
  data::DrawingSettings st;
  st.PlotterPaperSizeIndex = 6; // B2
  st.PlotterPaperOrientation = 1;
  output::PaperDialogState d = output::LoadPaperDialog(st);
  EXPECT_EQ(d.height, "50.4");
  EXPECT_EQ(d.width, "71.8");
  EXPECT_FALSE(d.sizeBoxesEnabled);
  EXPECT_EQ(d.orientation, 1);

  // A3: switching orientation exchanges the boxes and stores at once.
  st.PlotterPaperOrientation = 0;
  d = output::LoadPaperDialog(st);
  output::ChoosePaperSize(d, 3);
  EXPECT_EQ(d.height, "41.0");
  EXPECT_EQ(d.width, "28.7");
  output::ChoosePaperOrientation(st, d, 1);
  EXPECT_EQ(d.height, "28.7");
  EXPECT_EQ(d.width, "41.0");
  EXPECT_EQ(st.PlotterPaperOrientation, 1);
  output::ChoosePaperOrientation(st, d, 0);
  EXPECT_EQ(d.height, "41.0");
  EXPECT_EQ(st.PlotterPaperOrientation, 0);

  // A2 then the custom size: the boxes keep their values and open up.
  output::ChoosePaperSize(d, 2);
  output::ChoosePaperSize(d, 10);
  EXPECT_EQ(d.height, "58.4");
  EXPECT_EQ(d.width, "41.0");
  EXPECT_TRUE(d.sizeBoxesEnabled);
  EXPECT_FALSE(d.orientationEnabled);
  EXPECT_EQ(output::ReformatPaperSizeBox(d, "100"), "100.0");
  EXPECT_EQ(output::ReformatPaperSizeBox(d, "12.34"), "12.3");
  EXPECT_EQ(output::ReformatPaperSizeBox(d, "0.5"), ".5");
  EXPECT_EQ(output::ReformatPaperSizeBox(d, "x"), "x");
  output::ChoosePaperSize(d, 4);
  EXPECT_EQ(output::ReformatPaperSizeBox(d, "12.34"), "12.34"); // table size: left alone

  // Opened on the custom size: buttons enabled, but choosing one changes
  // neither the boxes nor the stored orientation.
  st.PlotterPaperSizeIndex = 10;
  st.PlotterPaperCustomSize = {60.5f, 42.0f};
  d = output::LoadPaperDialog(st);
  EXPECT_EQ(d.height, "60.5");
  EXPECT_TRUE(d.orientationEnabled);
  EXPECT_TRUE(d.sizeBoxesEnabled);
  output::ChoosePaperOrientation(st, d, 1);
  EXPECT_EQ(d.height, "60.5");
  EXPECT_EQ(st.PlotterPaperOrientation, 0);
}

TEST_F(PrintDialog, PaperOkStoresTheAreaAndThePrintersOrientation) {
  auto &st = s.data.settings;
  st.PlotterPaperCustomSize = {58.4f, 41.0f};
  output::PaperDialogState d = output::LoadPaperDialog(st);
  output::ChoosePaperSize(d, 10);
  d.height = "90.0";
  d.width = "60.0";
  output::ApplyPaperDialog(s, d, 2); // a landscape printer
  EXPECT_EQ(st.PlotterPaperSizeIndex, 10);
  EXPECT_EQ(st.PlotterPaperOrientation, 0);
  EXPECT_EQ(s.draw.PlotterPaperArea, (std::array<float, 2>{90, 60}));
  EXPECT_EQ(st.PlotterPaperCustomSize.Height, 90);
  EXPECT_EQ(st.PlotterPaperCustomSize.Width, 60);

  output::ChoosePaperSize(d, 1);
  output::ApplyPaperDialog(s, d, 1); // portrait
  EXPECT_EQ(st.PlotterPaperOrientation, 1);
  EXPECT_EQ(s.draw.PlotterPaperArea, (std::array<float, 2>{83.0f, 58.4f}));
  EXPECT_EQ(st.PlotterPaperCustomSize.Height, 90); // unchanged by a table size
  output::ApplyPaperDialog(s, d, 0);               // no orientation reported
  EXPECT_EQ(st.PlotterPaperOrientation, 1);
}

// --- printer set-up --------------------------------------------------------------

class FakePrinter : public output::PrinterObject {
public:
  std::string deviceName() const override { return "Office"; }
  std::string port() const override { return "LPT1:"; }
  std::int32_t paperSize() const override { return paper; }
  void setPaperSize(std::int32_t c) override { paper = c, ++paperWrites; }
  std::int32_t orientation() const override { return orient; }
  void setOrientation(std::int32_t o) override { orient = o; }
  int supportedPaperCodes(std::vector<std::int32_t> &codes) const override {
    codes = supported;
    return failQuery ? -1 : int(supported.size());
  }
  std::vector<std::int32_t> supported{9, 8, 1, 13};
  std::int32_t paper = 9, orient = 1;
  bool failQuery = false;
  int paperWrites = 0;
};

TEST(PrinterPapers, KnownSizesInTheDriversOrder) {
  FakePrinter p;
  platform::ScriptedMessageBoxes boxes;
  std::vector<std::string> box;
  output::OfferedPaperCodeList codes{};
  output::FillPrinterPaperSizes(p, &boxes, box, codes);
  EXPECT_EQ(box, (std::vector<std::string>{"A4", "A3", "B5"}));
  EXPECT_EQ(codes, (output::OfferedPaperCodeList{3, 9, 8, 13, 0, 0, 0, 0, 0}));

  p.supported = {9, 264};
  output::FillPrinterPaperSizes(p, &boxes, box, codes);
  EXPECT_EQ(box, (std::vector<std::string>{"A4", "ISOA4"}));
  EXPECT_EQ(codes, (output::OfferedPaperCodeList{2, 9, 264, 0, 0, 0, 0, 0, 0}));

  // None of the nine: empty, no message here.
  p.supported = {66, 10};
  output::FillPrinterPaperSizes(p, &boxes, box, codes);
  EXPECT_TRUE(box.empty());
  EXPECT_EQ(codes[0], 0);
  EXPECT_TRUE(boxes.shown.empty());

  // More than eight known entries: box and list stop together at eight.
  p.supported = {8, 9, 11, 12, 13, 264, 265, 266, 267, 9};
  output::FillPrinterPaperSizes(p, &boxes, box, codes);
  EXPECT_EQ(box.size(), 8u);
  EXPECT_EQ(codes[0], 8);
  EXPECT_EQ(codes[8], 266);

  // A failed query.
  p.failQuery = true;
  output::FillPrinterPaperSizes(p, &boxes, box, codes);
  EXPECT_TRUE(box.empty());
  EXPECT_EQ(codes, output::OfferedPaperCodeList{});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "通常使うプリンタを検出できません");
  EXPECT_EQ(boxes.shown[0].title, "");
}

TEST(PrinterSetup, OpeningReplacesAnUnofferedPaperAndApplyWritesTheChoice) {
  FakePrinter p;
  platform::ScriptedMessageBoxes boxes;
  p.supported = {9, 265};
  p.paper = 1; // Letter
  p.orient = 2;
  output::PrinterSetupState d;
  output::LoadPrinterSetup(p, &boxes, d);
  EXPECT_EQ(d.printerName, "Office");
  EXPECT_EQ(p.paper, 9); // kept even on a cancel
  EXPECT_EQ(d.paperText, "A4");
  EXPECT_EQ(d.orientationButton, 1);
  EXPECT_TRUE(d.applyEnabled);

  d.paperText = "ISOA3";
  d.orientationButton = 0;
  output::ApplyPrinterSetup(p, d);
  EXPECT_EQ(p.paper, 265);
  EXPECT_EQ(p.orient, 1);

  // Opened again it shows what was just applied.
  output::PrinterSetupState again;
  output::LoadPrinterSetup(p, &boxes, again);
  EXPECT_EQ(again.paperText, "ISOA3");
  EXPECT_EQ(again.orientationButton, 0);

  // A paper text naming no offered size applies the first offered one.
  again.paperText = "B4";
  output::ApplyPrinterSetup(p, again);
  EXPECT_EQ(p.paper, 9);
  EXPECT_TRUE(boxes.shown.empty());

  // Any orientation other than 1 selects "横".
  p.orient = 0;
  p.supported = {264};
  p.paper = 264;
  output::PrinterSetupState third;
  output::LoadPrinterSetup(p, &boxes, third);
  EXPECT_EQ(third.paperText, "ISOA4");
  EXPECT_EQ(third.orientationButton, 1);
}

TEST(PrinterSetup, NoOfferedPaperDisablesApply) {
  FakePrinter p;
  platform::ScriptedMessageBoxes boxes;
  p.supported = {66};
  output::PrinterSetupState d;
  output::LoadPrinterSetup(p, &boxes, d);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "対応する用紙が有りません");
  EXPECT_FALSE(d.applyEnabled);
  EXPECT_TRUE(d.paperLabels.empty());
  output::ApplyPrinterSetup(p, d);
  EXPECT_EQ(p.paperWrites, 0);

  p.failQuery = true;
  boxes.shown.clear();
  output::LoadPrinterSetup(p, &boxes, d);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, "通常使うプリンタを検出できません");
  EXPECT_EQ(boxes.shown[1].text, "対応する用紙が有りません");
}

TEST(PrinterSetup, OrientationProbeMapsLandscapeToPortrait) {
  FakePrinter p;
  data::DrawingSettings st;
  p.orient = 2;
  output::ReadPrinterOrientation(&p, st);
  EXPECT_EQ(st.PlotterPaperOrientation, 0);
  p.orient = 1;
  output::ReadPrinterOrientation(&p, st);
  EXPECT_EQ(st.PlotterPaperOrientation, 1);
  p.orient = 0;
  st.PlotterPaperOrientation = 0;
  output::ReadPrinterOrientation(&p, st);
  EXPECT_EQ(st.PlotterPaperOrientation, 1);
  st.PlotterPaperOrientation = 0;
  output::ReadPrinterOrientation(nullptr, st);
  EXPECT_EQ(st.PlotterPaperOrientation, 1);
  EXPECT_EQ(output::GetWindowsPlatformId(), 2);
}

} // namespace
} // namespace print_test
