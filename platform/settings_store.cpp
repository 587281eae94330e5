#include "platform/settings_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/durable_file.h"

namespace qora::platform {
namespace fs = std::filesystem;

namespace {
// Values are written as they are, so paths with single backslashes
// ("C:\DATA\FRAME1") read the same by hand, by other programs and by this
// store. Only a value that would not survive one line (a line break inside)
// or that itself starts with a quote is written quoted, with \\, \", \n and
// \r escaped inside the quotes.
bool needsQuoting(const std::string &v) {
  return v.find_first_of("\r\n") != std::string::npos || (!v.empty() && v.front() == '"');
}
std::string quoteValue(const std::string &v) {
  std::string out = "\"";
  for (char c : v) {
    if (c == '\\' || c == '"')
      out += {'\\', c};
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out + '"';
}
std::string writtenValue(const std::string &v) {
  return needsQuoting(v) ? quoteValue(v) : v;
}
// A value in quotes is undone as quoteValue wrote it; any other value is
// taken as it stands.
std::string readValue(const std::string &v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    if (v[i] == '\\' && i + 2 < v.size()) {
      const char next = v[++i];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      out += v[i];
    }
  }
  return out;
}
std::string trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
} // namespace

std::string SettingsStore::defaultFilePath(const std::string &application) {
  // Made ".", not assigned it: GCC 12 warns of an overlapping copy (a false
  // -Wrestrict) for `base = "."`.
  std::string base = ".";
  if (const char *x = std::getenv("XDG_CONFIG_HOME"); x && *x)
    base = x;
  else if (const char *h = std::getenv("HOME"); h && *h)
    base = std::string(h) + "/.config";
  return base + "/" + application + ".ini";
}

SettingsStore::SettingsStore(std::string application) : path_(defaultFilePath(application)) {
  reload();
}

SettingsStore SettingsStore::atPath(std::string filePath) {
  SettingsStore s;
  s.path_ = std::move(filePath);
  s.reload();
  return s;
}

namespace {
enum class FileRead { Missing, Read, Failed };

// Reads the whole file. A file that is not there (or whose folder is not)
// is Missing; one that is there but cannot be read is Failed, with `error`.
FileRead readWholeFile(const std::string &path, std::string &bytes, std::string *error) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
    if (error) *error = path + ": " + std::strerror(errno);
    return FileRead::Failed;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = path + ": " + std::strerror(errno);
      ::close(fd);
      return FileRead::Failed;
    }
    bytes.append(buf, size_t(n));
  }
  ::close(fd);
  return FileRead::Read;
}

using Sections = std::map<std::string, std::map<std::string, std::string>>;

Sections parseEntries(const std::string &bytes) {
  Sections sections;
  std::istringstream in(bytes);
  std::string line, section;
  bool first = true;
  while (std::getline(in, line)) {
    // A byte-order mark, as some editors write one, would hide the first
    // section header.
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[') {
      size_t close = t.find(']');
      if (close == std::string::npos) continue; // garbled header: skip the line
      section = t.substr(1, close - 1);
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos || section.empty()) continue;
    std::string key = trim(line.substr(0, eq));
    std::string value = line.substr(eq + 1);
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (!key.empty()) sections[section][key] = readValue(value);
  }
  return sections;
}

std::string formatEntries(const Sections &sections) {
  std::ostringstream out;
  for (const auto &[section, keys] : sections) {
    out << '[' << section << "]\n";
    for (const auto &[k, v] : keys)
      out << k << '=' << writtenValue(v) << '\n';
    out << '\n';
  }
  return out.str();
}
} // namespace

void SettingsStore::reload() {
  sections_.clear();
  pending_.clear();
  std::string bytes;
  // A missing or unreadable store reads as empty.
  if (readWholeFile(path_, bytes, nullptr) == FileRead::Read) sections_ = parseEntries(bytes);
}

std::optional<std::string> SettingsStore::find(const std::string &section,
                                               const std::string &key) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

std::string SettingsStore::get(const std::string &section, const std::string &key,
                               const std::string &fallback) const {
  auto v = find(section, key);
  return v ? *v : fallback;
}

void SettingsStore::set(const std::string &section, const std::string &key,
                        const std::string &value) {
  sections_[section][key] = value;
  pending_[{section, key}] = value;
}

void SettingsStore::remove(const std::string &section, const std::string &key) {
  auto s = sections_.find(section);
  if (s != sections_.end()) s->second.erase(key);
  pending_[{section, key}] = std::nullopt;
}

bool SettingsStore::flush(std::string *error, std::string *unconfirmed) {
  // The package's other programs may have written their entries since this
  // store was read: start from the file as it is now and lay only this
  // program's own changes over it, so none of theirs is taken back.
  std::string bytes;
  const FileRead read = readWholeFile(path_, bytes, error);
  if (read == FileRead::Failed) return false; // never replace a file that could not be read
  const Sections onDisk = read == FileRead::Read ? parseEntries(bytes) : Sections{};
  Sections merged = onDisk;
  for (const auto &[where, value] : pending_) {
    const auto &[section, key] = where;
    if (value) {
      merged[section][key] = *value;
    } else if (auto s = merged.find(section); s != merged.end()) {
      s->second.erase(key);
      if (s->second.empty()) merged.erase(s);
    }
  }
  sections_ = merged;
  if (merged == onDisk) { // nothing to write: the file stays byte for byte
    pending_.clear();
    return true;
  }
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  if (!writeFileAtomically(path_, formatEntries(merged), error, unconfirmed)) return false;
  pending_.clear();
  return true;
}

bool writeFileAtomically(const std::string &path, const std::string &contents, std::string *error,
                         std::string *unconfirmed) {
  std::string reason;
  bool inPlace = false;
  if (replaceFile(path, contents, reason, &inPlace)) return true;
  std::string *told = inPlace ? unconfirmed : error;
  if (told) *told = path + ": " + reason;
  return inPlace;
}

} // namespace qora::platform
