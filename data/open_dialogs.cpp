#include "data/open_dialogs.h"

#include "data/file_names.h"
#include "platform/file_dialog.h"

namespace qora::data {

namespace {
bool showAndSplit(platform::FileDialogs &dialogs, const platform::FileDialogRequest &request,
                  std::string &name, std::string &folder) {
  auto chosen = dialogs.getOpenFileName(request);
  if (!chosen || chosen->empty()) return false;
  auto split = SplitChosenPath(*chosen);
  folder = std::move(split.folder);
  name = std::move(split.name);
  return true;
}

// "plt", ".plt" and "*.plt" all name the extension plt.
std::string bareExtension(const std::string &ext) {
  size_t b = ext.find_first_not_of("*.");
  return b == std::string::npos ? std::string() : ext.substr(b);
}

// The preset file as the file system holds it, its extension in any case.
std::string presetPath(const std::string &folder, const std::string &name,
                       const std::string &defaultExt) {
  return DataFilePath(TrimBlanks(folder), TrimBlanks(name), defaultExt);
}
} // namespace

bool ShowOpenDialogWithFile(platform::FileDialogs &dialogs, const std::string &filter,
                            const std::string &defaultExt, const std::string &title,
                            std::string &name, std::string &folder) {
  const std::string ext = bareExtension(defaultExt);
  platform::FileDialogRequest r{title, filter, ext, presetPath(folder, name, ext)};
  return showAndSplit(dialogs, r, name, folder);
}

bool ShowOpenDialog(platform::FileDialogs &dialogs, const std::string &filter,
                    const std::string &defaultExt, const std::string &title, std::string &name,
                    std::string &folder) {
  platform::FileDialogRequest r{title, filter, bareExtension(defaultExt), {}};
  return showAndSplit(dialogs, r, name, folder);
}

} // namespace qora::data
