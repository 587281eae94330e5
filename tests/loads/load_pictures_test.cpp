// Every load diagram of a generated input folder with loads, drawn through
// the program's loader, the load chain's preparation and the dispatcher, and
// written as PNG files beside the test binary for a look. The frame is
// numbered from 1, by floor from 101 and by floor with gaps; each numbering
// draws the same pictures.
#include "tools/qora-render/render_session.h"

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "diagrams/diagram_layers.h"
#include "diagrams/load_chain.h"
#include "diagrams/load_files.h"
#include "tools/gen/frame_gen.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;

QApplication &app() {
  static int argc = 1;
  static char name[] = "test_loads_pictures";
  static char *argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

struct Picture {
  const char *file;
  int kind;
  int caseRow; // per-case kinds
  std::array<std::int16_t, 6> directions;
};

// Pixels that are neither white nor the frame's own colours: what the load
// layer added.
int colouredPixels(const QImage &with, const QImage &without) {
  int n = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      n += with.pixel(x, y) != without.pixel(x, y);
  return n;
}

TEST(LoadPictures, EveryLoadDiagramOfAGeneratedFrameDraws) {
  app();
  const fs::path dir =
      fs::temp_directory_path() / ("qora_load_pictures_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::pair<const char *, gen::Numbering> schemes[] = {
      {"sequential", gen::Numbering::Sequential},
      {"floor", gen::Numbering::ByFloor},
      {"gaps", gen::Numbering::Gaps},
  };
  for (auto [name, numbering] : schemes) {
    gen::FrameShape shape;
    shape.baysX = 3;
    shape.baysY = 2;
    shape.storeys = 3;
    shape.numbering = numbering;
    gen::Frame frame;
    ASSERT_TRUE(gen::buildFrame(shape, frame));
    ASSERT_TRUE(gen::writeInputFolder((dir / name).string(), frame));
  }

  const std::vector<Picture> pictures = {
      {"loads_nodal.png", diagrams::NodalLoadKind, 3, {1, 1, 1, 0, 0, 0}},
      {"loads_cmq.png", diagrams::CmqLoadKind, 1, {}},
      {"loads_member.png", diagrams::MemberLoadKind, 2, {}},
      {"loads_forced.png", diagrams::ForcedDisplacementKind, 0, {1, 0, 1, 0, 1, 0}},
      {"loads_temperature.png", diagrams::TemperatureLoadKind, 0, {}},
  };
  for (const Picture &p : pictures) {
    QImage first;
    for (auto [name, numbering] : schemes) {
      SCOPED_TRACE(std::string(p.file) + " " + name);
      render::RenderSession r;
      std::string error;
      ASSERT_TRUE(render::OpenDataSet(r, (dir / name).string(), error)) << error;
      engine::Session &s = r.session;
      ASSERT_TRUE(diagrams::ReadLoadControl(s));
      ASSERT_TRUE(render::OpenFirstWindow(r, 900, 640, false));
      diagrams::RegisterLoadLayers(s.layers);
      s.DecimalOptions[0] = {1, 3, 1, 1, 0, 0};
      render::DrawScreen(r);
      const QImage bare = r.screen->image().convertToFormat(QImage::Format_RGB32);

      auto &o = s.LoadDiagramOptions.at(0);
      o.LoadKind = std::int16_t(p.kind);
      o.CaseRows = {-1, -1, -1, -1, -1, -1};
      if (p.kind <= diagrams::MemberLoadKind)
        o.CaseRows[std::size_t(p.kind)] = std::int16_t(p.caseRow);
      auto &v = s.WindowViews[0];
      for (auto *l : {&v.NodalLoads, &v.ForcedDisplacements}) {
        l->From = 1, l->To = 99999, l->Directions = p.directions, l->ShowValues = 1;
      }
      v.CmqLoads.From = v.MemberLoads.From = v.TemperatureLoads.From = 1;
      v.CmqLoads.To = v.MemberLoads.To = v.TemperatureLoads.To = 99999;
      v.TemperatureLoads.ShowValues = 1;
      ASSERT_EQ(diagrams::PrepareLoadDiagram(s, {}), 0);
      render::DrawScreen(r);
      const QImage image = r.screen->image().convertToFormat(QImage::Format_RGB32);
      EXPECT_GT(colouredPixels(image, bare), 200);
      EXPECT_EQ(r.messages.count, 0);
      if (first.isNull())
        first = image;
      else
        EXPECT_TRUE(image == first) << "the picture differs from the frame numbered from 1";
      const std::string file = std::string(name) + "_" + p.file;
      image.save(QString::fromStdString((fs::path(QORA_LOADS_BINARY_DIR) / file).string()));
    }
  }
  fs::remove_all(dir);
}

} // namespace
