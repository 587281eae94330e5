#pragma once
// Where the main window listens for the execute texts of the package's other
// programs: a per-user local socket "frmDraw" in the folder "QoraWinVer5.0"
// under $XDG_RUNTIME_DIR (the temp folder when that is unset), or in a short
// folder under /tmp when that path is too long for a local socket. Header-only so
// that the small client tool needs nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace qora::shell {

inline constexpr const char *DdeTopic = "frmDraw";
inline constexpr const char *DdeFolderName = "QoraWinVer5.0";

// The socket folder under a runtime folder.
inline std::string ddeFolderUnder(std::string base) {
  while (base.size() > 1 && base.back() == '/')
    base.pop_back();
  return base + "/" + DdeFolderName;
}

inline std::string ddeFolder() {
  std::string base;
  if (const char *r = std::getenv("XDG_RUNTIME_DIR"); r && *r)
    base = r;
  else if (const char *t = std::getenv("TMPDIR"); t && *t)
    base = t;
  else
    base = "/tmp";
  return ddeFolderUnder(base);
}

// A local socket's path holds at most 107 bytes (sun_path is 108 with its
// terminating zero).
inline constexpr std::size_t MaxLocalSocketPath = 107;

// The short folder that stands in for a runtime folder too deep for a local
// socket: under /tmp, named by the user and by a hash of the usual folder, so
// that every runtime folder keeps a socket of its own.
inline std::string shortDdeFolder(const std::string &usualFolder) {
  std::uint64_t h = 14695981039346656037ull; // FNV-1a
  for (unsigned char c : usualFolder) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "/tmp/qora-%u-%016llx", unsigned(::getuid()),
                static_cast<unsigned long long>(h));
  return name;
}

// The socket of a socket folder: in it, or in its short stand-in.
inline std::string ddeSocketPathIn(const std::string &folder) {
  const std::string usual = folder + "/" + DdeTopic;
  if (usual.size() <= MaxLocalSocketPath) return usual;
  return shortDdeFolder(folder) + "/" + DdeTopic;
}

inline std::string ddeSocketPath() {
  return ddeSocketPathIn(ddeFolder());
}

} // namespace qora::shell
