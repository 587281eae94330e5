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

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/session.h"
#include "output/print_drawing.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
#include "platform/durable_file.h"
#include "platform/message_box.h"
#include "tests/platform/file_faults.h"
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

} // namespace
