// A generated frame printed through the print driver into PDF files, in
// printer mode (platform fonts, A4) and plotter mode (stroke font, a sheet
// of the plotter drawing area). The page is read back as poppler reads it:
// its text (pdftotext) and its picture (pdftoppm, also left next to the test
// binary for a look), where the frame lines are looked for.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/caption.h"
#include "engine/session.h"
#include "output/print_drawing.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
#include "output/qt/printer_surface.h"
#include "platform/durable_file.h"
#include "platform/message_box.h"
#include "tests/platform/file_faults.h"
#include "tests/print/pdf_words.h"
#include "tools/gen/frame_gen.h"
#include "tools/qora-render/render_session.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_print_pdf";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

class PdfPrint : public ::testing::Test {
protected:
  void SetUp() override {
    app();
    dir = fs::temp_directory_path() / ("qora_print_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    gen::FrameShape shape;
    shape.baysX = 3;
    shape.baysY = 2;
    shape.storeys = 3;
    gen::Frame frame;
    ASSERT_TRUE(gen::buildFrame(shape, frame));
    ASSERT_TRUE(gen::writeInputFolder((dir / "in").string(), frame));
    std::string error;
    ASSERT_TRUE(render::OpenDataSet(r, (dir / "in").string(), error)) << error;
    ASSERT_TRUE(render::OpenFirstWindow(r, 640, 480, true));
    render::DrawScreen(r); // the layers the print draws are those kept on screen
    engine::Session &s = r.session;
    s.data.settings.FrameDraw = 1;
    s.data.settings.PrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};
    s.currentView().PrintTitle.TitleOption = 2;
    s.currentView().PrintTitle.NewTitle = engine::FixedText("印刷テスト  Frame 3x2x3", 40);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Opens a generated two-storey frame's `file` (.PLT) in `results` and
  // draws the moment diagram of load case 2 on its first window, with its
  // values or without; the screen then shows the layers the print draws.
  void openMomentDiagram(render::RenderSession &results, gen::Numbering numbering, bool coreWalls,
                         const std::string &file, int showValues) {
    gen::FrameShape shape;
    shape.baysX = 2;
    shape.baysY = 1;
    shape.storeys = 2;
    shape.coreWalls = coreWalls;
    shape.numbering = numbering;
    gen::Frame frame;
    ASSERT_TRUE(gen::buildFrame(shape, frame));
    fs::create_directories(dir);
    ASSERT_TRUE(gen::writePlt((dir / file).string(), frame));
    std::string error;
    ASSERT_TRUE(render::OpenDataSet(results, (dir / file).string(), error)) << error;
    ASSERT_TRUE(render::OpenFirstWindow(results, 640, 480, false));
    engine::Session &s = results.session;
    diagrams::RegisterStressLayers(s.layers);
    s.data.results.WindowCaseIds[0] = "2    ";
    ASSERT_TRUE(data::LoadStressResults(s.data, 0).ok());
    s.MomentOutput[0].ListMode = 3;
    s.MomentOutput[0].ShowValues = showValues;
    s.currentView().Moment.Order = engine::LayerState::Pending;
    s.ViewDirty = 1;
    render::DrawScreen(results);
  }

  // Prints the current window of `session` (the fixture's frame unless named)
  // into `name`.pdf in the binary folder and reads the page back: its text
  // and its picture at `Dpi`. `printableLeft` and `printableTop`: where the
  // printer's printable area begins on the sheet (cm).
  struct Page {
    std::string text;
    QImage image;
    std::string pdf;
    double printableLeft = 0, printableTop = 0;
  };
  static constexpr int Dpi = 72;
  Page printTo(const std::string &name) { return printTo(name, r); }
  // `orientation`: the printer set-up's paper orientation (1 portrait, 2
  // landscape) on A4.
  Page printTo(const std::string &name, render::RenderSession &session,
               std::int32_t orientation = 1, std::int32_t paperCode = 9) {
    Page page;
    const std::string pdf = std::string(QORA_PRINT_BINARY_DIR) + "/" + name + ".pdf";
    page.pdf = pdf;
    fs::remove(pdf);
    output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
    printer.setPaperSize(paperCode);
    printer.setOrientation(orientation);
    output::PrinterPrintDevice device(printer, QString::fromStdString(pdf));
    EXPECT_TRUE(output::PrintDrawing(session.session, device));
    const QRectF paint = static_cast<output::PrinterSurface &>(device.surface())
                             .printer()
                             .pageLayout()
                             .paintRect(QPageLayout::Millimeter);
    page.printableLeft = paint.left() / 10;
    page.printableTop = paint.top() / 10;
    QFile f(QString::fromStdString(pdf));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pdf;
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1)
        << "one page";

    const QString toText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString toPicture = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (toText.isEmpty() || toPicture.isEmpty()) {
      ADD_FAILURE() << "poppler-utils (pdftotext, pdftoppm) is not installed: "
                       "bash tools/install-deps.sh";
      return page;
    }
    QProcess text;
    text.start(toText, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                        QString::fromStdString(pdf), QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished());
    page.text = text.readAllStandardOutput().toStdString();
    const QString png = QString::fromStdString(std::string(QORA_PRINT_BINARY_DIR) + "/" + name);
    QProcess::execute(toPicture,
                      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(Dpi),
                       QStringLiteral("-singlefile"), QString::fromStdString(pdf), png});
    page.image = QImage(png + QStringLiteral(".png"));
    EXPECT_FALSE(page.image.isNull());
    return page;
  }

  // Dark pixels in a band of the image (fractions of its size).
  static int darkPixels(const QImage &image, double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int y = int(y0 * image.height()); y < int(y1 * image.height()); ++y)
      for (int x = int(x0 * image.width()); x < int(x1 * image.width()); ++x)
        n += qGray(image.pixel(x, y)) < 128;
    return n;
  }

  // The outermost lines of the page that are at least `minLength` cm long:
  // left, right, top and bottom, in cm from the sheet's top-left corner. The
  // drawing is fitted inside the frame, so these are the frame's sides.
  struct Edges {
    double left = -1, right = -1, top = -1, bottom = -1;
  };
  static Edges outermostLines(const QImage &image, double minLengthAcross, double minLengthDown) {
    const double pxPerCm = Dpi / 2.54;
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
    std::vector<int> columns, rows;
    for (int x = 0; x < image.width(); ++x) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        n += dark(x, y);
      if (n >= minLengthDown * pxPerCm) columns.push_back(x);
    }
    for (int y = 0; y < image.height(); ++y) {
      int n = 0;
      for (int x = 0; x < image.width(); ++x)
        n += dark(x, y);
      if (n >= minLengthAcross * pxPerCm) rows.push_back(y);
    }
    Edges e;
    // A line may cover two pixel columns; its middle is taken.
    if (!columns.empty()) {
      e.left = (columns.front() + 0.5) / pxPerCm;
      e.right = (columns.back() + 0.5) / pxPerCm;
    }
    if (!rows.empty()) {
      e.top = (rows.front() + 0.5) / pxPerCm;
      e.bottom = (rows.back() + 0.5) / pxPerCm;
    }
    return e;
  }

  fs::path dir;
  render::RenderSession r;
};

// Both modes print the title and the figure names as text and put the frame
// at the margins of the printable area: the left, right, upper and under
// margins differ, so a frame shifted or flipped shows.
TEST_F(PdfPrint, TitleFigureNameAndFrameWhereTheMarginsSay) {
  struct Case {
    const char *name;
    std::int16_t mode;
    double width, height; // printable area in cm; 0: the printer's own
  } cases[] = {
      {"print_printer", 1, 0, 0}, {"print_plotter", 2, 41.0, 28.7}, // A3 landscape
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    engine::Session &s = r.session;
    s.draw.PrintMode = c.mode;
    s.draw.PlotterPaperArea = {float(c.height), float(c.width)};
    s.data.settings.PrintMargins = {2.5f, 1.5f, 2.0f, 3.0f}; // left, right, upper, under
    s.currentView().PrintContent.ContentOption = 1;
    const Page page = printTo(c.name);
    EXPECT_EQ(s.draw.OutputDevice, engine::DeviceScreen);
    EXPECT_EQ(r.messages.count, 0);
    if (page.image.isNull()) continue;

    EXPECT_NE(page.text.find("印刷テスト"), std::string::npos) << page.text;
    EXPECT_NE(page.text.find("Frame 3x2x3"), std::string::npos) << page.text;
    // The support codes are drawn: their figure name is the first line.
    EXPECT_NE(page.text.find("境界条件"), std::string::npos) << page.text;

    const double pxPerCm = Dpi / 2.54;
    const double width = c.mode == 2 ? c.width : s.draw.PageSize[1];
    const double height = c.mode == 2 ? c.height : s.draw.PageSize[0];
    if (c.mode == 2) {
      EXPECT_NEAR(page.image.width() / pxPerCm, c.width, 0.1);
      EXPECT_NEAR(page.image.height() / pxPerCm, c.height, 0.1);
    } else {
      EXPECT_GT(page.image.height(), page.image.width()) << "A4 portrait";
    }
    const Edges e = outermostLines(page.image, 0.9 * (width - 4.0), 0.9 * (height - 5.0));
    const double tolerance = 2.5 / pxPerCm;
    EXPECT_NEAR(e.left, page.printableLeft + 2.5, tolerance);
    EXPECT_NEAR(e.right, page.printableLeft + width - 1.5, tolerance);
    EXPECT_NEAR(e.top, page.printableTop + 2.0, tolerance);
    EXPECT_NEAR(e.bottom, page.printableTop + height - 3.0, tolerance);
    // The drawing in the middle, nothing outside the frame's corner.
    EXPECT_GT(darkPixels(page.image, 0.3, 0.3, 0.7, 0.7), 50);
    EXPECT_EQ(darkPixels(page.image, 0.0, 0.0, 0.04, 0.04), 0);
  }
}

TEST_F(PdfPrint, PlotterModeBuildsTheStrokeFont) {
  r.session.draw.PrintMode = 2;
  r.session.draw.PlotterPaperArea = {28.7f, 41.0f};
  printTo("print_plotter_font");
  EXPECT_FLOAT_EQ(r.session.draw.PageSize[1], 41.0f);
  EXPECT_NE(r.session.draw.strokeFont.StrokeCharMap['1' - 32], 0);
}

TEST_F(PdfPrint, UnwritableFileIsReportedAndNothingIsLeftBehind) {
  output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
  output::PrinterPrintDevice device(printer, QStringLiteral("/nonexistent-folder/x/out.pdf"));
  EXPECT_FALSE(output::PrintDrawing(r.session, device));
  EXPECT_EQ(r.messages.count, 1);
  EXPECT_EQ(r.session.draw.OutputDevice, engine::DeviceScreen);
}

// A result drawing printed on a plotter sheet: the moment diagram's figure
// name and the load-case line are Japanese and must be on the page as text,
// where the stroke font would draw nothing of them.
TEST_F(PdfPrint, PlotterSheetOfAMomentDiagramNamesTheFigureAndTheCase) {
  render::RenderSession results;
  openMomentDiagram(results, gen::FrameShape{}.numbering, false, "FRAME.PLT", 1);
  if (HasFatalFailure()) return;
  engine::Session &s = results.session;
  s.data.settings.FrameDraw = 1;
  s.currentView().PrintContent.ContentOption = 1;
  s.currentView().CaseLabel = 1;
  s.draw.PrintMode = 2;
  s.draw.PlotterPaperArea = {42.0f, 59.4f}; // A2 landscape

  const Page page = printTo("print_plotter_moment", results);
  EXPECT_EQ(results.messages.count, 0);
  if (page.image.isNull()) return;
  EXPECT_NE(page.text.find("モーメント図"), std::string::npos) << page.text;
  EXPECT_NE(page.text.find("荷重ケース"), std::string::npos) << page.text;
  EXPECT_GT(darkPixels(page.image, 0.3, 0.3, 0.7, 0.7), 50);
}

// A 40-character full-width data title, the right-aligned case line and the
// figure name of a moment diagram on A4 both ways: every word stands apart
// from every other (poppler's word boxes do not cross), the case line goes
// below a title that reaches under it and the figure name below both. A
// title of 40 blanks prints nothing and moves nothing.
TEST_F(PdfPrint, LongTitleCaseLineAndFigureNameStandApart) {
  render::RenderSession results;
  // The curve without its values: the page's words are the title block's.
  openMomentDiagram(results, gen::Numbering::Gaps, true, "FRAME101.PLT", 0);
  if (HasFatalFailure()) return;
  engine::Session &s = results.session;
  s.data.settings.FrameDraw = 1;
  s.data.settings.PrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};
  s.currentView().PrintContent.ContentOption = 1;
  s.currentView().CaseLabel = 1;
  s.currentView().PrintTitle.TitleOption = 1;
  s.draw.PrintMode = 1;

  const std::string fullWidth =
      "鉄骨造事務所ビル構造解析ＲＣ造地上十一階建Ｘ方向三スパンＹ方向二スパン地震時検討";
  const struct {
    const char *name;
    std::int32_t orientation;
    std::string title;
    bool caseLineLower; // below the title line
  } cases[] = {
      {"print_long_title_portrait", 1, fullWidth, true},
      {"print_long_title_landscape", 2, fullWidth, true},
      {"print_blank_title_portrait", 1, std::string(40, ' '), false},
      {"print_blank_title_landscape", 2, std::string(40, ' '), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    s.currentView().PrintTitle.DataTitle = engine::FixedText(c.title, 40);
    const Page page = printTo(c.name, results, c.orientation);
    EXPECT_EQ(results.messages.count, 0);
    bool read = false;
    const std::vector<testing_util::PdfWord> words = testing_util::PdfWords(page.pdf, &read);
    ASSERT_TRUE(read) << "pdftotext -bbox " << page.pdf;
    std::string all;
    for (const auto &w : words)
      all += w.text + "\n";
    EXPECT_EQ(testing_util::OverlappingWords(words), "") << all;

    const testing_util::PdfWord *title = nullptr, *caseLine = nullptr, *figure = nullptr;
    for (const auto &w : words) {
      if (w.text.rfind("鉄骨造", 0) == 0) title = &w;
      if (w.text == "荷重ケース") caseLine = &w;
      if (w.text.rfind("モーメント図", 0) == 0) figure = &w;
    }
    ASSERT_TRUE(caseLine) << all;
    ASSERT_TRUE(figure) << all;
    EXPECT_TRUE(testing_util::HasWord(words, "=")) << all;
    if (c.title.front() != ' ') {
      ASSERT_TRUE(title) << all;
      EXPECT_EQ(c.caseLineLower, caseLine->yMin >= title->yMax) << all;
      EXPECT_GE(figure->yMin, title->yMax) << all;
    } else {
      EXPECT_FALSE(title) << all;
    }
    EXPECT_GE(figure->yMin, caseLine->yMax) << all;
  }
}

// The title on every paper, in printer mode on A4 and A3 both ways and in
// plotter mode on an A4 and an A3 sheet, with the frame and without it: a
// title that fits keeps its style's size; one that would cross the frame's
// right edge (the printable area's without a frame) is printed whole at the
// largest size that ends inside it. Read back with pdftotext -bbox: every
// word on the paper, every character of the title on the page and inside
// the edge, no two words over each other.
TEST_F(PdfPrint, TheWholeTitleIsOnEveryPaper) {
  render::RenderSession results;
  openMomentDiagram(results, gen::Numbering::Gaps, true, "FRAME101.PLT", 0);
  if (HasFatalFailure()) return;
  engine::Session &s = results.session;
  s.data.settings.PrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};
  s.currentView().PrintContent.ContentOption = 1;
  s.currentView().CaseLabel = 1;
  constexpr double PointsPerCm = 72 / 2.54;

  // 36 full-width characters (the data title with its subtitle) and a typed
  // title of 40; 40 half-width letters; one character; 40 blanks.
  const std::string fullWidth36 =
      "鉄骨造事務所ビル構造解析ＲＣ造地上十一階建Ｘ方向三スパンＹ方向二スパン";
  const std::string fullWidth40 = fullWidth36 + "地震時検";
  const std::string halfWidth40 = "Frame101-GapsNumbering/3x2x3/Storey1to3W";
  const struct {
    std::int16_t option; // 1 the data title, 2 a new title
    std::string title;
  } titles[] = {
      {1, "表"}, {1, fullWidth36}, {2, fullWidth40}, {2, halfWidth40}, {2, std::string(40, ' ')},
  };
  const struct {
    const char *name;
    std::int16_t mode;
    std::int32_t paperCode, orientation; // printer mode
    float height, width;                 // plotter sheet, cm
  } papers[] = {
      {"a4_portrait", 1, 9, 1, 0, 0},
      {"a4_landscape", 1, 9, 2, 0, 0},
      {"a3_portrait", 1, 8, 1, 0, 0},
      {"a3_landscape", 1, 8, 2, 0, 0},
      {"plotter_a4_portrait", 2, 9, 1, 29.7f, 21.0f},
      {"plotter_a3_landscape", 2, 9, 1, 29.7f, 42.0f},
  };
  // Height of the title's words at its style's size, from a title that fits.
  double styleHeight = 0;
  for (const auto &paper : papers)
    for (std::int16_t frame : {1, 0})
      for (const auto &t : titles) {
        const std::string name = std::string("print_title_") + paper.name +
                                 (frame ? "_frame_" : "_open_") + std::to_string(&t - titles);
        SCOPED_TRACE(name);
        s.data.settings.FrameDraw = frame;
        s.draw.PrintMode = paper.mode;
        s.draw.PlotterPaperArea = {paper.height, paper.width};
        s.currentView().PrintTitle.TitleOption = t.option;
        (t.option == 1 ? s.currentView().PrintTitle.DataTitle
                       : s.currentView().PrintTitle.NewTitle) = engine::FixedText(t.title, 40);
        const Page page = printTo(name, results, paper.orientation, paper.paperCode);
        EXPECT_EQ(results.messages.count, 0);
        bool read = false;
        const auto words = testing_util::PdfWords(page.pdf, &read);
        ASSERT_TRUE(read) << "pdftotext -bbox " << page.pdf;
        const auto [pageWidth, pageHeight] = testing_util::PdfPageSize(page.pdf);
        ASSERT_GT(pageWidth, 0);
        std::string all;
        for (const auto &w : words)
          all += w.text + " [" + std::to_string(w.xMin) + " - " + std::to_string(w.xMax) + "]\n";

        // Every word on the paper, none over another.
        for (const auto &w : words) {
          EXPECT_GE(w.xMin, 0) << w.text;
          EXPECT_GE(w.yMin, 0) << w.text;
          EXPECT_LE(w.xMax, pageWidth) << w.text;
          EXPECT_LE(w.yMax, pageHeight) << w.text;
        }
        EXPECT_EQ(testing_util::OverlappingWords(words), "") << all;
        EXPECT_TRUE(testing_util::HasWord(words, "モーメント図")) << all;
        EXPECT_TRUE(testing_util::HasWord(words, "荷重ケース")) << all;

        // The title's words: the first word that begins it and those after
        // it on its line, every character in order.
        std::string expected;
        for (char c : engine::TrimBlanks(engine::FixedText(t.title, 40)))
          if (c != ' ') expected += c;
        if (expected.empty()) continue; // nothing to find; the page is checked above
        std::size_t first = 0;
        while (first < words.size() && expected.rfind(words[first].text, 0) != 0)
          ++first;
        ASSERT_LT(first, words.size()) << all;
        std::string printed;
        double right = 0, top = words[first].yMin, height = 0;
        for (std::size_t i = first; i < words.size() && printed.size() < expected.size(); ++i) {
          if (std::fabs(words[i].yMin - top) > 1) break;
          printed += words[i].text;
          right = std::max(right, words[i].xMax);
          height = std::max(height, words[i].yMax - words[i].yMin);
        }
        EXPECT_EQ(printed, expected) << all;
        // Inside the frame's right edge, or the printable area's.
        const double edgeCm = frame ? s.draw.PrintAreaBox[1] : s.draw.PageSize[1];
        const double edge = (page.printableLeft + edgeCm) * PointsPerCm;
        EXPECT_LE(right, edge + 0.5) << all;
        // A title that fits keeps its style's size; one that would not is
        // as large as fits: it reaches close to the edge.
        const double left = (page.printableLeft + s.draw.PrintAreaBox[0]) * PointsPerCm;
        const bool fitsAtStyleSize = styleHeight == 0 || height > styleHeight - 0.05;
        if (t.title == "表") {
          if (styleHeight == 0) styleHeight = height;
          EXPECT_NEAR(height, styleHeight, 0.05);
        } else if (t.title == halfWidth40) {
          EXPECT_NEAR(height, styleHeight, 0.05) << "fits at its style's size";
        } else if (!fitsAtStyleSize) {
          EXPECT_GT(right, edge - 0.03 * (edge - left)) << "as large as fits";
        }
      }
}

// The input kind's load diagrams print their case lines at the frame's right
// edge from the caption block: under a 40-character full-width title they go
// below the title, in their order, and no word of the title block crosses
// another, on A4 portrait and landscape.
TEST_F(PdfPrint, LoadCaseLinesKeepClearOfALongTitle) {
  engine::Session &s = r.session;
  s.draw.PrintMode = 1;
  s.currentView().PrintTitle.NewTitle = engine::FixedText(
      "鉄骨造事務所ビル構造解析ＲＣ造地上十一階建Ｘ方向三スパンＹ方向二スパン地震時検討", 40);
  s.currentView().CaseLabel = 1;
  s.currentView().PrintContent.ContentOption = 1;
  // The load diagrams' figure names alone, from the first line, as the
  // window shows them when the loads are picked on the bare frame.
  auto &table = s.currentView().CaptionTable;
  for (auto &line : table)
    line.fill(0);
  table[1][engine::CaptionNodalLoads] = -1;
  table[2][engine::CaptionMemberLoads] = -1;
  s.LoadDiagramOptions.resize(1);
  s.LoadDiagramOptions[0].CaseRows[0] = 102;
  s.LoadDiagramOptions[0].CaseRows[2] = 105;
  const struct {
    const char *name;
    std::int32_t orientation;
  } cases[] = {{"print_load_cases_portrait", 1}, {"print_load_cases_landscape", 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const Page page = printTo(c.name, r, c.orientation);
    bool read = false;
    const auto words = testing_util::PdfWords(page.pdf, &read);
    ASSERT_TRUE(read) << "pdftotext -bbox " << page.pdf;
    std::string all;
    const testing_util::PdfWord *title = nullptr, *first = nullptr, *second = nullptr;
    for (const auto &w : words) {
      all += w.text + "\n";
      if (w.text.rfind("鉄骨造", 0) == 0) title = &w;
      if (w.text == "荷重ケース：102") first = &w;
      if (w.text == "荷重ケース：105") second = &w;
    }
    ASSERT_TRUE(title && first && second) << all;
    EXPECT_TRUE(testing_util::HasWord(words, "節点荷重図")) << all;
    EXPECT_TRUE(testing_util::HasWord(words, "部材荷重図")) << all;
    EXPECT_LT(first->yMax, second->yMin + 0.01) << all;
    // The title block's words against every word on the page (the frame's
    // own labels may sit close to each other).
    const auto inBlock = [](const testing_util::PdfWord &w) {
      return w.text.rfind("鉄骨造", 0) == 0 || w.text.rfind("荷重ケース", 0) == 0 ||
             w.text.find("荷重図") != std::string::npos || w.text == "境界条件" ||
             w.text == "断面記号";
    };
    EXPECT_EQ(testing_util::OverlappingWords(words, inBlock), "") << all;
  }
}

// A PDF that cannot be finished (a full disk, a flush or a rename that
// fails): the print says so with the file and the cause, an earlier file of
// that name stays byte for byte and nothing is left beside it.
TEST_F(PdfPrint, AFailedPdfKeepsTheEarlierFileAndSaysWhy) {
  struct Case {
    const char *name;
    bool fullDisk; // the folder is a small file system that fills up
    const char *step;
    int error;
  };
  const Case cases[] = {
      {"full disk", true, "", ENOSPC},
      {"flush fails", false, "fsync", EIO},
      {"rename fails", false, "rename", EACCES},
  };
  r.session.draw.PrintMode = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir / (std::string("out-") + c.step);
    fs::create_directories(folder);
    // Unmounted however the case ends.
    struct Unmount {
      std::string folder;
      ~Unmount() {
        if (!folder.empty()) std::system(("umount " + folder).c_str());
      }
    } unmount;
    if (c.fullDisk) {
      const std::string mount =
          "mount -t tmpfs -o size=16k tmpfs " + folder.string() + " 2>/dev/null";
      if (std::system(mount.c_str()) != 0) {
        std::cout << "[  SKIPPED ] " << c.name << ": no small file system can be mounted here\n";
        continue;
      }
      unmount.folder = folder.string();
    }
    const std::string pdf = (folder / "FRAME101.pdf").string();
    const std::string temp = platform::temporaryPathFor(pdf);
    const std::string earlier =
        "%PDF-1.4\n% the earlier print of FRAME101\n" + std::string(3000, '#');
    std::ofstream(pdf, std::ios::binary) << earlier;

    platform::ScriptedMessageBoxes shown;
    r.session.data.messages = &shown;
    {
      qora::testing::FileFaults faults;
      faults.failWhen([&](const qora::testing::FileFaults::Call &call) {
        return call.what == c.step && call.path == temp ? c.error : 0;
      });
      output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
      output::PrinterPrintDevice device(printer, QString::fromStdString(pdf));
      EXPECT_FALSE(output::PrintDrawing(r.session, device));
    }
    r.session.data.messages = &r.messages;
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_EQ(shown.shown[0].text,
              "印刷できませんでした。\r\n" + pdf + "\r\n" + std::strerror(c.error));
    {
      std::ifstream in(pdf, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), earlier);
    }
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
      names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"FRAME101.pdf"});
    EXPECT_EQ(r.session.draw.OutputDevice, engine::DeviceScreen);
  }
}

// The PDF has taken its name but its folder cannot be flushed: the print is
// done, the new document is the file, and the user is told that it is
// written and that its safety on the disk is not confirmed, with the path
// and the platform's text.
TEST_F(PdfPrint, APdfWhoseFolderCannotBeFlushedIsPrintedAndSaysSo) {
  const struct {
    const char *name;
    const char *step; // on the folder
    int error;
  } cases[] = {{"the folder's flush fails", "fsync", EIO},
               {"the folder cannot be opened", "open", EACCES}};
  r.session.draw.PrintMode = 1;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir / (std::string("kept-") + c.step);
    fs::create_directories(folder);
    const std::string pdf = (folder / "FRAME101.pdf").string();
    const std::string earlier = "%PDF-1.4\n% the earlier print of FRAME101\n";
    std::ofstream(pdf, std::ios::binary) << earlier;

    platform::ScriptedMessageBoxes shown;
    r.session.data.messages = &shown;
    {
      qora::testing::FileFaults faults;
      faults.failWhen([&](const qora::testing::FileFaults::Call &call) {
        return call.what == c.step && call.path == folder.string() ? c.error : 0;
      });
      output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
      output::PrinterPrintDevice device(printer, QString::fromStdString(pdf));
      EXPECT_TRUE(output::PrintDrawing(r.session, device));
    }
    r.session.data.messages = &r.messages;
    std::vector<std::string> texts;
    for (const auto &m : shown.shown)
      texts.push_back(m.text);
    EXPECT_EQ(texts,
              std::vector<std::string>{
                  pdf + "\r\n" + std::strerror(c.error) +
                  "\r\nﾌｧｲﾙは書き込みましたが、ディスクに確実に保存されたか確認できません。"});
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes, earlier);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
    const QString toText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!toText.isEmpty()) {
      EXPECT_EQ(QProcess::execute(toText, {QString::fromStdString(pdf), QStringLiteral("-")}), 0);
    }
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
      names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"FRAME101.pdf"});
    EXPECT_EQ(r.session.draw.OutputDevice, engine::DeviceScreen);
  }
}

} // namespace
