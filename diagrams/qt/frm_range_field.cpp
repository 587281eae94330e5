#include "diagrams/qt/frm_range_field.h"

#include <QFocusEvent>

#include "engine/view_dialog_common.h"
#include "engine/view_dialog_range_field.h"
#include "platform/message_box.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::diagrams {

RangeField::RangeField(platform::MessageBoxes &messages, QWidget *parent)
    : QLineEdit(parent), messages_(messages) {
  setMaxLength(engine::RangeFieldMaxLength);
  platform::attachNumericKeyFilter(this, platform::NumericFilter::Digit, messages_);
}

void RangeField::setNext(QWidget *next) {
  for (QObject *child : children())
    if (auto *filter = dynamic_cast<platform::NumericKeyFilter *>(child))
      filter->setNextControl(next);
}

void RangeField::loadValue(std::int32_t value) {
  accepted_ = engine::RangeFieldLoadText(value);
  setText(QString::fromStdString(accepted_));
}

bool RangeField::validate() {
  const std::string displayed = text().toStdString();
  const engine::RangeFieldCheck check = engine::CheckRangeFieldText(displayed, accepted_);
  if (check.accepted) {
    accepted_ = check.text;
    if (displayed != check.text) setText(QString::fromStdString(check.text));
    return true;
  }
  checking_ = true;
  messages_.show(std::string(engine::DataSettingErrorMessage));
  setFocus();
  checking_ = false;
  return false;
}

std::int32_t RangeField::value() const {
  return engine::RangeFieldValue(text().toStdString());
}

void RangeField::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  // The message box of a refusal takes the focus itself; a window losing
  // the focus is no leaving of the field.
  if (checking_ || event->reason() == Qt::ActiveWindowFocusReason ||
      event->reason() == Qt::PopupFocusReason)
    return;
  validate();
}

} // namespace qora::diagrams
