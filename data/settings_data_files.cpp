#include "data/settings_data_files.h"

#include <array>

#include "data/file_names.h"
#include "data/settings_names.h"
#include "platform/settings_store.h"

namespace qora::data {

namespace {
constexpr std::array<std::string_view, 6> SectionDesignTypeTexts{"",    "MONO", "2D",
                                                                 "3D1", "3D2",  "G"};

void readPair(const platform::SettingsStore &store, const char *key, std::string_view programFolder,
              std::string &folder, std::string &name) {
  auto split = SplitFolderAndName(store.get(std::string(DataFileSection), key, ""), programFolder);
  folder = std::move(split.folder);
  name = std::move(split.name);
}

void writePair(platform::SettingsStore &store, const char *key, const std::string &folder,
               const std::string &name) {
  store.set(std::string(DataFileSection), key, JoinDataFileValue(folder, name));
}

void readConditions(const platform::SettingsStore &store, bool withVintar, DrawingSettings &s) {
  const std::string section(CalculationSection);
  s.SectionDesignType = SectionDesignTypeFromText(store.get(section, "SectionDesignType", ""));
  if (withVintar)
    s.VintarApplication = VintarApplicationFromText(store.get(section, "VintarApplication", ""));
}
} // namespace

std::int16_t SectionDesignTypeFromText(std::string_view text) {
  for (size_t i = 1; i < SectionDesignTypeTexts.size(); ++i)
    if (SectionDesignTypeTexts[i] == text) return static_cast<std::int16_t>(i);
  return 0;
}

std::string SectionDesignTypeText(std::int16_t code) {
  if (code < 1 || code > 5) return {};
  return std::string(SectionDesignTypeTexts[size_t(code)]);
}

std::string VintarApplicationFromText(std::string_view text) {
  if (text == "yes") return "  1";
  if (text == "no") return "  0";
  return "   ";
}

std::string VintarApplicationText(std::string_view value) {
  if (value == "  1") return "yes";
  if (value == "  0") return "no";
  return {};
}

void LoadDataFileSections(const platform::SettingsStore &store, Variant variant, DataKind kind,
                          std::string_view programFolder, DrawingSettings &s) {
  const int k = code(kind);
  if (variant == Variant::M) {
    readPair(store, "MDataFileName", programFolder, s.DataFolderM, s.DataNameM);
    readPair(store, "STR1FileName", programFolder, s.DataFolder3D, s.DataName3D);
    readPair(store, "STR2FileName", programFolder, s.DataFolderStr2, s.DataNameStr2);
    if (k >= 11) readConditions(store, false, s);
    return;
  }
  readPair(store, "3DDataFileName", programFolder, s.DataFolder3D, s.DataName3D);
  if (k == 6) readPair(store, "3DEDataFileName", programFolder, s.DataFolder3DE, s.DataName3DE);
  if (k == 14) {
    readPair(store, "MDataFileName", programFolder, s.DataFolderM, s.DataNameM);
    // The first stress file of a section-design run is the 3D data set.
    readPair(store, "STR1FileName", programFolder, s.DataFolder3D, s.DataName3D);
    readPair(store, "STR2FileName", programFolder, s.DataFolderStr2, s.DataNameStr2);
  }
  if (k >= 11) readConditions(store, true, s);
}

void SaveDataFileSections(platform::SettingsStore &store, Variant variant, DataKind kind,
                          DrawingSettings &s) {
  const int k = code(kind);
  writePair(store, "3DDataFileName", s.DataFolder3D, s.DataName3D);
  if (variant == Variant::M) {
    if (k == 14) writePair(store, "MDataFileName", s.DataFolderM, s.DataNameM);
    return;
  }
  if (k == 6) writePair(store, "3DEDataFileName", s.DataFolder3DE, s.DataName3DE);
  if (k != 14) return;
  // Stress files that the section-design type does not use are cleared.
  switch (s.SectionDesignType) {
  case 1:
    s.DataFolder3D.clear();
    s.DataName3D.clear();
    s.DataFolderStr2.clear();
    s.DataNameStr2.clear();
    break;
  case 2:
  case 3:
  case 5:
    s.DataFolderStr2.clear();
    s.DataNameStr2.clear();
    break;
  default:
    break;
  }
  writePair(store, "MDataFileName", s.DataFolderM, s.DataNameM);
  writePair(store, "STR1FileName", s.DataFolder3D, s.DataName3D);
  writePair(store, "STR2FileName", s.DataFolderStr2, s.DataNameStr2);
  const std::string section(CalculationSection);
  store.set(section, "SectionDesignType", SectionDesignTypeText(s.SectionDesignType));
  store.set(section, "VintarApplication", VintarApplicationText(s.VintarApplication));
}

} // namespace qora::data
