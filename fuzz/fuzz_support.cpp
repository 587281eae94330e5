#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unistd.h>
#include <utility>

#include "data/data_kind_setting.h"
#include "data/file_ops.h"
#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/settings_drawing.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "diagrams/check_files.h"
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

FuzzSession::FuzzSession() : folder(ScratchFolder(true)) {}

FuzzSession::~FuzzSession() {
  s.draw.screen = nullptr;
}

namespace {

// Puts `s` back to `p`, a newly built session, member by member: a session
// cannot be copied as a whole (it owns the text files it opened), and
// assigning the model keeps the storage of its fixed tables. A member added
// to the session must be added here, which the size checks point out.
void resetSession(engine::Session &s, const engine::Session &p) {
  static_assert(sizeof(data::DataSession) == 2648 && sizeof(engine::Session) == 10896,
                "a session member was added or removed: reset it here");
  { data::TextFileTable open = std::move(s.data.textFiles); } // closes what a run left open
  s.data.variant = p.data.variant;
  s.data.dataKind = p.data.dataKind;
  s.data.applicationFolder = p.data.applicationFolder;
  s.data.workFolder = p.data.workFolder;
  s.data.settings = p.data.settings;
  s.data.model = p.data.model;
  s.data.results = p.data.results;
  s.data.UnitSystem = p.data.UnitSystem;
  s.data.workFilesOnDisk = p.data.workFilesOnDisk;
  s.data.messages = p.data.messages;
  s.data.fileDialogs = p.data.fileDialogs;
  s.data.store = p.data.store;
  s.draw = p.draw;
  s.DialogId = p.DialogId;
  s.DialogWindow = p.DialogWindow;
  s.HighestWindowSlot = p.HighestWindowSlot;
  s.CurrentWindow = p.CurrentWindow;
  s.FirstWindowOpened = p.FirstWindowOpened;
  s.OpenWindowCount = p.OpenWindowCount;
  s.WindowOpening = p.WindowOpening;
  s.MouseMode = p.MouseMode;
  s.WindowNumber = p.WindowNumber;
  s.ViewDirty = p.ViewDirty;
  s.RepaintNeeded = p.RepaintNeeded;
  s.ValueOutputWork = p.ValueOutputWork;
  s.ReactionChainCancelled = p.ReactionChainCancelled;
  s.LoadChainCancelled = p.LoadChainCancelled;
  s.WindowSlots = p.WindowSlots;
  s.FrameRangeGrids = p.FrameRangeGrids;
  s.DecorationOptions = p.DecorationOptions;
  s.SupportOptions = p.SupportOptions;
  s.SectionNameOptions = p.SectionNameOptions;
  s.EndConditionRange = p.EndConditionRange;
  s.LocalAxisRange = p.LocalAxisRange;
  s.WindowCaptions = p.WindowCaptions;
  s.DeformationOutput = p.DeformationOutput;
  s.MomentOutput = p.MomentOutput;
  s.ShearOutput = p.ShearOutput;
  s.AxialOutput = p.AxialOutput;
  s.ReactionRangeInput = p.ReactionRangeInput;
  s.DecimalOptions = p.DecimalOptions;
  s.CheckOptions = p.CheckOptions;
  s.CheckRatioTable = p.CheckRatioTable;
  s.CheckCase = p.CheckCase;
  s.CheckOptionsWork = p.CheckOptionsWork;
  s.CalcGroupListG = p.CalcGroupListG;
  s.CalcGroupListC = p.CalcGroupListC;
  s.CalcGroupCountG = p.CalcGroupCountG;
  s.CalcGroupCountC = p.CalcGroupCountC;
  s.ViewAngles = p.ViewAngles;
  s.DrawRangeInput = p.DrawRangeInput;
  s.LoadDiagramOptions = p.LoadDiagramOptions;
  s.NodalLoadCache = p.NodalLoadCache;
  s.CmqLoadCache = p.CmqLoadCache;
  s.MemberLoadCache = p.MemberLoadCache;
  s.LoadCaseTotal = p.LoadCaseTotal;
  s.NodalLoadMax = p.NodalLoadMax;
  s.CmqLoadMax = p.CmqLoadMax;
  s.MemberLoadMax = p.MemberLoadMax;
  s.PreviousNodalLoadMax = p.PreviousNodalLoadMax;
  s.PreviousCmqLoadMax = p.PreviousCmqLoadMax;
  s.PreviousMemberLoadMax = p.PreviousMemberLoadMax;
  s.ForcedDisplacementCount = p.ForcedDisplacementCount;
  s.TemperatureLoadCount = p.TemperatureLoadCount;
  s.LoadCaseTable = p.LoadCaseTable;
  s.NodalLoadStart = p.NodalLoadStart;
  s.CmqLoadStart = p.CmqLoadStart;
  s.MemberLoadStart = p.MemberLoadStart;
  s.CasesWithNodalLoads = p.CasesWithNodalLoads;
  s.CasesWithCmqLoads = p.CasesWithCmqLoads;
  s.CasesWithMemberLoads = p.CasesWithMemberLoads;
  s.ForcedDisplacementTable = p.ForcedDisplacementTable;
  s.TemperatureLoadTable = p.TemperatureLoadTable;
  s.ForcedDisplacementsRead = p.ForcedDisplacementsRead;
  s.TemperatureLoadsRead = p.TemperatureLoadsRead;
  s.WindowViews = p.WindowViews;
  s.WindowFitToRange = p.WindowFitToRange;
  s.WindowViewAdjusted = p.WindowViewAdjusted;
  s.MemberInRange = p.MemberInRange;
  s.MemberDrawCodes = p.MemberDrawCodes;
  s.NodeListed = p.NodeListed;
  s.NodeOfDrawnMember = p.NodeOfDrawnMember;
  s.CaptionSlotCount = p.CaptionSlotCount;
  s.CaptionSlotOrder = p.CaptionSlotOrder;
  s.ProjectedExtents = p.ProjectedExtents;
  s.ModelExtents = p.ModelExtents;
  s.ModelRanges = p.ModelRanges;
  s.ModelSize = p.ModelSize;
  s.NodeCoordinateSums = p.NodeCoordinateSums;
  s.ViewScale = p.ViewScale;
  s.FitOperation = p.FitOperation;
  s.VirtualRangeLimits = p.VirtualRangeLimits;
  s.PrintLineHeight = p.PrintLineHeight;
  s.layers = p.layers;
  s.dxf = p.dxf;
}

} // namespace

namespace {

// The drawing parameters an empty store gives (each its default), read once
// per kind rather than once per run.
const data::DrawingSettings &defaultSettings(const engine::Session &pristine, data::DataKind kind) {
  static std::map<data::DataKind, data::DrawingSettings> byKind;
  auto it = byKind.find(kind);
  if (it == byKind.end()) {
    data::DrawingSettings settings = pristine.data.settings;
    platform::SettingsStore empty =
        platform::SettingsStore::atPath(ScratchFolder(false) + "/none.ini");
    data::LoadDrawingParameters(empty, pristine.data.variant, kind, settings);
    it = byKind.emplace(kind, std::move(settings)).first;
  }
  return it->second;
}

} // namespace

namespace {

FuzzSession &processSession() {
  static FuzzSession f;
  return f;
}

// The session put back to `p`, with a fresh screen.
void restore(FuzzSession &f, const engine::Session &p) {
  resetSession(f.s, p);
  f.screen = DiscardingSurface(320, 240, 15);
  f.s.draw.screen = &f.screen;
  f.screen.setBaseFont("ＭＳ ゴシック", 9);
}

} // namespace

FuzzSession &SessionForRun(data::DataKind kind) {
  FuzzSession &f = processSession();
  static const engine::Session pristine;
  restore(f, pristine);
  ScratchFolder(true);
  data::DataSession &d = f.s.data;
  d.messages = &f.boxes;
  d.dataKind = kind;
  d.applicationFolder = f.folder;
  d.workFolder = f.folder + "/temp";
  d.settings = defaultSettings(pristine, kind);
  d.settings.DataFolder3D = f.folder;
  d.settings.DataName3D = "FRAME";
  d.settings.DataFolderM = f.folder;
  d.settings.DataNameM = "FRAME";
  return f;
}

namespace {

// A session state and the files of the scratch folder (path relative to
// it, bytes) that go with it.
struct Snapshot {
  engine::Session s;
  std::vector<std::pair<std::string, std::string>> files;
};

std::string readWhole(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The input program's work files of the model.
constexpr std::string_view InputModelFiles[] = {data::ControlInputFile, data::SectionInputFile,
                                                data::NodeInputFile,    data::BeamInputFile,
                                                data::TrussInputFile,   data::WallInputFile};

// The generated frame opened once for `kind`: for the input kind its input
// work files copied into the work folder, for the others its .PLT unpacked
// (as the static-analysis kind, whose drawing file it is); then its model
// loaded. Null when that fails.
const Snapshot *frameOpened(data::DataKind kind) {
  static std::map<data::DataKind, std::unique_ptr<Snapshot>> byKind;
  auto it = byKind.find(kind);
  if (it != byKind.end()) return it->second.get();
  std::unique_ptr<Snapshot> snap;
  const std::string &base = BaseDataSet();
  FuzzSession &f = SessionForRun(kind);
  data::DataSession &d = f.s.data;
  bool opened = true;
  if (kind == data::DataKind::Input3D) {
    for (std::string_view name : InputModelFiles) {
      std::error_code ec;
      opened =
          opened && fs::copy_file(base + "/" + std::string(name), data::workFilePath(d, name), ec);
    }
  } else {
    d.dataKind = data::DataKind::Result3D;
    opened = data::UnpackResultDrawingFile(d, base + "/FRAME.PLT").ok();
    d.dataKind = kind;
  }
  if (kind == data::DataKind::InputM || kind == data::DataKind::ResultM) {
    // The M kinds' calculation groups come from beside the data set.
    std::error_code ec;
    opened = opened && fs::copy_file(base + "/MCAL.WOK", diagrams::CalcDesignationFilePath(f.s),
                                     fs::copy_options::overwrite_existing, ec);
  }
  if (opened && data::LoadModelFromWorkFiles(d).ok) {
    snap = std::make_unique<Snapshot>();
    resetSession(snap->s, f.s);
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(f.folder))
      if (e.is_regular_file())
        snap->files.emplace_back(fs::relative(e.path(), f.folder).string(), readWhole(e.path()));
  }
  return byKind.emplace(kind, std::move(snap)).first->second.get();
}

} // namespace

FuzzSession *SessionWithFrame(data::DataKind kind) {
  const Snapshot *snap = frameOpened(kind);
  if (!snap) return nullptr;
  FuzzSession &f = processSession();
  restore(f, snap->s);
  ScratchFolder(true);
  for (const auto &[name, bytes] : snap->files) {
    const fs::path path = fs::path(f.folder) / name;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    PutFile(path.string(), bytes);
  }
  return &f;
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
    gen::writeCalcDesignation(f + "/MCAL.WOK", frame);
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
