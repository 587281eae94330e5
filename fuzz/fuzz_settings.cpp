// The settings store (an INI-form text file): every drawing setting loaded
// from it for the input, result and eigen kinds, saved back into it and read
// again, and the generated frame drawn with the settings loaded.
#include "data/settings_io.h"
#include "fuzz/fuzz_support.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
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
  return 0;
}
