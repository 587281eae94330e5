// A frame of 6000 nodes numbered by floor, opened by the program's own code
// and drawn with each layer and diagram of a static result: every one of
// them reaches the top floors, whose nodes come after the first 5000.
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/result_loaders.h"
#include "diagrams/diagram_layers.h"
#include "engine/projection.h"
#include "tests/data/large_frame.h"
#include "tools/qora-render/render_session.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;
using namespace qora::engine;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_diagrams_large_model";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

constexpr int Floors = 100, PerFloor = 60;

class LargeModelPictures : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    app();
    folder_ = fs::temp_directory_path() / ("qora_large_model_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    data::test::writeFile((folder_ / "LARGE.PLT").string(),
                          data::test::buildPlt(data::test::floorFrame(Floors, PerFloor)));
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  // Pixels of `colour` in the picture above the given floor (rows of the
  // picture above the floor's level) and in all of it.
  struct Count {
    int above = 0, all = 0;
  };
  // The picture is written as `name`.png beside the test binary for a person
  // to look at.
  Count draw(const std::string &name, const std::function<data::DisplayColor(Session &)> &setUp,
             int floor) {
    render::RenderSession r;
    std::string error;
    EXPECT_TRUE(render::OpenDataSet(r, (folder_ / "LARGE.PLT").string(), error)) << error;
    EXPECT_TRUE(render::OpenFirstWindow(r, 500, 800, false));
    Session &s = r.session;
    EXPECT_EQ(s.data.model.NodeCount, Floors * PerFloor);
    diagrams::RegisterStressLayers(s.layers);
    diagrams::RegisterResultLayers(s.layers);
    WindowView &v = s.WindowViews[0];
    v.Eye = {0, -1, 0};
    v.ViewSinCos = {0, 1, 0, 1, 0, 1};
    v.FrameDrawing.Order = LayerState::Pending;
    // Appended, not `"1" + text`: GCC 12 warns of an overlapping copy (a
    // false -Wrestrict) for that form.
    s.data.results.WindowCaseIds[0] = std::string("1").append(4, ' ');
    EXPECT_TRUE(data::LoadStressResults(s.data, 0).ok());
    EXPECT_TRUE(data::ReadNodeDisplacements(s.data, 0).ok());
    EXPECT_TRUE(data::ReadSupportReactions(s.data, 0).ok());
    s.DecimalOptions[0] = {3, 1, 1, 1, 1, 0};
    const data::DisplayColor c = setUp(s);
    s.ViewDirty = 1;
    render::DrawScreen(r);
    const QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
    image.save(QString::fromStdString(
        (fs::path(QORA_DIAGRAMS_BINARY_DIR) / ("large_" + name + ".png")).string()));
    // The picture row of the floor's level.
    float X, Y;
    ProjectPoint(s, 0, 0, 3.0f * float(floor - 1), X, Y);
    const UserScale us = r.screen->userScale();
    const int row = int((double(Y) - us.top) / us.height * image.height());
    const QRgb want = qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
    Count n;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == want) {
          ++n.all;
          if (y < row) ++n.above;
        }
    return n;
  }

  static fs::path folder_;
};

fs::path LargeModelPictures::folder_;

// Floor 85 onwards holds nodes 5041 to 6000 only.
constexpr int HighFloor = 85;

TEST_F(LargeModelPictures, EveryLayerReachesTheTopFloors) {
  struct Layer {
    const char *name;
    std::function<data::DisplayColor(Session &)> setUp;
  };
  const Layer layers[] = {
      {"frame", [](Session &s) { return s.data.settings.ModelDrawColor; }},
      {"node_numbers",
       [](Session &s) {
         auto &l = s.WindowViews[0].NodeNumbers;
         l.Order = LayerState::Pending;
         l.List = {};
         l.List[0] = AllItems;
         return s.data.settings.NodeStyle.Color;
       }},
      {"member_numbers",
       [](Session &s) {
         s.WindowViews[0].MemberNumbers.Orders[0] = LayerState::Pending;
         return s.data.settings.MemberNumberStyles[0].Color;
       }},
      {"deformation",
       [](Session &s) {
         s.WindowViews[0].Deformation.Order = LayerState::Pending;
         s.DeformationOutput[0].GridFlag = 1;
         return s.data.settings.DisplacementStyle.Color;
       }},
      {"moment",
       [](Session &s) {
         s.MomentOutput[0].ListMode = 3;
         s.WindowViews[0].Moment.Order = LayerState::Pending;
         return s.data.settings.MomentStyle.Color;
       }},
      {"shear",
       [](Session &s) {
         s.ShearOutput[0].ListMode = 2;
         auto &layer = s.WindowViews[0].Shear;
         layer.Lists = {};
         layer.Lists[0][0] = layer.Lists[1][0] = AllItems;
         layer.Order = LayerState::Pending;
         return s.data.settings.ShearForceStyle.Color;
       }},
      {"axial",
       [](Session &s) {
         s.AxialOutput[0].ListMode = 4;
         s.WindowViews[0].Axial.Order = LayerState::Pending;
         return s.data.settings.AxialForceStyle.Color;
       }},
  };
  for (const Layer &l : layers) {
    const Count n = draw(l.name, l.setUp, HighFloor);
    EXPECT_GT(n.above, 50) << l.name << " (" << n.all << " in all)";
  }
}

TEST_F(LargeModelPictures, ReactionsAtTheFixedBaseOfEveryBay) {
  // Both boxes of the range dialog left blank: every base node.
  const Count n = draw(
      "reactions",
      [](Session &s) {
        auto &layer = s.WindowViews[0].Reactions;
        layer.Order = LayerState::Pending;
        layer.From = 1;
        layer.To = 99999;
        layer.Directions = {0, 0, 1, 0, 0, 0};
        return s.data.settings.SupportReactionStyle.Color;
      },
      2);
  // Arrows below the ground floor only, along all of it.
  EXPECT_EQ(n.above, 0);
  EXPECT_GT(n.all, 100);
}

} // namespace
