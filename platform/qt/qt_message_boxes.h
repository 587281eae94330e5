#pragma once
// Message boxes shown with QMessageBox, buttons in Japanese.
#include <string>

#include "platform/message_box.h"

class QWidget;

namespace qora::platform {

class QtMessageBoxes : public MessageBoxes {
public:
  // `defaultTitle` is shown when a message has no title of its own.
  explicit QtMessageBoxes(std::string defaultTitle, QWidget *parent = nullptr)
      : defaultTitle_(std::move(defaultTitle)), parent_(parent) {}
  Answer show(const std::string &text, const std::string &title = {}, Buttons buttons = Buttons::Ok,
              Icon icon = Icon::None) override;
  void setParent(QWidget *parent) { parent_ = parent; }
  void setDefaultTitle(std::string title) { defaultTitle_ = std::move(title); }

private:
  std::string defaultTitle_;
  QWidget *parent_;
};

// Button captions: OK, はい, いいえ, キャンセル.
inline constexpr const char *OkButtonText = "OK";
inline constexpr const char *YesButtonText = "はい";
inline constexpr const char *NoButtonText = "いいえ";
inline constexpr const char *CancelButtonText = "キャンセル";

} // namespace qora::platform
