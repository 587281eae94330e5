// Pictures of every result diagram of a generated frame: the drawing file
// written by the generator, unpacked and loaded by the program's own code,
// the case's results read into the window, each diagram drawn through the
// dispatcher on the painter surface and written as a PNG beside the test
// binary for a person to look at. Every picture is drawn for the frame
// numbered from 1, by floor from 101 and by floor with gaps: the numbers
// must not change what is drawn.
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/redraw.h"
#include "tests/diagrams/result_window.h"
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

struct Scheme {
  const char *name;
  gen::Numbering numbering;
};
const Scheme schemes[] = {
    {"sequential", gen::Numbering::Sequential},
    {"floor", gen::Numbering::ByFloor},
    {"gaps", gen::Numbering::Gaps},
};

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
    for (const Scheme &scheme : schemes) {
      shape.numbering = scheme.numbering;
      gen::Frame frame;
      ASSERT_TRUE(gen::buildFrame(shape, frame));
      ASSERT_TRUE(gen::writePlt(pltPath(scheme).string(), frame));
    }
  }
  static fs::path pltPath(const Scheme &scheme) {
    return folder_ / (std::string("FRAME_") + scheme.name + ".PLT");
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  // Opens the frame numbered by `scheme` in an elevation (or the default
  // view), loads case `caseNumber`, lets `setUp` switch a layer on, draws and
  // returns the picture, written as `name`_`scheme`.png. The elevation is the
  // x-z plane seen from -y, or with `side` the y-z plane seen from +x.
  QImage picture(const Scheme &scheme, const std::string &name,
                 const std::function<void(Session &)> &setUp, bool elevation = true,
                 int caseNumber = 3, bool side = false) {
    render::RenderSession r;
    const diagrams_test::ResultView view = !elevation ? diagrams_test::ResultView::First
                                           : side     ? diagrams_test::ResultView::Side
                                                      : diagrams_test::ResultView::Front;
    Session &s = diagrams_test::OpenResultWindow(r, pltPath(scheme).string(), view, caseNumber);
    setUp(s);
    s.ViewDirty = 1;
    render::DrawScreen(r);
    QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
    const fs::path out = fs::path(QORA_DIAGRAMS_BINARY_DIR) / (name + "_" + scheme.name + ".png");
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

  // Draws the picture for every numbering scheme: each must show at least
  // `least` pixels of the layer colour that `setUp` reports, and all of them
  // the same picture as the frame numbered from 1.
  void everyScheme(const std::string &name, int least,
                   const std::function<void(Session &, data::DisplayColor &)> &setUp,
                   bool elevation = true, int caseNumber = 3, bool side = false) {
    QImage first;
    for (const Scheme &scheme : schemes) {
      SCOPED_TRACE(std::string(scheme.name) + " " + name);
      data::DisplayColor colour = 0;
      const QImage image = picture(
          scheme, name, [&](Session &s) { setUp(s, colour); }, elevation, caseNumber, side);
      EXPECT_GT(pixelsOf(image, colour), least);
      if (first.isNull())
        first = image;
      else
        EXPECT_TRUE(image == first) << "the picture differs from the frame numbered from 1";
    }
  }

  static fs::path folder_;
};

fs::path Pictures::folder_;

// Gravity (case 1) and a lateral case (case 3) in the x-z elevation; in the
// side (y-z) elevation, which shows the columns' other bending (My) with the
// girders along y, gravity and the sideways case Ky (case 4).
TEST_F(Pictures, MomentDiagram) {
  struct View {
    const char *name;
    int caseNumber;
    bool side;
  };
  for (const View &view : {View{"moment_case1", 1, false}, View{"moment_case3", 3, false},
                           View{"moment_side_case1", 1, true}, View{"moment_side_case4", 4, true}})
    everyScheme(
        view.name, 300,
        [](Session &s, data::DisplayColor &colour) {
          s.MomentOutput[0].ListMode = 3;
          s.MomentOutput[0].ShowValues = 1;
          s.WindowViews[0].Moment.Order = LayerState::Pending;
          colour = s.data.settings.MomentStyle.Color;
        },
        true, view.caseNumber, view.side);
}

TEST_F(Pictures, ShearDiagrams) {
  for (std::int16_t arrows : {std::int16_t(0), std::int16_t(-1)})
    everyScheme(
        arrows ? "shear_arrows" : "shear_band", 100,
        [&](Session &s, data::DisplayColor &colour) {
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
}

TEST_F(Pictures, AxialDiagrams) {
  for (std::int16_t arrows : {std::int16_t(0), std::int16_t(-1)})
    everyScheme(arrows ? "axial_arrows" : "axial_band", 100,
                [&](Session &s, data::DisplayColor &colour) {
                  s.data.settings.StressLabelOptions[data::AxialDrawArrow] = arrows;
                  s.AxialOutput[0].ListMode = 4;
                  s.AxialOutput[0].ShowValues = 1;
                  s.WindowViews[0].Axial.Order = LayerState::Pending;
                  colour = s.data.settings.AxialForceStyle.Color;
                });
}

TEST_F(Pictures, Deformation) {
  everyScheme(
      "deformation", 100,
      [](Session &s, data::DisplayColor &colour) {
        s.WindowViews[0].Deformation.Order = LayerState::Pending;
        s.DeformationOutput[0].GridFlag = 1;
        colour = s.data.settings.DisplacementStyle.Color;
      },
      false);
}

// Every supported node carries its reactions whatever the numbers: a frame
// without a node 1 draws them as the frame numbered from 1 does.
TEST_F(Pictures, Reactions) {
  everyScheme(
      "reactions", 50,
      [](Session &s, data::DisplayColor &colour) {
        auto &layer = s.WindowViews[0].Reactions;
        layer.Order = LayerState::Pending;
        layer.From = 1;
        layer.To = 99999;
        layer.Directions = {1, 0, 1, 0, 1, 0};
        layer.ShowValues = 1;
        colour = s.data.settings.SupportReactionStyle.Color;
      },
      false);
}

} // namespace
