#pragma once
// The package's help files are Windows help files: they are opened with the
// viewer the system has for them, and otherwise a message says why not.
#include <string>

namespace qora::platform {
class MessageBoxes;
}

namespace qora::shell {

inline constexpr const char *HelpFileMissingText = "ヘルプファイルを開けません。";
inline constexpr const char *NoHelpViewerText =
    "このシステムには Windows のヘルプファイルを表示するプログラムがありません。";

// The message for a help file that cannot be read: the file, the program's
// own text and then the system's text for `error` (an errno value).
std::string helpFileMissingMessage(const std::string &file, int error);

// Opens `file` with its viewer, or says why it cannot.
void showHelpFile(platform::MessageBoxes &messages, const std::string &file);

} // namespace qora::shell
