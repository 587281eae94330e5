#include "data/settings_io.h"

#include "data/data_session.h"
#include "data/settings_data_files.h"
#include "data/settings_drawing.h"
#include "data/settings_write_failure.h"
#include "platform/settings_store.h"

namespace qora::data {

void LoadSettings(const platform::SettingsStore &store, Variant variant, DataKind kind,
                  std::string_view programFolder, DrawingSettings &settings) {
  LoadDataFileSections(store, variant, kind, programFolder, settings);
  LoadDrawingParameters(store, variant, kind, settings);
}

void SaveSettings(platform::SettingsStore &store, Variant variant, DataKind kind,
                  DrawingSettings &settings) {
  SaveDataFileSections(store, variant, kind, settings);
  SaveDrawingParameters(store, variant, kind, settings);
}

void LoadSettings(DataSession &session) {
  if (!session.store) return;
  LoadSettings(*session.store, session.variant, session.dataKind, session.applicationFolder,
               session.settings);
}

bool SaveSettings(DataSession &session) {
  if (!session.store) return false;
  SaveSettings(*session.store, session.variant, session.dataKind, session.settings);
  std::string error, unconfirmed;
  const bool written = session.store->flush(&error, &unconfirmed);
  return TellSettingsWrite(session, session.store->filePath(), written, error, unconfirmed);
}

} // namespace qora::data
