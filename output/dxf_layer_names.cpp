#include "output/dxf_layer_names.h"

#include <algorithm>

#include "data/drawing_settings.h"
#include "data/file_names.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "output/dxf_export.h"
#include "platform/file_dialog.h"

namespace qora::output {

DxfLayerNameCells FillLayerNameGrid(const engine::DxfState &dxf) {
  DxfLayerNameCells cells;
  for (int r = 1; r <= DxfLayerNameCount; ++r)
    cells[std::size_t(r - 1)] = dxf.DxfLayerNames[std::size_t(r)];
  return cells;
}

void ReadLayerNameGrid(engine::DxfState &dxf, const DxfLayerNameCells &cells) {
  const engine::DxfLayerNameTable defaults = engine::DefaultDxfLayerNames();
  for (int r = 1; r <= DxfLayerNameCount; ++r) {
    std::string name = cells[std::size_t(r - 1)];
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }),
        name.end());
    name = data::TrimBlanks(name);
    if (name.empty()) name = defaults[std::size_t(r)];
    dxf.DxfLayerNames[std::size_t(r)] = name;
  }
}

std::string ProposedDxfPath(const data::DrawingSettings &settings) {
  return data::DataFilePath(data::TrimBlanks(settings.DataFolder3D),
                            data::TrimBlanks(settings.DataName3D), "dxf");
}

void BeginLayerNameDialog(engine::DxfState &dxf) {
  dxf.DxfCancelled = 1;
}

void ConfirmLayerNames(engine::DxfState &dxf, const DxfLayerNameCells &cells,
                       const data::DrawingSettings &settings, platform::FileDialogs *dialogs) {
  dxf.DxfCancelled = 0;
  ReadLayerNameGrid(dxf, cells);
  std::optional<std::string> path;
  if (dialogs) {
    platform::FileDialogRequest request;
    request.filter = DxfSaveFilter;
    request.defaultExt = "dxf";
    request.initialPath = ProposedDxfPath(settings);
    path = dialogs->getSaveFileName(request);
  }
  if (!path || path->empty()) {
    dxf.DxfCancelled = 1;
    return;
  }
  dxf.DxfOutputPath = *path;
}

bool RunDxfOutput(engine::Session &session, const std::function<void()> &showLayerDialog,
                  const std::function<void(bool)> &hourglass) {
  if (session.data.dataKind != data::DataKind::Input3D) return false;
  // The export draws the current window's layers; without one there is
  // nothing to write.
  if (!engine::WindowSlotValid(session, session.CurrentWindow)) return false;
  BeginLayerNameDialog(session.dxf);
  showLayerDialog();
  if (session.dxf.DxfCancelled == 1) return false;
  if (hourglass) hourglass(true);
  engine::ComputeDxfScale(session.dxf, session.data.model);
  bool written = ExportDxf(session);
  if (hourglass) hourglass(false);
  return written;
}

} // namespace qora::output
