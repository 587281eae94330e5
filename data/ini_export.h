#pragma once
// "QORAWIN.INI": a copy of the data-file and calculation-condition entries of
// the settings store, written into the application folder at exit for the
// package's other programs. Nothing in this program reads it back.
#include <string>

#include "platform/variant.h"

namespace qora::platform {
class SettingsStore;
}

namespace qora::data {

struct DataSession;

inline constexpr const char *IniFileName = "QORAWIN.INI";

// `value` with each line break in it (CR LF, CR or LF) made one blank.
std::string OnOneLine(const std::string &value);

// The 17 lines of the file (UTF-8, each ending in CR LF); every value is
// copied as the store holds it (but on one line), a missing key as the empty
// string.
std::string BuildIniText(const platform::SettingsStore &store, Variant variant);

// Writes the file in the session's application folder in code page 932,
// through a temporary file and a rename, so a failed write leaves the
// previous file whole. On failure shows the message (path, error,
// "ﾌｧｲﾙに書けません。") and returns false; the exit goes on regardless.
bool WriteIniFile(DataSession &session);

} // namespace qora::data
