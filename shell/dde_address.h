#pragma once
// Where the main window listens for the execute texts of the package's other
// programs: a per-user local socket "frmDraw" in the folder "QoraWinVer5.0"
// under $XDG_RUNTIME_DIR (the temp folder when that is unset). Header-only so
// that the small client tool needs nothing else.
#include <cstdlib>
#include <string>

namespace qora::shell {

inline constexpr const char *DdeTopic = "frmDraw";
inline constexpr const char *DdeFolderName = "QoraWinVer5.0";

inline std::string ddeFolder() {
  std::string base;
  if (const char *r = std::getenv("XDG_RUNTIME_DIR"); r && *r)
    base = r;
  else if (const char *t = std::getenv("TMPDIR"); t && *t)
    base = t;
  else
    base = "/tmp";
  while (base.size() > 1 && base.back() == '/')
    base.pop_back();
  return base + "/" + DdeFolderName;
}

inline std::string ddeSocketPath() {
  return ddeFolder() + "/" + DdeTopic;
}

} // namespace qora::shell
