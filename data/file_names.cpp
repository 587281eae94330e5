#include "data/file_names.h"

#include <filesystem>

namespace qora::data {

namespace {
bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

size_t lastSeparator(std::string_view s) {
  return s.find_last_of("\\/");
}

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// Windows-style folders are turned into the local form for the file system.
std::string localFolder(std::string_view folder) {
  std::string out(folder);
  for (char &c : out)
    if (c == '\\') c = '/';
  return out;
}
} // namespace

std::string TrimBlanks(std::string_view text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}

FolderAndName SplitFolderAndName(std::string_view value, std::string_view programFolder) {
  if (value.empty()) return {std::string(programFolder), {}};
  size_t p = lastSeparator(value);
  if (p == std::string_view::npos) return {{}, std::string(value)};
  return {std::string(value.substr(0, p)), std::string(value.substr(p + 1))};
}

std::string JoinDataFileValue(std::string_view folder, std::string_view name) {
  return TrimBlanks(folder) + "\\" + TrimBlanks(name);
}

FolderAndName SplitChosenPath(std::string_view path) {
  size_t p = lastSeparator(path);
  std::string_view folder = p == std::string_view::npos ? std::string_view{} : path.substr(0, p);
  std::string_view file = p == std::string_view::npos ? path : path.substr(p + 1);
  size_t dot = file.rfind('.');
  // A leading dot marks a hidden file, not an extension.
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return {TrimBlanks(folder), TrimBlanks(file)};
}

std::string StripTrailingBackslash(std::string_view path) {
  if (!path.empty() && isSeparator(path.back())) path.remove_suffix(1);
  return std::string(path);
}

std::string DataFilePath(std::string_view folder, std::string_view name,
                         std::string_view extension) {
  namespace fs = std::filesystem;
  std::string dir = localFolder(folder);
  std::string wanted = std::string(name) + "." + std::string(extension);
  std::string asGiven = dir + "/" + wanted;
  std::error_code ec;
  if (fs::exists(asGiven, ec)) return asGiven;
  fs::directory_iterator it(dir.empty() ? std::string("/") : dir, ec);
  if (ec) return asGiven;
  std::string prefix = std::string(name) + ".";
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string file = it->path().filename().string();
    if (file.size() == wanted.size() && file.compare(0, prefix.size(), prefix) == 0 &&
        equalsIgnoringCase(std::string_view(file).substr(prefix.size()), extension))
      return dir + "/" + file;
  }
  return asGiven;
}

} // namespace qora::data
