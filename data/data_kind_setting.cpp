#include "data/data_kind_setting.h"

#include "data/settings_names.h"
#include "platform/settings_store.h"

namespace qora::data {

DataKind DataKindFromDrawingType(std::string_view text) {
  if (text == "3DInput") return DataKind::Input3D;
  if (text == "3DResult") return DataKind::Result3D;
  if (text == "3DEResult") return DataKind::EigenResult3D;
  if (text == "MInput") return DataKind::InputM;
  if (text == "MResult") return DataKind::ResultM;
  return DataKind::Unknown;
}

DataKind ReadDrawingType(const platform::SettingsStore &store) {
  return DataKindFromDrawingType(store.get(std::string(CalculationSection), "DrawingType", ""));
}

} // namespace qora::data
