#pragma once
// Helpers shared by the DXF tests: the file's lines without their CR LF, and
// the read-back through Debian's ezdxf.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_util {

inline std::vector<std::string> ReadDxfLines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// True where every tool the checks use must be there: a build configured
// with QORA_REQUIRE_TOOLS, or QORA_REQUIRE_TOOLS=1 in the environment.
inline bool ToolsRequired() {
#ifdef QORA_REQUIRE_TOOLS
  return true;
#else
  const char *v = std::getenv("QORA_REQUIRE_TOOLS");
  return v && std::string_view(v) == "1";
#endif
}

// The Python interpreter that has ezdxf (Debian's python3-ezdxf lives in the
// system interpreter), or empty when none has it; then, where the tools are
// required, the calling test fails rather than leave the read-back out.
inline std::string PythonWithEzdxf() {
  for (const char *py : {"/usr/bin/python3", "python3"}) {
    std::string cmd = std::string(py) + " -c 'import ezdxf' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) return py;
  }
  if (ToolsRequired())
    ADD_FAILURE() << "python3-ezdxf is missing, and this run requires it (QORA_REQUIRE_TOOLS)";
  return {};
}

// The two ways ezdxf opens a file: its plain reader, and the recovering
// reader that CAD programs' import paths are built like (it guesses the
// encoding where the header does not settle it).
enum class EzdxfReader { Plain, Recovering };

// Runs a Python script body after ezdxf has read `path` into `doc`, and
// returns what it printed; `auditor` holds what the reader found wrong. The
// reader is left to find the text encoding from the file itself, as any
// reader outside a Japanese system has to.
inline std::string RunEzdxf(const std::string &python, const std::string &path,
                            const std::string &body, EzdxfReader reader = EzdxfReader::Plain) {
  std::string out = path + ".out";
  std::string scriptPath = path + ".py";
  {
    std::ofstream s(scriptPath);
    s << "import sys, collections, ezdxf\n"
      << (reader == EzdxfReader::Plain ? "doc = ezdxf.readfile(sys.argv[1])\n"
                                         "auditor = doc.audit()\n"
                                       : "from ezdxf import recover\n"
                                         "doc, auditor = recover.readfile(sys.argv[1])\n")
      << body;
  }
  std::string cmd = python + " " + scriptPath + " " + path + " > " + out + " 2>&1";
  std::system(cmd.c_str());
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::remove(out.c_str());
  std::remove(scriptPath.c_str());
  return text;
}

// Runs ezdxf on `path` and returns its summary: one line per entity kind and
// layer ("LINE Beam 3"), sorted, then "ok".
inline std::string EzdxfSummary(const std::string &python, const std::string &path) {
  return RunEzdxf(python, path,
                  "c = collections.Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())\n"
                  "for (t, l), n in sorted(c.items()): print(t, l, n)\n"
                  "print('ok')\n");
}

// Runs ezdxf on `path` and returns where it places every TEXT: one line per
// entity, "layer text justification x y z", the point in world coordinates
// (the reader's own choice of insertion or alignment point, turned out of
// the text's object coordinates), one decimal.
inline std::string EzdxfTextPlacements(const std::string &python, const std::string &path) {
  return RunEzdxf(python, path,
                  "for e in doc.modelspace().query('TEXT'):\n"
                  "    align, p, _ = e.get_placement()\n"
                  "    w = e.ocs().to_wcs(p)\n"
                  "    c = ' '.join('%.1f' % (round(v, 1) + 0.0) for v in w)\n"
                  "    print(e.dxf.layer, e.dxf.text, align.name, c)\n");
}

} // namespace testing_util
