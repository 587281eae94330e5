#include "views/number_range_field.h"

#include <QFocusEvent>
#include <QTimer>

#include "engine/view_dialog_common.h"
#include "engine/view_dialog_range_field.h"
#include "platform/message_box.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::views {

NumberRangeField::NumberRangeField(platform::MessageBoxes &messages, QWidget *parent)
    : QLineEdit(parent), messages_(messages) {
  setMaxLength(engine::RangeFieldMaxLength);
  filter_ = platform::attachNumericKeyFilter(this, platform::NumericFilter::Digit, messages_);
  setFixedHeight(twipsToPixels(350));
}

void NumberRangeField::setNextControl(QWidget *next) {
  if (filter_) filter_->setNextControl(next);
}

void NumberRangeField::loadValue(std::int32_t value) {
  accepted_ = QString::fromStdString(engine::RangeFieldLoadText(value));
  setText(accepted_);
}

std::int32_t NumberRangeField::value() const {
  return engine::RangeFieldValue(text().toStdString());
}

bool NumberRangeField::validate() {
  const engine::RangeFieldCheck c =
      engine::CheckRangeFieldText(text().toStdString(), accepted_.toStdString());
  if (c.accepted) {
    refused_ = false;
    accepted_ = QString::fromStdString(c.text);
    if (text() != accepted_) setText(accepted_);
    return true;
  }
  validating_ = true;
  messages_.show(std::string(engine::DataSettingErrorMessage));
  validating_ = false;
  refused_ = true;
  refusedText_ = text();
  // Back into the field once the focus change that led here has ended.
  QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
  return false;
}

bool NumberRangeField::validateAll(const std::vector<NumberRangeField *> &fields) {
  for (NumberRangeField *f : fields) {
    if (!f) continue;
    if (f->refused_ && f->text() == f->refusedText_ && f->text() != f->accepted_) {
      f->setFocus(Qt::OtherFocusReason);
      return false;
    }
    if (!f->validate()) return false;
  }
  return true;
}

void NumberRangeField::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  // The message box itself takes the focus: no second check for that.
  if (validating_ || event->reason() == Qt::PopupFocusReason) return;
  if (!isEnabled()) return;
  validate();
}

} // namespace qora::views
