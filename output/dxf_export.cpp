#include "output/dxf_export.h"

#include <array>
#include <string_view>

#include "engine/redraw.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::output {
namespace {

// Every line of the fixed HEADER and TABLES sections, code then value, a
// pair to a line.
// clang-format off
constexpr std::array<std::string_view, DxfHeaderTablesLines> HeaderTables = {
    "  0", "SECTION",
    "  2", "HEADER",
    // The format release first: without it readers take the file for a
    // release that is always UTF-8 (libdxfrw) or decode by guesswork
    // (ezdxf's recovering reader), and the code page below is not believed.
    "  9", "$ACADVER",
    "  1", "AC1009",
    // The code page of every text in the file, so that a reader decodes the
    // Japanese title and names as written.
    "  9", "$DWGCODEPAGE",
    "  3", "ANSI_932",
    "  9", "$EXTMIN",
    " 10", "  0.0",
    " 20", "  0.0",
    "  9", "$EXTMAX",
    " 10", "1159.0",
    " 20", "841.0",
    "  9", "$LIMMIN",
    " 10", "  0.0",
    " 20", "  0.0",
    "  9", "$LIMMAX",
    " 10", "1159.0",
    " 20", "841.0",
    "  0", "ENDSEC",
    "  0", "SECTION",
    "  2", "TABLES",
    "  0", "TABLE",
    "  2", "LTYPE",
    " 70", "  10",
    "  0", "LTYPE",
    "  2", "CONTINUOUS",
    " 70", "  64",
    "  3", "SOLID LINE",
    " 72", "  65",
    " 73", "  0",
    " 40", "0.0",
    "  0", "LTYPE",
    "  2", "DOT",
    " 70", "  64",
    "  3", ". . . . . . . . . . . . . . . .",
    " 72", "  65",
    " 73", "  2",
    " 40", "0.25",
    " 49", "0.0",
    " 49", "-0.25",
    "  0", "LTYPE",
    "  2", "DASHED",
    " 70", "  64",
    "  3", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
    " 72", "  65",
    " 73", "  2",
    " 40", "0.75",
    " 49", "0.5",
    " 49", "-0.25",
    "  0", "ENDTAB",
    "  0", "TABLE",
    "  2", "STYLE",
    "  5", "3",
    " 70", "     1",
    "  0", "STYLE",
    "  5", "10",
    "  2", "STANDARD",
    " 70", "    64",
    " 40", "0.0",
    " 41", "1.0",
    " 50", "0.0",
    " 71", "     0",
    " 42", "0.2",
    " 3",  "txt",
    " 4",  "bigfont.shx",
    "  0", "ENDTAB",
    "  0", "ENDSEC",
};
// clang-format on

} // namespace

bool WriteDxfHeaderTables(engine::DxfLineWriter &file) {
  for (std::string_view line : HeaderTables)
    if (!file.rawLine(line)) return false;
  return true;
}

bool WriteDxfTrailer(engine::DxfLineWriter &file) {
  for (std::string_view line : {"  0", "ENDSEC", "  0", "EOF"})
    if (!file.rawLine(line)) return false;
  return true;
}

bool ExportDxfWith(engine::DxfState &dxf, platform::MessageBoxes *messages,
                   const std::function<void()> &entityPass) {
  engine::DxfLineWriter file;
  auto showMessage = [&](const char *text) {
    if (messages) messages->show(text);
  };
  if (!file.open(dxf.DxfOutputPath, messages)) {
    showMessage("DXFファイルをオープンできません。");
    return false;
  }
  // The fixed sections go to the device at once, so that a failure there is
  // told by the line message alone.
  if (!WriteDxfHeaderTables(file) || !file.flush()) {
    file.abandon();
    return false;
  }
  bool ok = file.rawLine("  0") && file.rawLine("SECTION") && file.rawLine("  2") &&
            file.rawLine("ENTITIES");
  if (ok) {
    dxf.DxfWriteError = 0;
    dxf.DxfFileNumber = &file;
    if (entityPass) entityPass();
    dxf.DxfFileNumber = nullptr;
    ok = dxf.DxfWriteError == 0 && WriteDxfTrailer(file);
  }
  if (ok) {
    const engine::DxfLineWriter::Commit done = file.commit();
    // A failed close has told its own message already.
    if (done == engine::DxfLineWriter::Commit::CloseFailed) return false;
    ok = done == engine::DxfLineWriter::Commit::Done;
  }
  if (!ok) {
    file.abandon();
    showMessage("DXFファイル書き込みエラー");
    return false;
  }
  return true;
}

bool ExportDxf(engine::Session &session) {
  engine::DxfState &dxf = session.dxf;
  // Without a drawing window there is nothing to export; the command ends
  // quietly.
  if (session.CurrentWindow < 0 || std::size_t(session.CurrentWindow) >= session.WindowViews.size())
    return false;
  return ExportDxfWith(dxf, session.data.messages, [&] {
    session.draw.OutputDevice = engine::DeviceDxf;
    engine::DrawWindowLayers(session, engine::PassKept);
    session.draw.OutputDevice = engine::DeviceScreen;
  });
}

} // namespace qora::output
