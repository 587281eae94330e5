#pragma once
// A session on a small generated frame with its data folder in a scratch
// folder, windows on recording pictures, and helpers to write raw
// registration files.
#include <memory>
#include <string>
#include <vector>

#include "engine/recording_surface.h"
#include "engine/session.h"
#include "platform/message_box.h"
#include "registration/entry_codec.h"
#include "registration/entry_files.h"

namespace qora::registration::test {

// `prefix` followed by the decimal digits of `k` ("r3"). Appended: GCC 12
// warns of an overlapping copy (a false -Wrestrict) for `"r" + to_string(k)`.
inline std::string Numbered(const char *prefix, long long k) {
  std::string text = prefix;
  text += std::to_string(k);
  return text;
}

class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

struct RegistrationFixture {
  // Unpacks a generated static-analysis result and loads its model; the
  // session then takes `kind` (the registration rules read only the kind).
  explicit RegistrationFixture(data::DataKind kind = data::DataKind::Result3D);
  // Opens a window in `slot` with the view of a new window and makes it the
  // current and the dialog window.
  void openWindow(int slot);
  void select(int slot);
  EntryPaths paths() const { return RegistrationPaths(s); }
  std::vector<std::string> messageTexts() const;

  ScratchFolder folder;
  platform::ScriptedMessageBoxes boxes;
  engine::Session s;
  engine::RecordingSurface picture{400, 400, 15};
};

Bytes readBytes(const std::string &path);
void writeBytes(const std::string &path, const Bytes &bytes);
bool exists(const std::string &path);

// Little-endian pokes for hand-made records.
void put16(Bytes &b, std::size_t at, std::int16_t v);
void put32(Bytes &b, std::size_t at, std::int32_t v);
void putF(Bytes &b, std::size_t at, float v);
std::int16_t get16(const Bytes &b, std::size_t at);
std::int32_t get32(const Bytes &b, std::size_t at);
float getF(const Bytes &b, std::size_t at);

} // namespace qora::registration::test
