#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "data/data_kind_setting.h"
#include "data/file_ops.h"
#include "data/result_loaders.h"
#include "data/settings_drawing.h"
#include "diagrams/diagram_layers.h"
#include "engine/default_view.h"
#include "engine/draw_font.h"
#include "engine/layer_frame_model.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/view_fit.h"
#include "engine/window_slots.h"
#include "platform/settings_store.h"
#include "tools/gen/frame_gen.h"

namespace qora::fuzz {

namespace fs = std::filesystem;

std::vector<std::string_view> UnpackFiles(const std::uint8_t *data, std::size_t size,
                                          std::size_t count) {
  std::vector<std::string_view> files;
  std::size_t at = 0;
  while (files.size() < count && at + 4 <= size) {
    std::uint32_t n = 0;
    for (int k = 0; k < 4; ++k)
      n |= std::uint32_t(data[at + std::size_t(k)]) << (8 * k);
    at += 4;
    const std::size_t take = std::min<std::size_t>(n, size - at);
    files.emplace_back(reinterpret_cast<const char *>(data + at), take);
    at += take;
  }
  return files;
}

std::string PackFiles(const std::vector<std::string> &files) {
  std::string out;
  for (const std::string &f : files) {
    const auto n = std::uint32_t(f.size());
    for (int k = 0; k < 4; ++k)
      out += char((n >> (8 * k)) & 0xFF);
    out += f;
  }
  return out;
}

// A memory file system where there is one: every run writes work files.
fs::path scratchRoot() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
  return fs::temp_directory_path();
}

std::string ScratchFolder(bool fresh) {
  static const std::string folder =
      (scratchRoot() / ("qora-fuzz-" + std::to_string(::getpid()))).string();
  static bool cleanAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder, ec);
    });
    return true;
  }();
  (void)cleanAtExit;
  std::error_code ec;
  if (fresh) fs::remove_all(folder + "/run", ec);
  fs::create_directories(folder + "/run/temp", ec);
  return folder + "/run";
}

void PutFile(const std::string &path, std::string_view bytes, bool present) {
  if (!present) {
    std::error_code ec;
    fs::remove(path, ec);
    return;
  }
  // Scratch files: no other program reads them, so no flush to the disk.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
}

platform::Answer QuietMessageBoxes::show(const std::string &, const std::string &,
                                         platform::Buttons buttons, platform::Icon) {
  return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel
             ? platform::Answer::Yes
             : platform::Answer::Ok;
}

FuzzSession::FuzzSession(data::DataKind kind) : folder(ScratchFolder(true)) {
  data::DataSession &d = s.data;
  d.messages = &boxes;
  d.dataKind = kind;
  d.applicationFolder = folder;
  d.workFolder = folder + "/temp";
  // An empty store gives every drawing parameter its default.
  platform::SettingsStore empty = platform::SettingsStore::atPath(folder + "/none.ini");
  data::LoadDrawingParameters(empty, d.variant, d.dataKind, d.settings);
  d.settings.DataFolder3D = folder;
  d.settings.DataName3D = "FRAME";
  d.settings.DataFolderM = folder;
  d.settings.DataNameM = "FRAME";
  s.draw.screen = &screen;
  screen.setBaseFont("ＭＳ ゴシック", 9);
}

FuzzSession::~FuzzSession() {
  s.draw.screen = nullptr;
}

const std::string &BaseDataSet() {
  static const std::string folder = [] {
    // Beside the scratch folder, whose clean-up at exit removes it too.
    const std::string f = fs::path(ScratchFolder(false)).parent_path().string() + "/base";
    fs::create_directories(f);
    gen::FrameShape shape;
    shape.baysX = 2;
    shape.baysY = 1;
    shape.storeys = 2;
    shape.cases = 3;
    shape.combinations = 1;
    shape.modes = 2;
    shape.beamPoints = 2;
    shape.varyPointsByCase = true;
    gen::Frame frame;
    gen::buildFrame(shape, frame);
    gen::writePlt(f + "/FRAME.PLT", frame);
    gen::writePle(f + "/FRAME.PLE", frame);
    gen::writeInputFolder(f, frame, true);
    return f;
  }();
  return folder;
}

namespace {

void switchLayersOn(engine::WindowView &v) {
  using engine::LayerState::Pending;
  v.FrameDrawing.Order = Pending;
  v.NodeMarks.Order = Pending;
  v.NodeNumbers.Order = Pending;
  v.NodeNumbers.List = {};
  v.NodeNumbers.List[0] = engine::AllItems;
  v.Supports.Order = Pending;
  v.MemberNumbers.Orders = {Pending, Pending, Pending};
  v.SectionNames.Order = Pending;
  v.SectionNames.Shown = {1, 1, 1};
  v.EndConditions.Order = Pending;
  v.LocalAxes.Order = Pending;
  v.GlobalAxesLayer = Pending;
  for (engine::DiagramLayer *d : {&v.Deformation, &v.Moment, &v.Shear, &v.Axial}) {
    d->Order = Pending;
    d->Lists[0][0] = engine::AllItems;
  }
  v.Reactions.Order = Pending;
  v.Reactions.From = 1;
  v.Reactions.To = 99999;
  v.Reactions.Directions = {1, 1, 1, 1, 1, 1};
  v.Reactions.ShowValues = 1;
}

} // namespace

bool OpenAndDrawFirstWindow(FuzzSession &f) {
  using namespace engine;
  Session &s = f.s;
  RegisterFrameModelLayers(s.layers);
  diagrams::RegisterDiagramLayers(s.layers);
  InitLogFont(s.draw);
  ComputeVirtualRangeLimits(s, 15, 15);
  if (!GrowWindowArrays(s, 0) || !PrepareWindowViewArrays(s, 0)) return false;
  s.CurrentWindow = 0;
  s.DialogWindow = 0;
  SetDefaultView(s, 0);
  WindowView &v = s.WindowViews[0];
  InitViewSettings(v, s.data.dataKind, s.data.model.ModelTitle);
  switchLayersOn(v);
  ApplyDrawingRanges(s);

  data::DataSession &d = s.data;
  d.results.resizeWindows(1);
  d.results.startWindow(0);
  if (d.dataKind == data::DataKind::EigenResult3D) {
    data::ReadEigenModeFile(d, 0);
  } else if (d.dataKind == data::DataKind::Result3D) {
    data::ReadNodeDisplacements(d, 0);
    data::ReadSupportReactions(d, 0);
    data::LoadStressResults(d, 0);
  }
  s.ViewDirty = 1;
  s.RepaintNeeded = 0;
  RefreshView(s);
  return true;
}

} // namespace qora::fuzz
