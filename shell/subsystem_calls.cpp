#include "engine/session.h"

#include "engine/painter_surface.h"

#include "shell/subsystem_calls.h"

#include "data/data_kind_setting.h"
#include "data/file_ops.h"
#include "data/ini_export.h"
#include "data/model_loader.h"
#include "data/open_dialogs.h"
#include "data/settings_io.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "data/work_files.h"
#include "data/work_folder.h"
#include "diagrams/diagram_layers.h"
#include "diagrams/load_files.h"
#include "engine/draw_font.h"
#include "engine/layer_frame_model.h"
#include "engine/projection.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/view_fit.h"
#include "engine/window_view.h"

namespace qora::shell::calls {

void ReadDrawingType(engine::Session &s) {
  data::DataKind k = s.data.store ? data::ReadDrawingType(*s.data.store) : data::DataKind::Unknown;
  if (k != data::DataKind::Unknown) s.data.dataKind = k;
}

void CreateWorkFolder(engine::Session &s) {
  data::CreateWorkFolder(s.data);
}
void LoadSettings(engine::Session &s) {
  data::LoadSettings(s.data);
}
void SaveSettings(engine::Session &s) {
  data::SaveSettings(s.data);
}
void WriteIniFile(engine::Session &s) {
  data::WriteIniFile(s.data);
}
void DeleteWorkFiles(engine::Session &s) {
  data::DeleteWorkFiles(s.data);
}

std::optional<data::FolderAndName>
ShowOpenDialogWithFile(engine::Session &s, const std::string &filter, const std::string &defaultExt,
                       const std::string &title, const std::string &folder,
                       const std::string &name) {
  if (!s.data.fileDialogs) return std::nullopt;
  data::FolderAndName r{folder, name};
  if (!data::ShowOpenDialogWithFile(*s.data.fileDialogs, filter, defaultExt, title, r.name,
                                    r.folder))
    return std::nullopt;
  return r;
}

std::optional<data::FolderAndName> ShowOpenDialog(engine::Session &s, const std::string &filter,
                                                  const std::string &defaultExt,
                                                  const std::string &title) {
  if (!s.data.fileDialogs) return std::nullopt;
  data::FolderAndName r;
  if (!data::ShowOpenDialog(*s.data.fileDialogs, filter, defaultExt, title, r.name, r.folder))
    return std::nullopt;
  return r;
}

long GetFileLength(engine::Session &s, const std::string &path) {
  return data::GetFileLength(s.data, path);
}

bool FileExists(const std::string &path) {
  return data::FileExists(path);
}

data::UnpackResult UnpackResultDrawingFile(engine::Session &s, const std::string &path) {
  return data::UnpackResultDrawingFile(s.data, path);
}

data::UnpackResult UnpackEigenDrawingFile(engine::Session &s, const std::string &path) {
  return data::UnpackEigenDrawingFile(s.data, path);
}

bool LoadModelFromWorkFiles(engine::Session &s) {
  return data::LoadModelFromWorkFiles(s.data).ok;
}

bool ReadLoadControl(engine::Session &s) {
  return diagrams::ReadLoadControl(s);
}
void ClearLoadReadFlags(engine::Session &s) {
  diagrams::ClearLoadReadFlags(s);
}
void DiscardLoadStartTables(engine::Session &s) {
  diagrams::DiscardLoadStartTables(s);
}
void RereadWindowLoads(engine::Session &s, int slot) {
  diagrams::RereadWindowLoads(s, slot);
}

void RefreshView(engine::Session &s) {
  engine::RefreshView(s);
}
void ClearViewLayers(engine::Session &s) {
  engine::ClearViewLayers(s);
}
void EnableGlobalAxesLayer(engine::Session &s) {
  engine::EnableGlobalAxesLayer(s);
}
void FitViewScale(engine::Session &s, int mode) {
  engine::FitViewScale(s, std::int16_t(mode));
}
void ComputeSelectionExtents(engine::Session &s) {
  engine::ComputeSelectionExtents(s);
}
void ApplyDrawingRanges(engine::Session &s) {
  engine::ApplyDrawingRanges(s);
}
void ViewChangedHook(engine::Session &s) {
  engine::ViewChangedHook(s);
}
void InitLogFont(engine::Session &s) {
  engine::InitLogFont(s.draw);
}

void InitViewSettings(engine::Session &s, int slot) {
  engine::InitViewSettings(s.WindowViews.at(size_t(slot)), s.data.dataKind,
                           s.data.model.ModelTitle);
}

void ClearLayerWords(engine::Session &s, int slot) {
  engine::ClearLayerWords(s.WindowViews.at(size_t(slot)));
}

void RegisterLayerRenderers(engine::Session &s) {
  engine::RegisterFrameModelLayers(s.layers);
  diagrams::RegisterDiagramLayers(s.layers);
}

} // namespace qora::shell::calls
