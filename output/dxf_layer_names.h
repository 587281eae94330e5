#pragma once
// The DXF command's layer-name step: the thirteen names shown for editing,
// the save dialog for the output file, and the command that then computes
// the scale and writes the file.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/dxf_entities.h"

namespace qora::data {
struct DrawingSettings;
}
namespace qora::engine {
struct Session;
}

namespace qora::output {

constexpr int DxfLayerNameCount = 13;
using DxfLayerNameCells = std::array<std::string, DxfLayerNameCount>; // rows 1 to 13

// Column 1 of the grid, rows 1 to 13.
inline constexpr std::array<std::string_view, DxfLayerNameCount> DxfLayerRowCaptions{
    "架構図(節点)",     "架構図(骨組部材)", "架構図(トラス部材)", "架構図(壁エレメント)",
    "単独節点",         "節点番号",         "骨組部材番号",       "トラス部材番号",
    "壁エレメント番号", "境界条件",         "断面記号",           "材端条件",
    "タイトル"};

inline constexpr const char *DxfLayerDialogCaption = "レイヤー名一覧";
inline constexpr const char *DxfSaveFilter = "ＤＸＦファイル (*.dxf)|*.dxf";

// FillLayerNameGrid: column 2 as the names stand now.
DxfLayerNameCells FillLayerNameGrid(const engine::DxfState &dxf);
// ReadLayerNameGrid: the cells back into the names, without leading and
// trailing blanks. A name left empty takes the row's default name, and line
// breaks are dropped: either would make a file that CAD programs refuse.
void ReadLayerNameGrid(engine::DxfState &dxf, const DxfLayerNameCells &cells);

// The file the save dialog proposes: the data set's folder and base name
// with ".dxf". A data set without a base name (the input kind) proposes
// "print.dxf", as a print's PDF does, and one without a folder the
// application folder: never a bare ".dxf", which would be a hidden file.
std::string ProposedDxfPath(const data::DrawingSettings &settings,
                            const std::string &applicationFolder);

// Whether the file name of `path` can be written as the user sees it: a
// name of only blanks (before ".dxf") or one that starts with "." would give
// a hidden or nameless file.
bool UsableDxfFileName(const std::string &path);
// Shown, with the path before it, for a file name that is not usable; the
// save dialog then comes again.
inline constexpr const char *DxfFileNameRefusedMessage =
    "このファイル名では保存できません。名前が空白だけのファイルや「.」で始まる"
    "ファイルは一覧に表示されません。別の名前を指定してください。";

// The dialog opens: until OK confirms a file, the command counts as
// cancelled, so leaving the dialog any other way exports nothing.
void BeginLayerNameDialog(engine::DxfState &dxf);
// OK: stores the names (kept even when the save dialog is then cancelled),
// asks for the file and sets DxfOutputPath and DxfCancelled. A missing dialog
// service or an empty answer counts as a cancel; a file name that is not
// usable is refused with a message and asked for again.
void ConfirmLayerNames(engine::Session &session, const DxfLayerNameCells &cells);

// The DXF command: only for the 3D input kind and with a drawing window.
// Runs `showLayerDialog` (modal, ends with DxfCancelled set), then unless
// cancelled computes DxfScale and writes the file of the current window.
// `hourglass` (may be empty) is called with true before and false after the
// export. True when a file was written.
bool RunDxfOutput(engine::Session &session, const std::function<void()> &showLayerDialog,
                  const std::function<void(bool)> &hourglass = {});

} // namespace qora::output
