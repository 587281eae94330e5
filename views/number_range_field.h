#pragma once
// A from/to number field of the range dialogs: digits only as typed keys,
// at most five characters, checked when the focus leaves it. It keeps the
// text it accepted last; a refused text shows "データの設定に誤りがあります。"
// and takes the focus back.
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <vector>

namespace qora::platform {
class MessageBoxes;
class NumericKeyFilter;
} // namespace qora::platform

namespace qora::views {

class NumberRangeField : public QLineEdit {
public:
  NumberRangeField(platform::MessageBoxes &messages, QWidget *parent = nullptr);

  // Enter moves the focus to `next`.
  void setNextControl(QWidget *next);
  // A stored number: both texts, empty for 0.
  void loadValue(std::int32_t value);
  // The number the field gives on OK.
  std::int32_t value() const;
  const QString &acceptedText() const { return accepted_; }

  // The check of leaving the field; false (after the message, with the
  // focus taken back) when the text is refused.
  bool validate();

  // Checks every field in turn and stops at the first refused one.
  static bool validateAll(const std::vector<NumberRangeField *> &fields);

protected:
  void focusOutEvent(QFocusEvent *event) override;

private:
  platform::MessageBoxes &messages_;
  platform::NumericKeyFilter *filter_ = nullptr;
  QString accepted_;
  bool validating_ = false;
  // The text refused last: a button pressed right after leaving the field
  // does not show the message a second time.
  bool refused_ = false;
  QString refusedText_;
};

// Twips of the dialogs' designs at 96 dots per inch.
inline int twipsToPixels(int twips) {
  return twips * 96 / 1440;
}

} // namespace qora::views
