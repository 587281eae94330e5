#include "data/paper_sizes.h"

#include "data/settings_names.h"
#include "platform/settings_store.h"

namespace qora::data {

std::int16_t PaperSizeIndexFromCode(std::string_view code) {
  for (size_t i = 0; i < PaperSizeCodes.size(); ++i)
    if (PaperSizeCodes[i] == code) return static_cast<std::int16_t>(i);
  return 0;
}

std::string PaperSizeCode(std::int16_t index) {
  if (index < 0 || index >= static_cast<std::int16_t>(PaperSizeCodes.size())) return {};
  return std::string(PaperSizeCodes[size_t(index)]);
}

std::int16_t ReadOrSavePaperSize(platform::SettingsStore &store, const DrawingSettings &settings,
                                 int mode) {
  const std::string section(DrawingParameterSection);
  if (mode == 1) {
    store.set(section, "PlotterPaperSize", PaperSizeCode(settings.PlotterPaperSizeIndex));
    return 0;
  }
  return PaperSizeIndexFromCode(store.get(section, "PlotterPaperSize", "A2"));
}

} // namespace qora::data
