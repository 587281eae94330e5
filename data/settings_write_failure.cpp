#include "data/settings_write_failure.h"

#include "data/file_ops.h"

namespace qora::data {

namespace {

// `error` without the "<path>: " that writeFileAtomically puts before it.
std::string reasonOf(const std::string &path, const std::string &error) {
  std::string reason = error;
  const std::string prefix = path + ": ";
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  return reason;
}

} // namespace

std::string WriteFailureMessage(const std::string &path, const std::string &error) {
  return fileErrorMessage(path, reasonOf(path, error), TextCannotWrite);
}

std::string WrittenUnconfirmedMessage(const std::string &path, const std::string &unconfirmed) {
  return fileErrorMessage(path, reasonOf(path, unconfirmed), TextWrittenUnconfirmed);
}

} // namespace qora::data
