#include "data/work_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "data/data_session.h"
#include "data/file_ops.h"

namespace qora::data {
namespace {

std::string upper(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Names in the work folder keyed by their upper-case spelling, so a name is
// found whatever letter case it was written in.
std::map<std::string, std::vector<std::string>> folderNames(const std::string &folder) {
  std::map<std::string, std::vector<std::string>> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string n = it->path().filename().string();
    names[upper(n)].push_back(n);
  }
  return names;
}

} // namespace

std::string caseWorkFileName(std::string_view prefix, int k) {
  std::string n(prefix);
  n += std::to_string(k);
  n += ".WOK";
  return n;
}

std::string workFilePath(const DataSession &s, std::string_view name) {
  std::string p = s.workFolder;
  while (!p.empty() && p.back() == ' ')
    p.pop_back();
  p += '/';
  p += name;
  return p;
}

std::vector<std::string> UnpackedWorkFiles(const DataSession &s) {
  std::vector<std::string> list = {"control.wok", "danmen.wok", "setten.wok", "beam.wok",
                                   "truss.wok",   "wall.wok",   "theta.wok"};
  const ModelTables &m = s.model;
  int cases = s.workFilesOnDisk.caseFiles;
  if (m.AnalysisKind == AnalysisKind::Static) cases = std::max<int>(cases, m.ResultCaseCount);
  int modes = s.workFilesOnDisk.modeFiles;
  if (m.AnalysisKind == AnalysisKind::Eigen) modes = std::max<int>(modes, m.EigenModeCount);
  for (int i = 1; i <= cases; ++i)
    for (const char *prefix : {"disp", "bstr", "tstr", "wstr", "strs", "str2"})
      list.push_back(std::string(prefix) + std::to_string(i) + ".wok");
  for (int i = 1; i <= modes; ++i)
    list.push_back("eigen" + std::to_string(i) + ".wok");

  auto names = folderNames(s.workFolder);
  std::vector<std::string> found;
  for (const std::string &name : list) {
    auto it = names.find(upper(name));
    if (it == names.end()) continue; // absent: passed over silently
    found.insert(found.end(), it->second.begin(), it->second.end());
  }
  return found;
}

bool DeleteWorkFiles(DataSession &s) {
  bool ok = true;
  for (const std::string &actual : UnpackedWorkFiles(s))
    if (!DeleteFileChecked(s, workFilePath(s, actual))) ok = false;
  s.workFilesOnDisk = {};
  return ok;
}

} // namespace qora::data
