// The settings store (an INI-form text file): every drawing setting loaded
// from it for the input, result and eigen kinds, saved back into it and read
// again, and the generated frame drawn with the settings loaded; then
// "QORAWIN.INI" written from the store as at exit and read back.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "data/ini_export.h"
#include "data/settings_io.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp932.h"
#include "platform/settings_store.h"

namespace {

using namespace qora;

std::string readWhole(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file holds the 17 lines the other programs read, each ending in CR LF,
// whatever the store's values hold: the written bytes are the store's text in
// the code page, and no value adds or breaks a line.
bool iniFileWhole(const std::string &path, const platform::SettingsStore &store, Variant variant) {
  const std::string bytes = readWhole(path);
  if (bytes != platform::utf8ToCp932(data::BuildIniText(store, variant))) return false;
  const std::string text = platform::cp932ToUtf8(bytes);
  int lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) return false;
    const std::string line = text.substr(at, end - at);
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    at = end + 2;
  }
  return lines == 17;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::FuzzSession *opened = fuzz::SessionWithFrame(data::DataKind::Result3D);
  if (!opened) return 0;
  fuzz::FuzzSession &f = *opened;
  const std::string path = f.folder + "/QoraPlot.ini";
  fuzz::PutFile(path, {reinterpret_cast<const char *>(data), size});
  data::DataSession &d = f.s.data;
  // Loading a model sets the print margins, whatever the store holds.
  const auto margins = d.settings.PrintMargins;
  platform::SettingsStore store = platform::SettingsStore::atPath(path);
  for (data::DataKind kind :
       {data::DataKind::Input3D, data::DataKind::EigenResult3D, data::DataKind::Result3D}) {
    data::LoadSettings(store, d.variant, kind, f.folder, d.settings);
    data::SaveSettings(store, d.variant, kind, d.settings);
  }
  store.flush();
  store.reload();
  data::LoadSettings(store, d.variant, d.dataKind, f.folder, d.settings);
  d.settings.DataFolder3D = f.folder;
  d.settings.DataName3D = "FRAME";
  d.settings.PrintMargins = margins;
  fuzz::OpenAndDrawFirstWindow(f);

  // The exit's copy for the package's other programs, in both variants.
  d.store = &store;
  for (Variant variant : {Variant::ThreeD, Variant::M}) {
    d.variant = variant;
    const bool written = data::WriteIniFile(d);
    if (!written || !iniFileWhole(d.applicationFolder + "/" + data::IniFileName, store, variant))
      std::abort();
  }
  d.store = nullptr;
  return 0;
}
