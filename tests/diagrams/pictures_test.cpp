// Pictures of every result diagram of a generated frame: the drawing file
// written by the generator, unpacked and loaded by the program's own code,
// the case's results read into the window, each diagram drawn through the
// dispatcher on the painter surface and written as a PNG beside the test
// binary for a person to look at.
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/redraw.h"
#include "tools/gen/frame_gen.h"
#include "tools/qora-render/render_session.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;
using namespace qora::engine;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_diagrams_pictures";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

class Pictures : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    app();
    folder_ = fs::temp_directory_path() / ("qora_diagram_pictures_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    gen::FrameShape shape;
    shape.baysX = 2;
    shape.baysY = 1;
    shape.storeys = 2;
    shape.beamPoints = 3;
    shape.coreWalls = false;
    ASSERT_TRUE(gen::buildFrame(shape, frame_));
    ASSERT_TRUE(gen::writePlt((folder_ / "FRAME.PLT").string(), frame_));
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  // Opens the frame in an elevation (or the default view), loads case
  // `caseNumber`, lets `setUp` switch a layer on, draws and returns the
  // picture, written as `name`.png. The elevation is the x-z plane seen from
  // -y, or with `side` the y-z plane seen from +x.
  QImage picture(const std::string &name, const std::function<void(Session &)> &setUp,
                 bool elevation = true, int caseNumber = 3, bool side = false) {
    render::RenderSession r;
    std::string error;
    EXPECT_TRUE(render::OpenDataSet(r, (folder_ / "FRAME.PLT").string(), error)) << error;
    EXPECT_TRUE(render::OpenFirstWindow(r, 900, 600, false));
    Session &s = r.session;
    diagrams::RegisterStressLayers(s.layers);
    diagrams::RegisterResultLayers(s.layers);
    WindowView &v = s.WindowViews[0];
    if (elevation && side) {
      v.Eye = {1, 0, 0};
      v.ViewSinCos = {0, 1, 1, 0, 0, 1};
    } else if (elevation) {
      v.Eye = {0, -1, 0};
      v.ViewSinCos = {0, 1, 0, 1, 0, 1};
    }
    v.FrameDrawing.Order = LayerState::Pending;
    s.data.results.WindowCaseIds[0] = std::to_string(caseNumber) + std::string(4, ' ');
    EXPECT_TRUE(data::LoadStressResults(s.data, 0).ok());
    EXPECT_TRUE(data::ReadNodeDisplacements(s.data, 0).ok());
    EXPECT_TRUE(data::ReadSupportReactions(s.data, 0).ok());
    s.DecimalOptions[0] = {3, 1, 1, 1, 1, 0};
    setUp(s);
    s.ViewDirty = 1;
    render::DrawScreen(r);
    QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
    const fs::path out = fs::path(QORA_DIAGRAMS_BINARY_DIR) / (name + ".png");
    image.save(QString::fromStdString(out.string()));
    return image;
  }

  // Pixels of a display colour (&H00BBGGRR).
  static int pixelsOf(const QImage &image, data::DisplayColor c) {
    const QRgb want = qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += image.pixel(x, y) == want;
    return n;
  }

  static fs::path folder_;
  static gen::Frame frame_;
};

fs::path Pictures::folder_;
gen::Frame Pictures::frame_;

// Gravity (case 1) and a lateral case (case 3) in the x-z elevation; in the
// side (y-z) elevation, which shows the columns' other bending (My) with the
// girders along y, gravity and the sideways case Ky (case 4).
TEST_F(Pictures, MomentDiagram) {
  struct View {
    const char *name;
    int caseNumber;
    bool side;
  };
  for (const View &view :
       {View{"moment_case1", 1, false}, View{"moment_case3", 3, false},
        View{"moment_side_case1", 1, true}, View{"moment_side_case4", 4, true}}) {
    data::DisplayColor colour = 0;
    const QImage image = picture(
        view.name,
        [&](Session &s) {
          s.MomentOutput[0].ListMode = 3;
          s.MomentOutput[0].ShowValues = 1;
          s.WindowViews[0].Moment.Order = LayerState::Pending;
          colour = s.data.settings.MomentStyle.Color;
        },
        true, view.caseNumber, view.side);
    EXPECT_GT(pixelsOf(image, colour), 300) << view.name;
  }
}

TEST_F(Pictures, ShearDiagrams) {
  data::DisplayColor colour = 0;
  for (std::int16_t arrows : {std::int16_t(0), std::int16_t(-1)}) {
    const QImage image = picture(
        arrows ? "shear_arrows" : "shear_band",
        [&](Session &s) {
          s.data.settings.StressLabelOptions[data::ShearDrawArrow] = arrows;
          // Both directions of every beam: the generator writes the shear of a
          // girder's vertical bending as its second component.
          s.ShearOutput[0].ListMode = 2;
          s.ShearOutput[0].ShowValues = 1;
          auto &layer = s.WindowViews[0].Shear;
          layer.Lists = {};
          layer.Lists[0][0] = layer.Lists[1][0] = AllItems;
          layer.Order = LayerState::Pending;
          colour = s.data.settings.ShearForceStyle.Color;
        },
        false, 1);
    EXPECT_GT(pixelsOf(image, colour), 100) << arrows;
  }
}

TEST_F(Pictures, AxialDiagrams) {
  data::DisplayColor colour = 0;
  for (std::int16_t arrows : {std::int16_t(0), std::int16_t(-1)}) {
    const QImage image = picture(arrows ? "axial_arrows" : "axial_band", [&](Session &s) {
      s.data.settings.StressLabelOptions[data::AxialDrawArrow] = arrows;
      s.AxialOutput[0].ListMode = 4;
      s.AxialOutput[0].ShowValues = 1;
      s.WindowViews[0].Axial.Order = LayerState::Pending;
      colour = s.data.settings.AxialForceStyle.Color;
    });
    EXPECT_GT(pixelsOf(image, colour), 100) << arrows;
  }
}

TEST_F(Pictures, DeformationAndReactions) {
  data::DisplayColor colour = 0;
  QImage image = picture(
      "deformation",
      [&](Session &s) {
        s.WindowViews[0].Deformation.Order = LayerState::Pending;
        s.DeformationOutput[0].GridFlag = 1;
        colour = s.data.settings.DisplacementStyle.Color;
      },
      false);
  EXPECT_GT(pixelsOf(image, colour), 100);
  image = picture(
      "reactions",
      [&](Session &s) {
        auto &layer = s.WindowViews[0].Reactions;
        layer.Order = LayerState::Pending;
        layer.From = 1;
        layer.To = 99999;
        layer.Directions = {1, 0, 1, 0, 1, 0};
        layer.ShowValues = 1;
        colour = s.data.settings.SupportReactionStyle.Color;
      },
      false);
  EXPECT_GT(pixelsOf(image, colour), 50);
}

} // namespace
