#include "data/settings_write_failure.h"

#include "data/data_session.h"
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

bool TellSettingsWrite(DataSession &session, const std::string &path, bool written,
                       const std::string &error, const std::string &unconfirmed) {
  if (!session.messages) return written;
  if (!written)
    session.messages->show(fileErrorMessage(path, reasonOf(path, error), TextCannotWrite));
  else if (!unconfirmed.empty())
    session.messages->show(
        fileErrorMessage(path, reasonOf(path, unconfirmed), TextWrittenUnconfirmed));
  return written;
}

} // namespace qora::data
