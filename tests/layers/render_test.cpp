// qora-render's path: a generated input work folder opened through the
// program's own loader, drawn with every frame layer on, written as PNG and
// DXF; the DXF read back by an independent reader.
#include "tools/qora-render/render_session.h"

#include <QApplication>
#include <QImage>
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

TEST(Render, InputFolderToPictureAndDxf) {
  app();
  const fs::path dir =
      fs::temp_directory_path() / ("qora_render_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  qora::gen::FrameSpec shape;
  shape.baysX = 2;
  shape.baysY = 1;
  shape.storeys = 2;
  qora::gen::Frame frame;
  ASSERT_TRUE(qora::gen::buildFrame(shape, frame));
  ASSERT_TRUE(qora::gen::writeInputFolder((dir / "in").string(), frame));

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
