#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "engine/draw_font.h"
#include "engine/painter_surface.h"
#include "engine/primitives.h"
#include "gui_app.h"

using namespace qora::engine;

namespace {

const QString referencePath = QStringLiteral(QORA_DEVICES_SOURCE_DIR "/screen_reference.png");
const QString outputPath = QStringLiteral(QORA_DEVICES_BINARY_DIR "/screen_output.png");

// Bounding box of the pixels that differ from white.
QRect inkBox(const QImage &img, const QRect &within) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

struct ScreenFixture : ::testing::Test {
  PainterSurface screen{240, 160};
  DrawContext ctx;
  ScreenFixture() {
    // 12 x 8 drawing units from (-1, -1), Y up: 20 pixels to the unit.
    screen.setUserScale({-1, 7, 12, -8});
    ctx.screen = &screen;
    ctx.VisibleRange = {-1, 11, -1, 7};
    ctx.DigitWidth[0] = float(screen.textWidth("0"));
    InitLogFont(ctx);
  }
  static void SetUpTestSuite() { qora::testing::ensureGuiApp(); }
};

} // namespace

TEST_F(ScreenFixture, UserScaleWithYUpAndMeasuresInDrawingUnits) {
  EXPECT_EQ(screen.twipsPerPixelY(), 15);
  screen.line(0, 6, 10, 6, rgb(0, 0, 0)); // near the top of the picture
  const QImage &img = screen.image();
  EXPECT_EQ(img.pixel(120, 20), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(120, 140), qRgb(255, 255, 255));
  const double w = screen.textWidth("00");
  EXPECT_GT(w, 0.2); // two digits of 9 pt are some 12 pixels wide
  EXPECT_LT(w, 1.0);
  EXPECT_NEAR(screen.textWidth("0000"), 2 * w, 0.05);
  EXPECT_GT(screen.textHeight("0"), 0.4);
}

TEST_F(ScreenFixture, VerticalLabelRunsUpwards) {
  ctx.TextBaselineStart = {5, 0};
  ctx.TextBaselineEnd = {5, 6};
  screen.setTextAlign(textAlignFromFlags(8)); // left, bottom
  {
    DrawFontGuard font(ctx, FontAlongBaseline, "ＭＳ ゴシック", 12, false, false, false, false);
    DrawTextAt(ctx, DeviceScreen, "ABCDEFG", 5, 0.5f);
  }
  const QImage &img = screen.image();
  QRect box = inkBox(img, img.rect());
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GT(box.height(), 2 * box.width());
  EXPECT_LE(box.bottom(), 130); // starts at the point and goes up
  EXPECT_LE(box.right(), 121);  // bottom of the text lies on the point's side
}

TEST_F(ScreenFixture, JapaneseTextIsDrawnWithAnInstalledFace) {
  screen.setTextAlign(textAlignFromFlags(0));
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 12, false, false, false, false);
  DrawTextAt(ctx, DeviceScreen, "断面", 0, 5);
  RestoreDrawFont(ctx);
  const QImage &img = screen.image();
  QRect box = inkBox(img, img.rect());
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.width(), 25); // two full-width characters of 16 pixels
  EXPECT_GE(box.height(), 10);
  EXPECT_EQ(fontFamiliesFor("ＭＳ ゴシック").first(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(fontFamiliesFor("Arial").last(), QStringLiteral("IPAGothic"));
}

TEST_F(ScreenFixture, PictureMatchesTheReference) {
  const Colour black = rgb(0, 0, 0), red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
  // A portal frame, its nodes, a moment symbol, an arrow and labels.
  DrawClippedLine(ctx, DeviceScreen, 0, 0, 0, 5, black);
  DrawClippedLine(ctx, DeviceScreen, 0, 5, 8, 5, black);
  DrawClippedLine(ctx, DeviceScreen, 8, 5, 8, 0, black);
  DrawClippedLine(ctx, DeviceScreen, -3, -2, 14, 9, rgb(0, 128, 0)); // clipped
  for (float x : {0.0f, 8.0f}) {
    DrawPointCircle(ctx, DeviceScreen, x, 0, 0.2f, red);
    DrawPointCircle(ctx, DeviceScreen, x, 5, 0.2f, red);
  }
  DrawMomentCircle(ctx, DeviceScreen, 4, 2.5f, 1, 0.7853975f, 5.4977871f, 1, blue);
  DrawLabelledArrow(ctx, DeviceScreen, 2, 0.5f, 9, 1, 1.570795f, 1, blue, "Z", 0);

  screen.setForeColour(black);
  screen.setTextAlign(textAlignFromFlags(10));
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ ゴシック", 9, false, false, false, false);
  DrawTextAt(ctx, DeviceScreen, "12", 0, 5);
  RestoreDrawFont(ctx);
  screen.setTextAlign(textAlignFromFlags(6));
  ctx.TextBaselineStart = {0, 0};
  ctx.TextBaselineEnd = {8, 5};
  SelectDrawFont(ctx, FontAlongBaseline, "ＭＳ ゴシック", 9, true, false, false, false);
  DrawTextAt(ctx, DeviceScreen, "H-200", 4, 2.5f);
  RestoreDrawFont(ctx);
  screen.setTextAlign(textAlignFromFlags(0));
  SelectDrawFont(ctx, FontHorizontal, "ＭＳ 明朝", 10, false, false, false, false);
  DrawTextAt(ctx, DeviceScreen, "柱 C1", 1, 4.5f);
  RestoreDrawFont(ctx);

  const QImage &img = screen.image();
  ASSERT_TRUE(img.save(outputPath));
  QImage reference(referencePath);
  if (reference.isNull() && std::getenv("QORA_WRITE_REFERENCE")) {
    ASSERT_TRUE(img.save(referencePath));
    GTEST_SKIP() << "reference written to " << referencePath.toStdString();
  }
  ASSERT_FALSE(reference.isNull()) << "missing " << referencePath.toStdString();
  reference = reference.convertToFormat(img.format());
  ASSERT_EQ(reference.size(), img.size());
  // Font rasterising may differ by a pixel here and there; the geometry not.
  int differing = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QRgb a = img.pixel(x, y), b = reference.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64 ||
          std::abs(qBlue(a) - qBlue(b)) > 64)
        ++differing;
    }
  EXPECT_LE(differing, img.width() * img.height() / 100) << "see " << outputPath.toStdString();
}

TEST_F(ScreenFixture, ResizeKeepsThePictureAndFillsTheRest) {
  screen.line(-1, 7, 11, -1, rgb(0, 0, 0)); // corner to corner
  screen.resize(300, 200);
  const QImage &img = screen.image();
  EXPECT_EQ(img.size(), QSize(300, 200));
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(280, 180), qRgb(255, 255, 255));
  EXPECT_EQ(screen.pixelWidth(), 300);
  // Drawing goes on after the image was read.
  screen.clear(rgb(0, 0, 255));
  EXPECT_EQ(screen.image().pixel(10, 10), qRgb(0, 0, 255));
}
