#include "engine/session.h"

#include "tools/qora-render/render_session.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <unistd.h>
#include <utility>

#include "data/model_loader.h"
#include "data/settings_drawing.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "engine/default_view.h"
#include "engine/draw_font.h"
#include "engine/dxf_entities.h"
#include "engine/layer_frame_model.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/view_fit.h"
#include "engine/window_slots.h"
#include "output/dxf_export.h"
#include "output/print_dialog.h"
#include "output/print_drawing.h"
#include "output/print_printer_setup.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
#include "platform/settings_store.h"

namespace qora::render {

namespace fs = std::filesystem;

platform::Answer StderrMessageBoxes::show(const std::string &text, const std::string &title,
                                          platform::Buttons buttons, platform::Icon) {
  ++count;
  std::cerr << (title.empty() ? std::string("message") : title) << ": " << text << "\n";
  return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel
             ? platform::Answer::Yes
             : platform::Answer::Ok;
}

RenderSession::~RenderSession() {
  session.draw.screen = nullptr;
  if (!scratchFolder.empty()) {
    std::error_code ec;
    fs::remove_all(scratchFolder, ec);
  }
}

namespace {

std::string lower(std::string s) {
  for (char &c : s)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void loadDefaultSettings(data::DataSession &d) {
  // An empty store gives every drawing parameter its default.
  platform::SettingsStore empty = platform::SettingsStore::atPath("/nonexistent/qora-render.ini");
  data::LoadDrawingParameters(empty, d.variant, d.dataKind, d.settings);
}

constexpr const char *OrientationNames[] = {"portrait", "landscape"};

engine::Colour ToColourOrWhite(data::DisplayColor c) {
  return engine::Colour(c) & 0xFFFFFFu;
}

} // namespace

bool OpenDataSet(RenderSession &r, const std::string &input, std::string &error) {
  data::DataSession &d = r.session.data;
  d.messages = &r.messages;
  std::error_code ec;
  if (fs::is_directory(input, ec)) {
    d.dataKind = data::DataKind::Input3D;
    d.applicationFolder = fs::absolute(input).string();
    d.workFolder = d.applicationFolder;
  } else {
    const std::string ext = lower(fs::path(input).extension().string());
    if (ext == ".plt")
      d.dataKind = data::DataKind::Result3D;
    else if (ext == ".ple")
      d.dataKind = data::DataKind::EigenResult3D;
    else {
      error = input + ": not a drawing file (.PLT, .PLE) or an input work folder";
      return false;
    }
    r.scratchFolder =
        (fs::temp_directory_path() / ("qora-render-" + std::to_string(::getpid()))).string();
    fs::create_directories(r.scratchFolder + "/temp", ec);
    d.applicationFolder = r.scratchFolder;
    d.workFolder = r.scratchFolder + "/temp";
    const data::UnpackResult u = d.dataKind == data::DataKind::Result3D
                                     ? data::UnpackResultDrawingFile(d, input)
                                     : data::UnpackEigenDrawingFile(d, input);
    if (!u.ok()) {
      error = input + ": cannot unpack (" + u.detail + ")";
      return false;
    }
  }
  loadDefaultSettings(d);
  const data::ModelLoadResult loaded = data::LoadModelFromWorkFiles(d);
  if (!loaded.ok) {
    error = input + ": the frame model cannot be read";
    return false;
  }
  return true;
}

void SwitchFrameLayersOn(engine::Session &s) {
  using namespace engine;
  WindowView &v = s.currentView();
  v.FrameDrawing.Order = LayerState::Pending;
  v.NodeMarks.Order = LayerState::Pending;
  v.NodeNumbers.Order = LayerState::Pending;
  v.NodeNumbers.List = {};
  v.NodeNumbers.List[0] = AllItems;
  v.Supports.Order = LayerState::Pending;
  v.MemberNumbers.Orders = {LayerState::Pending, LayerState::Pending, LayerState::Pending};
  v.SectionNames.Order = LayerState::Pending;
  v.SectionNames.Shown = {1, 1, 1};
  v.EndConditions.Order = LayerState::Pending;
  v.EndConditions.List = {};
  v.EndConditions.List[0] = AllItems;
  v.LocalAxes.Order = LayerState::Pending;
  v.LocalAxes.List = {};
  v.LocalAxes.List[0] = AllItems;
  v.GlobalAxesLayer = LayerState::Pending;
}

bool OpenFirstWindow(RenderSession &r, int width, int height, bool allLayers) {
  using namespace engine;
  Session &s = r.session;
  RegisterFrameModelLayers(s.layers);
  InitLogFont(s.draw);
  ComputeVirtualRangeLimits(s, 15, 15);
  if (!GrowWindowArrays(s, 0) || !PrepareWindowViewArrays(s, 0)) return false;
  s.CurrentWindow = 0;
  s.DialogWindow = 0;
  r.screen = std::make_unique<PainterSurface>(width, height,
                                              ToColourOrWhite(s.data.settings.BackgroundColor));
  s.draw.screen = r.screen.get();
  r.screen->setBaseFont("ＭＳ ゴシック", 9);

  // The first window's view: the default parallel direction, the drawing
  // range of the whole model, the default layers and lists.
  SetDefaultView(s, 0);
  InitViewSettings(s.WindowViews[0], s.data.dataKind, s.data.model.ModelTitle);
  if (allLayers) SwitchFrameLayersOn(s);
  ApplyDrawingRanges(s);
  s.ViewDirty = 1;
  s.RepaintNeeded = 0;
  return true;
}

void DrawScreen(RenderSession &r) {
  engine::RefreshView(r.session);
}

namespace {
// Every paper the PDF printer's set-up offers, in both orientations (1
// portrait, 2 landscape), by its name on the command line.
std::vector<std::pair<std::string, Paper>> offeredPapers() {
  std::vector<std::pair<std::string, Paper>> papers;
  std::vector<std::int32_t> codes;
  output::QtPrinterObject::pdfWriter().supportedPaperCodes(codes);
  for (std::int32_t code : codes)
    if (const char *label = output::PrinterPaperLabel(code))
      for (std::int32_t o = 1; o <= 2; ++o)
        papers.push_back({lower(label) + "-" + OrientationNames[o - 1], Paper{code, o}});
  return papers;
}
} // namespace

std::vector<std::string> PaperNames() {
  std::vector<std::string> names;
  for (const auto &[name, paper] : offeredPapers())
    names.push_back(name);
  return names;
}

std::optional<Paper> PaperByName(const std::string &name) {
  for (const auto &[offered, paper] : offeredPapers())
    if (offered == name) return paper;
  return std::nullopt;
}

bool WritePdf(RenderSession &r, const std::string &path, std::string &error, const Paper &paper) {
  return WritePdf(r.session, path, error, paper);
}

bool WritePdf(engine::Session &s, const std::string &path, std::string &error, const Paper &paper) {
  if (!engine::WindowSlotValid(s, s.CurrentWindow)) {
    error = path + ": no drawing window to print";
    return false;
  }
  // The print dialog answered as for a complete page: the printer, the data
  // title, the figure names shown on screen, the case line (where the data
  // kind has one) and the page frame; colour as the settings say.
  output::PrintDialogState d = output::LoadPrintDialog(s, 1);
  d.destination = 0;
  output::SelectTitleOption(s, d, 1);
  if (d.contentFrameVisible) output::SelectContentOption(s, d, 1);
  if (d.caseEnabled) d.caseChecked = true;
  d.frameChecked = true;
  output::AcceptPrintDialog(s, d);

  // The printer set-up's paper and orientation, into the PDF file.
  output::QtPrinterObject printer = output::QtPrinterObject::pdfWriter();
  printer.setPaperSize(paper.code);
  printer.setOrientation(paper.orientation);
  output::PrinterPrintDevice device(printer, QString::fromStdString(path));
  if (!output::PrintDrawing(s, device)) {
    error = path + ": the page was not printed";
    return false;
  }
  return true;
}

bool WriteDxf(RenderSession &r, const std::string &path, std::string &error) {
  return WriteDxf(r.session, path, error);
}

bool WriteDxf(engine::Session &s, const std::string &path, std::string &error) {
  if (s.data.dataKind != data::DataKind::Input3D) {
    error = "DXF output is offered for input work folders only";
    return false;
  }
  s.dxf.DxfOutputPath = path;
  engine::ComputeDxfScale(s.dxf, s.data.model);
  if (!output::ExportDxf(s)) {
    error = path + ": the DXF file was not written";
    return false;
  }
  return true;
}

} // namespace qora::render
