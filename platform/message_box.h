#pragma once
// Modal message boxes behind a small interface, so tests can script the
// answers and read the exact texts and titles that were shown.
#include <deque>
#include <string>
#include <vector>

namespace qora::platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No };

class MessageBoxes {
public:
  virtual ~MessageBoxes() = default;
  // Shows `text` (UTF-8) with `title` (empty: the program's default title)
  // and waits for the answer.
  virtual Answer show(const std::string &text, const std::string &title = {},
                      Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;
};

// Records every message and answers from a script (Ok, or Yes when the
// buttons have no Ok, once the script is used up).
class ScriptedMessageBoxes : public MessageBoxes {
public:
  struct Shown {
    std::string text, title;
    Buttons buttons;
    Icon icon;
  };
  Answer show(const std::string &text, const std::string &title, Buttons buttons,
              Icon icon) override {
    shown.push_back({text, title, buttons, icon});
    if (!answers.empty()) {
      Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                        : Answer::Ok;
  }
  std::deque<Answer> answers;
  std::vector<Shown> shown;
};

} // namespace qora::platform
