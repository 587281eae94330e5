#include "shell/help_file.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "platform/message_box.h"

namespace qora::shell {

std::string helpFileMissingMessage(const std::string &file, int error) {
  return file + "\r\n" + HelpFileMissingText + "\r\n" + std::strerror(error);
}

void showHelpFile(platform::MessageBoxes &messages, const std::string &file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    messages.show(helpFileMissingMessage(file, errno));
    return;
  }
  if (S_ISDIR(info.st_mode)) {
    messages.show(helpFileMissingMessage(file, EISDIR));
    return;
  }
  // The system's file associations report no cause of their own.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file))))
    messages.show(file + "\r\n" + NoHelpViewerText);
}

} // namespace qora::shell
