// qora-render's path: a generated input work folder opened through the
// program's own loader, drawn with every frame layer on, written as PNG and
// DXF; the DXF read back by an independent reader.
#include "tools/qora-render/render_session.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/layers/dxf_test_util.h"
#include "tools/gen/frame_gen.h"

namespace {

namespace fs = std::filesystem;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_layers_render";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

// A small generated frame as an input work folder.
fs::path writeSmallFrame(const std::string &tag, qora::gen::Frame &frame) {
  const fs::path dir =
      fs::temp_directory_path() / ("qora_render_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  qora::gen::FrameShape shape;
  shape.baysX = 2;
  shape.baysY = 1;
  shape.storeys = 2;
  EXPECT_TRUE(qora::gen::buildFrame(shape, frame));
  EXPECT_TRUE(qora::gen::writeInputFolder((dir / "in").string(), frame));
  return dir;
}

// Pixels of `image` with no pixel of `reference` within one pixel of the
// same place and within `tolerance` in every channel: anti-aliasing and a
// glyph edge moved by a pixel do not count, a missing line or label does.
int unmatchedPixels(const QImage &image, const QImage &reference, int tolerance) {
  auto close = [tolerance](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
  };
  int unmatched = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy)
        for (int dx = -1; dx <= 1 && !matched; ++dx) {
          const int rx = x + dx, ry = y + dy;
          matched = rx >= 0 && ry >= 0 && rx < reference.width() && ry < reference.height() &&
                    close(image.pixel(x, y), reference.pixel(rx, ry));
        }
      unmatched += !matched;
    }
  return unmatched;
}

// The first window of a small frame with every frame layer on, drawn through
// the dispatcher and the layers, against the stored picture (both ways, so
// that a missing label and a stray one both show).
TEST(Render, SmallFrameMatchesTheStoredPicture) {
  app();
  qora::gen::Frame frame;
  const fs::path dir = writeSmallFrame("reference", frame);
  qora::render::RenderSession r;
  std::string error;
  ASSERT_TRUE(qora::render::OpenDataSet(r, (dir / "in").string(), error)) << error;
  ASSERT_TRUE(qora::render::OpenFirstWindow(r, 480, 320, true));
  qora::render::DrawScreen(r);
  const QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
  fs::remove_all(dir);

  const QString referencePath = QStringLiteral(QORA_LAYERS_SOURCE_DIR "/frame_reference.png");
  image.save(QStringLiteral(QORA_LAYERS_BINARY_DIR "/frame_output.png"), "PNG");
  if (!QFile::exists(referencePath) && std::getenv("QORA_WRITE_REFERENCE")) {
    ASSERT_TRUE(image.save(referencePath, "PNG"));
    GTEST_SKIP() << "reference written; look at it before keeping it";
  }
  QImage reference(referencePath);
  ASSERT_FALSE(reference.isNull()) << "missing " << referencePath.toStdString();
  reference = reference.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), reference.size());
  const int allowed = image.width() * image.height() / 500; // 0.2 %
  EXPECT_LE(unmatchedPixels(image, reference, 48), allowed)
      << "see " QORA_LAYERS_BINARY_DIR "/frame_output.png";
  EXPECT_LE(unmatchedPixels(reference, image, 48), allowed)
      << "see " QORA_LAYERS_BINARY_DIR "/frame_output.png";
}

TEST(Render, InputFolderToPictureAndDxf) {
  app();
  qora::gen::Frame frame;
  const fs::path dir = writeSmallFrame("dxf", frame);

  qora::render::RenderSession r;
  std::string error;
  ASSERT_TRUE(qora::render::OpenDataSet(r, (dir / "in").string(), error)) << error;
  ASSERT_TRUE(qora::render::OpenFirstWindow(r, 640, 400, true));
  qora::render::DrawScreen(r);
  const QImage &image = r.screen->image();
  ASSERT_EQ(image.width(), 640);
  const QRgb background = image.pixel(0, image.height() / 2);
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      drawn += image.pixel(x, y) != background;
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(r.messages.count, 0);

  const std::string dxf = (dir / "out.dxf").string();
  ASSERT_TRUE(qora::render::WriteDxf(r, dxf, error)) << error;
  std::string python = testing_util::PythonWithEzdxf();
  if (!python.empty()) {
    const std::string summary = testing_util::EzdxfSummary(python, dxf);
    EXPECT_NE(summary.find("LINE Beam " + std::to_string(frame.counts.beams) + "\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("LINE Wall " + std::to_string(6 * frame.counts.walls) + "\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("ok\n"), std::string::npos) << summary;
  }
  fs::remove_all(dir);
}

} // namespace
