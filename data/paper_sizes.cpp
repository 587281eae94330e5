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

namespace {
constexpr const char *PaperSizeKey = "PlotterPaperSize";
}

std::int16_t ReadPaperSize(const platform::SettingsStore &store) {
  return PaperSizeIndexFromCode(
      store.get(std::string(DrawingParameterSection), PaperSizeKey, "A2"));
}

std::int16_t ReadOrSavePaperSize(platform::SettingsStore &store, const DrawingSettings &settings,
                                 int mode) {
  if (mode != 1) return ReadPaperSize(store);
  store.set(std::string(DrawingParameterSection), PaperSizeKey,
            PaperSizeCode(settings.PlotterPaperSizeIndex));
  return 0;
}

} // namespace qora::data
