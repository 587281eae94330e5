#pragma once
// LoadSettings and SaveSettings: the whole settings block between the
// per-user settings store and memory. Sections "Data File" and
// "Calcurate Condition" first, then "3DDrawingParameter"; each data kind (and
// each program variant) reads and writes only its own keys, every other
// entry of the store stays untouched.
#include <string>
#include <string_view>

#include "data/data_kind.h"
#include "data/drawing_settings.h"
#include "platform/variant.h"

namespace qora::platform {
class SettingsStore;
}

namespace qora::data {

struct DataSession;

// Fills `settings` from `store`. A missing key takes its default, a colour
// name outside the table the element's default colour, and a value that does
// not parse the key's default. `programFolder` is the folder an empty
// data-file value stands for.
void LoadSettings(const platform::SettingsStore &store, Variant variant, DataKind kind,
                  std::string_view programFolder, DrawingSettings &settings);
// Writes `settings` into `store` (in memory; flush() persists). With data
// kind 14 the 3D variant empties the stress-file pairs that the section-design
// type does not use, in `settings` as well.
void SaveSettings(platform::SettingsStore &store, Variant variant, DataKind kind,
                  DrawingSettings &settings);

// The same on a session: its store, variant, data kind and application
// folder.
void LoadSettings(DataSession &session);
// Writes and persists the session's settings. When the store file cannot be
// written the message (path, error, "ﾌｧｲﾙに書けません。") is shown and false
// returned; the previous store file is left as it was and the caller goes on.
bool SaveSettings(DataSession &session);

} // namespace qora::data
