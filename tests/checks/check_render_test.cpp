// A generated frame opened as the M result and input kinds through the
// program's own unpacker and loader, its check ratios and calculation groups
// drawn on the painter surface and written as PNG pictures to look at.
#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/settings_drawing.h"
#include "diagrams/check_files.h"
#include "diagrams/diagram_layers.h"
#include "engine/redraw.h"
#include "platform/settings_store.h"
#include "tools/gen/check_files.h"
#include "tools/gen/frame_gen.h"
#include "tools/qora-render/render_session.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_checks_render";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

// Pixels within a small distance of `colour` (&H00BBGGRR): lines are drawn
// in the colour itself, label glyphs are smoothed at their edges.
int pixelsOf(const QImage &image, engine::Colour colour) {
  const int r = int(colour & 0xFF), g = int((colour >> 8) & 0xFF), b = int((colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      n +=
          std::abs(qRed(p) - r) < 48 && std::abs(qGreen(p) - g) < 48 && std::abs(qBlue(p) - b) < 48;
    }
  return n;
}

class CheckPictures : public ::testing::Test {
protected:
  CheckPictures() {
    app();
    dir = fs::temp_directory_path() / ("qora_check_pictures_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    gen::FrameShape shape;
    shape.baysX = 3, shape.baysY = 1, shape.storeys = 3;
    EXPECT_TRUE(gen::buildFrame(shape, frame));
    EXPECT_TRUE(gen::writePlt((dir / "FRAME.PLT").string(), frame));
  }
  ~CheckPictures() override { fs::remove_all(dir); }

  // Opens the frame as `kind` in window 0 of a width x height picture.
  bool open(data::DataKind kind) {
    std::string error;
    if (!render::OpenDataSet(r, (dir / "FRAME.PLT").string(), error)) {
      ADD_FAILURE() << error;
      return false;
    }
    engine::Session &s = r.session;
    s.data.variant = Variant::M;
    s.data.dataKind = kind;
    // The styles of the M kinds are read only for them.
    platform::SettingsStore empty = platform::SettingsStore::atPath("/nonexistent/qora-checks.ini");
    data::LoadDrawingParameters(empty, s.data.variant, kind, s.data.settings);
    s.data.settings.DataFolderM = dir.string();
    s.data.settings.DataNameM = "FRAME";
    if (!render::OpenFirstWindow(r, 960, 640, false)) return false;
    diagrams::RegisterCheckLayers(s.layers);
    return true;
  }
  void save(const std::string &name) {
    const fs::path out = fs::path(QORA_CHECKS_BINARY_DIR) / name;
    EXPECT_TRUE(r.screen->image().save(QString::fromStdString(out.string())));
  }

  fs::path dir;
  gen::Frame frame;
  render::RenderSession r;
};

TEST_F(CheckPictures, CheckRatiosOfAGeneratedFrame) {
  ASSERT_TRUE(gen::writePlm((dir / "FRAME.PLM").string(), frame));
  ASSERT_TRUE(open(data::DataKind::ResultM));
  engine::Session &s = r.session;
  auto &o = s.CheckOptions[0];
  o.ShowRatio = {1, 1, 0};
  o.MemberMode = 3;
  o.WarningLevel = 0.8f;
  s.data.results.WindowCaseIds[0] = "5    ";
  std::int16_t error = 1;
  diagrams::ReadCheckValueFile(s, error);
  ASSERT_EQ(error, 0);
  s.WindowViews[0].CheckRatios.Order = engine::LayerState::Pending;
  render::DrawScreen(r);
  save("check_ratios.png");
  const QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
  const auto &st = s.data.settings;
  ASSERT_NE(st.PermissionFatalStyle.Color & 0xFFFFFF, st.BackgroundColor & 0xFFFFFF);
  EXPECT_GT(pixelsOf(image, st.PermissionFatalStyle.Color & 0xFFFFFF), 50);
  EXPECT_GT(pixelsOf(image, st.PermissionWarningStyle.Color & 0xFFFFFF), 50);
  EXPECT_GT(pixelsOf(image, st.MormentPermissionStyle.Color & 0xFFFFFF), 20);
}

TEST_F(CheckPictures, CalculationGroupsOfAGeneratedFrame) {
  ASSERT_TRUE(open(data::DataKind::InputM));
  engine::Session &s = r.session;
  ASSERT_TRUE(
      gen::writeCalcDesignation((fs::path(s.data.workFolder) / "MCAL.WOK").string(), frame));
  s.WindowViews[0].CalcLabelModes = {2, 0};
  ASSERT_TRUE(diagrams::ReadCalcDesignationFile(s));
  render::DrawScreen(r);
  save("calc_groups.png");
  const QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(pixelsOf(image, s.data.settings.SectionDesignGirderStyle.Color & 0xFFFFFF), 50);
  EXPECT_GT(pixelsOf(image, s.data.settings.SectionDesignColumnStyle.Color & 0xFFFFFF), 50);
}

} // namespace
