#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "engine/draw_font.h"
#include "engine/primitives.h"
#include "output/qt/printer_surface.h"

using namespace qora::engine;
using qora::output::PrinterSurface;

namespace {

void ensureApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_printer_surface";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

} // namespace

TEST(PrinterSurface, WritesThePagesToAPdfFile) {
  ensureApp();
  const QString path = QStringLiteral(QORA_DEVICES_BINARY_DIR "/printer_output.pdf");
  QFile::remove(path);
  PrinterSurface printer(path, PrinterSurface::Target::Pdf);
  EXPECT_TRUE(printer.printsToPdf());
  ASSERT_TRUE(printer.beginDocument());
  EXPECT_TRUE(printer.documentOpen());

  // The user scale is the printable area in centimetres, Y down.
  const UserScale us = printer.userScale();
  EXPECT_EQ(us.left, 0);
  EXPECT_GT(us.height, 0);
  EXPECT_NEAR(us.width + 2 * printer.printableLeftCm(), printer.paperWidthCm(), 0.1);
  EXPECT_LT(printer.twipsPerPixelX(), 15); // finer than the screen

  DrawContext ctx;
  ctx.printer = &printer;
  ctx.OutputDevice = DevicePrinter;
  ctx.PrintScale[1] = 1;
  ctx.PrintOffsetX = 2;
  ctx.PrintOffsetY = 15;
  ctx.PrintAreaBox = {1, float(us.width) - 1, 1, float(us.height) - 1};
  InitLogFont(ctx);
  DrawClippedLine(ctx, DevicePrinter, 0, 0, 10, 10, 0);
  DrawPointCircle(ctx, DevicePrinter, 5, 5, 0.3f, rgb(255, 0, 0));
  DrawMomentCircle(ctx, DevicePrinter, 5, 5, 1, 0, 4, 1, rgb(0, 0, 255));
  printer.setTextAlign(textAlignFromFlags(10));
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 10, false, false, false, false);
  DrawTextAt(ctx, DevicePrinter, "節点 12", 5, 5);
  RestoreDrawFont(ctx);
  ASSERT_TRUE(printer.newPage());
  ctx.PrintMode = 2;
  BuildStrokeFont(ctx.strokeFont);
  ctx.TextAlignCode = 1;
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 10, false, false, false, false);
  DrawTextAt(ctx, DevicePrinter, "PLOT 123", 5, 5);
  RestoreDrawFont(ctx);
  ASSERT_TRUE(printer.endDocument());
  EXPECT_FALSE(printer.endDocument());

  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_GT(pdf.size(), 1000);
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(PrinterSurface, UnwritablePdfPathFailsToBegin) {
  ensureApp();
  PrinterSurface printer(QStringLiteral("/nonexistent-folder/x/out.pdf"),
                         PrinterSurface::Target::Pdf);
  EXPECT_FALSE(printer.beginDocument());
  EXPECT_FALSE(printer.newPage());
}
