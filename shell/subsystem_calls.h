#pragma once
// The calls of the shell into the data layer, the settings and the engine,
// gathered in one place: start-up, data-set opening, redraw and exit go
// through these.
#include <optional>
#include <string>

#include "data/file_names.h"
#include "data/unpack_common.h"

namespace qora::engine {
struct Session;
class Surface;
} // namespace qora::engine

namespace qora::shell::calls {

// The data kind from the settings store (exact compare; unknown leaves it).
void ReadDrawingType(engine::Session &s);
void CreateWorkFolder(engine::Session &s);
void LoadSettings(engine::Session &s);
// Exit steps; each reports its own failures.
void SaveSettings(engine::Session &s);
void WriteIniFile(engine::Session &s);
void DeleteWorkFiles(engine::Session &s);

// Open dialogs: the chosen folder and base name, or nothing on a cancel.
std::optional<data::FolderAndName>
ShowOpenDialogWithFile(engine::Session &s, const std::string &filter, const std::string &defaultExt,
                       const std::string &title, const std::string &folder,
                       const std::string &name);
std::optional<data::FolderAndName> ShowOpenDialog(engine::Session &s, const std::string &filter,
                                                  const std::string &defaultExt,
                                                  const std::string &title);

// File length, -1 when unknown (after its own message).
long GetFileLength(engine::Session &s, const std::string &path);
bool FileExists(const std::string &path);

// Unpacking: the code (0 success, 2 earlier version, ...) and for a failure
// what went wrong.
data::UnpackResult UnpackResultDrawingFile(engine::Session &s, const std::string &path);
data::UnpackResult UnpackEigenDrawingFile(engine::Session &s, const std::string &path);

// Reads the model from the work files into the session. False (after its own
// message) when the model cannot be used; the session's model is then the
// one it had before.
bool LoadModelFromWorkFiles(engine::Session &s);

// Load control of the input kind (the load diagrams' reader).
bool ReadLoadControl(engine::Session &s);
void ClearLoadReadFlags(engine::Session &s);
void DiscardLoadStartTables(engine::Session &s);
// Re-reads the loads a window shows (input kind), in the order of the load
// layers; sets the window's chosen load kind to the last one read.
void RereadWindowLoads(engine::Session &s, int slot);

// Engine.
void RefreshView(engine::Session &s);
void ClearViewLayers(engine::Session &s);
void EnableGlobalAxesLayer(engine::Session &s);
void FitViewScale(engine::Session &s, int mode);
void ComputeSelectionExtents(engine::Session &s);
void ApplyDrawingRanges(engine::Session &s);
void ViewChangedHook(engine::Session &s);
void InitLogFont(engine::Session &s);
void InitViewSettings(engine::Session &s, int slot);
void ClearLayerWords(engine::Session &s, int slot);
void RegisterLayerRenderers(engine::Session &s);

} // namespace qora::shell::calls
