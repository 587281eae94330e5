#include "output/dxf_layer_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "data/drawing_settings.h"
#include "data/file_names.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "output/dxf_export.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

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

std::string ProposedDxfPath(const data::DrawingSettings &settings,
                            const std::string &applicationFolder) {
  std::string folder = data::TrimBlanks(settings.DataFolder3D);
  std::string name = data::TrimBlanks(settings.DataName3D);
  // A name with leading dots would be hidden; the dots are no part of it.
  name.erase(0, name.find_first_not_of('.'));
  name = data::TrimBlanks(name);
  if (name.empty()) name = "print";
  if (folder.empty()) folder = applicationFolder;
  if (folder.empty()) return name + ".dxf";
  return data::DataFilePath(folder, name, "dxf");
}

bool UsableDxfFileName(const std::string &path) {
  const std::string file = std::filesystem::path(path).filename().string();
  if (file.empty() || file.front() == '.') return false;
  std::string stem = file;
  std::string extension = stem.size() >= 4 ? stem.substr(stem.size() - 4) : std::string();
  for (char &c : extension)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".dxf") stem.resize(stem.size() - 4);
  return !data::TrimBlanks(stem).empty();
}

void BeginLayerNameDialog(engine::DxfState &dxf) {
  dxf.DxfCancelled = 1;
}

void ConfirmLayerNames(engine::Session &session, const DxfLayerNameCells &cells) {
  engine::DxfState &dxf = session.dxf;
  dxf.DxfCancelled = 0;
  ReadLayerNameGrid(dxf, cells);
  platform::FileDialogs *dialogs = session.data.fileDialogs;
  platform::FileDialogRequest request;
  request.filter = DxfSaveFilter;
  request.defaultExt = "dxf";
  request.initialPath = ProposedDxfPath(session.data.settings, session.data.applicationFolder);
  std::optional<std::string> path;
  while (dialogs) {
    path = dialogs->getSaveFileName(request);
    if (!path || path->empty() || UsableDxfFileName(*path)) break;
    if (session.data.messages)
      session.data.messages->show(*path + "\r\n" + DxfFileNameRefusedMessage, {},
                                  platform::Buttons::Ok, platform::Icon::Warning);
    // Asked again in the folder the user chose, under the visible name.
    const std::filesystem::path chosen(*path);
    const std::string visible = std::filesystem::path(request.initialPath).filename().string();
    request.initialPath = (chosen.parent_path() / visible).string();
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
