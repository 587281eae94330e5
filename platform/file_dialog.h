#pragma once
// Open and save file dialogs behind a small interface (scripted in tests).
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qora::platform {

struct FileDialogRequest {
  std::string title;
  std::string filter;      // "Label (*.PLT)|*.PLT|..." as the caller builds it
  std::string defaultExt;  // without the dot
  std::string initialPath; // preset file or folder, may be empty
};

class FileDialogs {
public:
  virtual ~FileDialogs() = default;
  // The chosen path, or nullopt when the user cancelled.
  virtual std::optional<std::string> getOpenFileName(const FileDialogRequest &r) = 0;
  virtual std::optional<std::string> getSaveFileName(const FileDialogRequest &r) = 0;
};

class ScriptedFileDialogs : public FileDialogs {
public:
  std::optional<std::string> getOpenFileName(const FileDialogRequest &r) override {
    return next(r);
  }
  std::optional<std::string> getSaveFileName(const FileDialogRequest &r) override {
    return next(r);
  }
  std::deque<std::optional<std::string>> answers; // nullopt = cancel
  std::vector<FileDialogRequest> requests;

private:
  std::optional<std::string> next(const FileDialogRequest &r) {
    requests.push_back(r);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

} // namespace qora::platform
