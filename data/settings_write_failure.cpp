#include "data/settings_write_failure.h"

namespace qora::data {

std::string WriteFailureMessage(const std::string &path, const std::string &error) {
  std::string reason = error;
  const std::string prefix = path + ": ";
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  return path + "\r\n" + reason + "\r\n" + "ﾌｧｲﾙに書けません。";
}

} // namespace qora::data
