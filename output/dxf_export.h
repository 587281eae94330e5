#pragma once
// DXF export of the current drawing window: the fixed header and tables, the
// entity pass of the frame-model layers, and the trailer.
#include <cstddef>
#include <functional>

#include "engine/dxf_entities.h"

namespace qora::platform {
class MessageBoxes;
}
namespace qora::engine {
struct Session;
}

namespace qora::output {

// Lines of the HEADER and TABLES sections.
inline constexpr std::size_t DxfHeaderTablesLines = 134;

// The HEADER and TABLES sections. False after the first line that fails (the
// lines after it are not attempted).
bool WriteDxfHeaderTables(engine::DxfLineWriter &file);
// "  0" / "ENDSEC" and "  0" / "EOF". False after the first failure.
bool WriteDxfTrailer(engine::DxfLineWriter &file);

// Writes the file at dxf.DxfOutputPath: header and tables, the ENTITIES
// section filled by `entityPass` (which calls the entity writers), the
// trailer. Shows "DXFファイルをオープンできません。" when the file cannot be
// opened and "DXFファイル書き込みエラー" when a line cannot be written. The
// file is written beside the target and moved into place only when complete,
// so a failed export leaves an existing file as it was. True on success.
bool ExportDxfWith(engine::DxfState &dxf, platform::MessageBoxes *messages,
                   const std::function<void()> &entityPass);

// The export of the current window of `session`: OutputDevice 2 around the
// dispatcher's pass 100, then back to 0. Expects DxfScale to be set
// (ComputeDxfScale). True on success.
bool ExportDxf(engine::Session &session);

} // namespace qora::output
