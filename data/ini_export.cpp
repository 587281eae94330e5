#include "data/ini_export.h"

#include "data/data_session.h"
#include "data/settings_names.h"
#include "data/settings_write_failure.h"
#include "platform/cp932.h"
#include "platform/settings_store.h"

namespace qora::data {

std::string OnOneLine(const std::string &value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue; // CR LF: one blank
    out += c == '\r' || c == '\n' ? ' ' : c;
  }
  return out;
}

std::string BuildIniText(const platform::SettingsStore &store, Variant variant) {
  const std::string files(DataFileSection), conditions(CalculationSection);
  // Each value stays on its own line whatever it holds: a line break in it
  // (CR LF, CR or LF) becomes a blank, so no value can add a line of its own.
  auto line = [&](const std::string &section, const char *key) {
    return std::string(key) + " = " + OnOneLine(store.get(section, key, "")) + "\r\n";
  };
  std::string out = "[Data File]\r\n";
  out += line(files, "3DDataFileName");
  out += line(files, "3DEDataFileName");
  out += line(files, "3DFDataFileName");
  out += line(files, variant == Variant::M ? "MDataFileName" : "MDDataFileName");
  out += line(files, "STFFileName");
  out += line(files, "PLTFileName");
  out += line(files, "STR1FileName");
  out += line(files, "STR2FileName");
  out += "\r\n";
  out += "[Calcurate Condition]\r\n";
  out += line(conditions, "SectionDesignType");
  out += line(conditions, "VintarApplication");
  out += line(conditions, "3DWorkFirstDrive");
  out += line(conditions, "3DWorkLargeDrive");
  out += line(conditions, "3DERamDrive");
  out += line(conditions, "DrawingType");
  return out;
}

bool WriteIniFile(DataSession &session) {
  if (!session.store) return false;
  const std::string path = session.applicationFolder + "/" + IniFileName;
  std::string error, unconfirmed;
  const bool written = platform::writeFileAtomically(
      path, platform::utf8ToCp932(BuildIniText(*session.store, session.variant)), &error,
      &unconfirmed);
  return TellSettingsWrite(session, path, written, error, unconfirmed);
}

} // namespace qora::data
