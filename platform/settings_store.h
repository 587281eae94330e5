#pragma once
// Per-user settings store: application, section, key -> string value.
// Backed by one INI file per application under $XDG_CONFIG_HOME (default
// ~/.config). Writes go through a temporary file and a rename, so a crash or a
// full disk never leaves the store half written or empty.
//
// File form: "[section]" lines, then "key=value" lines. Values stand as
// they are (single backslashes included); only a value with a line break in
// it, or one that starts with a quote, is written in quotes with \\, \",
// \n and \r escaped.
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace qora::platform {

class SettingsStore {
public:
  // Opens (reads) the store of `application` in the default per-user place.
  explicit SettingsStore(std::string application);
  // Opens the store kept in an explicit file (tests, tools).
  static SettingsStore atPath(std::string filePath);

  // Value of a key, or `fallback` when the key is absent.
  std::string get(const std::string &section, const std::string &key,
                  const std::string &fallback = {}) const;
  std::optional<std::string> find(const std::string &section, const std::string &key) const;
  // Changes are kept in memory until flush().
  void set(const std::string &section, const std::string &key, const std::string &value);
  void remove(const std::string &section, const std::string &key);

  // Writes this store's changes into the file as it is now: entries that
  // other programs wrote since the store was read are kept, and the values
  // read afterwards are the merged ones. The file is left byte for byte as
  // it was when the changes alter nothing. Returns false with `error` filled
  // when the file could not be read or written; it is then left untouched
  // and the changes stay pending for the next flush(). A file written and in
  // place whose folder could not be flushed holds the changes: true, with
  // `unconfirmed` filled as `error` would be.
  bool flush(std::string *error = nullptr, std::string *unconfirmed = nullptr);

  const std::string &filePath() const { return path_; }
  // Where the store of `application` lives for this user.
  static std::string defaultFilePath(const std::string &application);
  // Re-reads the file, dropping unsaved changes.
  void reload();

private:
  SettingsStore() = default;
  std::string path_;
  std::map<std::string, std::map<std::string, std::string>> sections_;
  // Keys set (a value) or removed (none) since the last read or flush.
  std::map<std::pair<std::string, std::string>, std::optional<std::string>> pending_;
};

// Writes `contents` to `path` through a temporary file in the same folder,
// flushed to the disk before the rename that puts it in place (see
// durable_file.h). On failure the old file is untouched and `error` reads
// "<path>: <reason>". When only the folder flush after the rename failed the
// new file is in place: true, with `unconfirmed` filled in the same form.
bool writeFileAtomically(const std::string &path, const std::string &contents,
                         std::string *error = nullptr, std::string *unconfirmed = nullptr);

} // namespace qora::platform
