// A generated frame printed through the print driver into PDF files, in
// printer mode (platform fonts, A4) and plotter mode (stroke font, a sheet
// of the plotter drawing area). The pages are also rendered to PNG next to
// the test binary for a look.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/session.h"
#include "output/print_drawing.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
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

  // Prints into `name`.pdf in the binary folder; its first page as PNG.
  QImage printTo(const std::string &name) {
    const std::string pdf = std::string(QORA_PRINT_BINARY_DIR) + "/" + name + ".pdf";
    fs::remove(pdf);
    output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
    output::PrinterPrintDevice device(printer, QString::fromStdString(pdf));
    EXPECT_TRUE(output::PrintDrawing(r.session, device));
    QFile f(QString::fromStdString(pdf));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pdf;
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1)
        << "one page";
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return {};
    const QString png = QString::fromStdString(std::string(QORA_PRINT_BINARY_DIR) + "/" + name);
    QProcess::execute(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                             QStringLiteral("-singlefile"), QString::fromStdString(pdf), png});
    return QImage(png + QStringLiteral(".png"));
  }

  // Dark pixels in a band of the image (fractions of its size).
  static int darkPixels(const QImage &image, double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int y = int(y0 * image.height()); y < int(y1 * image.height()); ++y)
      for (int x = int(x0 * image.width()); x < int(x1 * image.width()); ++x)
        n += qGray(image.pixel(x, y)) < 128;
    return n;
  }

  fs::path dir;
  render::RenderSession r;
};

TEST_F(PdfPrint, PrinterModeOnA4) {
  r.session.draw.PrintMode = 1;
  const QImage page = printTo("print_printer");
  EXPECT_EQ(r.session.draw.OutputDevice, engine::DeviceScreen);
  EXPECT_EQ(r.messages.count, 0);
  if (page.isNull()) GTEST_SKIP() << "no pdftoppm";
  EXPECT_GT(page.height(), page.width()) << "A4 portrait";
  // Something drawn in the middle, the frame near the edges, the corners
  // outside the frame empty.
  EXPECT_GT(darkPixels(page, 0.3, 0.3, 0.7, 0.7), 50);
  EXPECT_EQ(darkPixels(page, 0.0, 0.0, 0.05, 0.03), 0);
}

TEST_F(PdfPrint, PlotterModeOnTheDrawingAreaWithTheStrokeFont) {
  r.session.draw.PrintMode = 2;
  r.session.draw.PlotterPaperArea = {28.7f, 41.0f}; // A3 landscape
  const QImage page = printTo("print_plotter");
  EXPECT_FLOAT_EQ(r.session.draw.PageSize[1], 41.0f);
  EXPECT_NE(r.session.draw.strokeFont.StrokeCharMap['1' - 32], 0);
  if (page.isNull()) GTEST_SKIP() << "no pdftoppm";
  EXPECT_NEAR(double(page.width()) / page.height(), 41.0 / 28.7, 0.02);
  EXPECT_GT(darkPixels(page, 0.3, 0.3, 0.7, 0.7), 50);
}

TEST_F(PdfPrint, UnwritableFileIsReportedAndNothingIsLeftBehind) {
  output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
  output::PrinterPrintDevice device(printer, QStringLiteral("/nonexistent-folder/x/out.pdf"));
  EXPECT_FALSE(output::PrintDrawing(r.session, device));
  EXPECT_EQ(r.messages.count, 1);
  EXPECT_EQ(r.session.draw.OutputDevice, engine::DeviceScreen);
}

} // namespace
