#include "platform/app_folder.h"

#include <cstdlib>
#include <filesystem>

namespace qora::platform {

std::string applicationFolder() {
  if (const char *o = std::getenv("QORA_APP_FOLDER"); o && *o) return o;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path().string();
  return exe.parent_path().string();
}

} // namespace qora::platform
