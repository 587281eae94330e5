// The settings store (an INI-form text file): every drawing setting loaded
// from it for the input, result and eigen kinds, saved back into it and read
// again, and the generated frame drawn with the settings loaded.
#include "data/model_loader.h"
#include "data/settings_io.h"
#include "data/unpack_result.h"
#include "fuzz/fuzz_support.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qora;
  const std::string &base = fuzz::BaseDataSet();
  fuzz::FuzzSession &f = fuzz::SessionForRun(data::DataKind::Result3D);
  const std::string path = f.folder + "/QoraPlot.ini";
  fuzz::PutFile(path, {reinterpret_cast<const char *>(data), size});
  data::DataSession &d = f.s.data;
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
  if (!data::UnpackResultDrawingFile(d, base + "/FRAME.PLT").ok()) return 0;
  if (!data::LoadModelFromWorkFiles(d).ok) return 0;
  fuzz::OpenAndDrawFirstWindow(f);
  return 0;
}
