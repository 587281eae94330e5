#pragma once
// A from/to number field of the range dialogs: digits only as typed keys,
// at most five characters, and a check of the number when the focus leaves
// it ("データの設定に誤りがあります。" and the focus back when refused).
#include <QLineEdit>
#include <cstdint>
#include <string>

namespace qora::platform {
class MessageBoxes;
}

namespace qora::diagrams {

class RangeField : public QLineEdit {
public:
  RangeField(platform::MessageBoxes &messages, QWidget *parent);
  // The control Enter moves to.
  void setNext(QWidget *next);
  // A stored number (0 leaves the field empty) as displayed and accepted text.
  void loadValue(std::int32_t value);
  // The check of a field being left; false after the message (the focus is
  // put back).
  bool validate();
  // The number the field gives on OK.
  std::int32_t value() const;
  const std::string &acceptedText() const { return accepted_; }

protected:
  void focusOutEvent(QFocusEvent *event) override;

private:
  platform::MessageBoxes &messages_;
  std::string accepted_;
  bool checking_ = false;
};

} // namespace qora::diagrams
