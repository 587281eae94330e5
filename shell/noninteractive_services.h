#pragma once
// Message boxes and file dialogs for unattended runs (QORA_TEST_NONINTERACTIVE=1):
// a message prints its title and text to stderr and takes the default answer;
// a file dialog prints its title and takes the file it was preset to (the
// default button), or is cancelled when it has none. Nothing blocks.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace qora::shell {

class NonInteractiveMessageBoxes : public platform::MessageBoxes {
public:
  platform::Answer show(const std::string &text, const std::string &title,
                        platform::Buttons buttons, platform::Icon) override {
    std::fprintf(stderr, "[message] title=\"%s\" text=\"%s\"\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    switch (buttons) {
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoCancel:
      return platform::Answer::Yes;
    default:
      return platform::Answer::Ok;
    }
  }
};

class NonInteractiveFileDialogs : public platform::FileDialogs {
public:
  std::optional<std::string> getOpenFileName(const platform::FileDialogRequest &r) override {
    if (!r.initialPath.empty() && std::filesystem::is_regular_file(r.initialPath)) {
      std::fprintf(stderr, "[file dialog] open title=\"%s\" chose \"%s\"\n", r.title.c_str(),
                   r.initialPath.c_str());
      std::fflush(stderr);
      return r.initialPath;
    }
    return log("open", r);
  }
  std::optional<std::string> getSaveFileName(const platform::FileDialogRequest &r) override {
    return log("save", r);
  }

private:
  static std::optional<std::string> log(const char *what, const platform::FileDialogRequest &r) {
    std::fprintf(stderr, "[file dialog] %s title=\"%s\" initial=\"%s\" (cancelled)\n", what,
                 r.title.c_str(), r.initialPath.c_str());
    std::fflush(stderr);
    return std::nullopt;
  }
};

// True when the environment asks for an unattended run.
inline bool nonInteractiveRun() {
  const char *v = std::getenv("QORA_TEST_NONINTERACTIVE");
  return v && std::string(v) == "1";
}

} // namespace qora::shell
