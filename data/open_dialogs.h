#pragma once
// Asking the user for a drawing file through the platform's Open dialog and
// splitting the answer into the folder and base name of a data-set pair.
#include <string>

namespace qora::platform {
class FileDialogs;
}

namespace qora::data {

// Shows the Open dialog preset to the file `folder`/`name` (each trimmed of
// blanks; the file must exist to be chosen). On a choice, `folder` receives
// the chosen file's folder and `name` its base name (up to the last dot),
// both trimmed, and the result is true. A cancel returns false and leaves
// both unchanged.
bool ShowOpenDialogWithFile(platform::FileDialogs &dialogs, const std::string &filter,
                            const std::string &defaultExt, const std::string &title,
                            std::string &name, std::string &folder);

// The same without a preset file: the dialog starts where it was last.
bool ShowOpenDialog(platform::FileDialogs &dialogs, const std::string &filter,
                    const std::string &defaultExt, const std::string &title, std::string &name,
                    std::string &folder);

} // namespace qora::data
