#include "platform/qt/numeric_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace qora::platform {

KeyFilterGlobals &sharedKeyFilterGlobals() {
  static KeyFilterGlobals globals;
  return globals;
}

NumericKeyFilter::NumericKeyFilter(QLineEdit *box, NumericFilter filter, MessageBoxes &messages,
                                   QWidget *nextControl, KeyFilterGlobals &globals)
    : QObject(box), box_(box), filter_(filter), messages_(messages), next_(nextControl),
      globals_(globals) {
  box->installEventFilter(this);
  // User edits only: a text the program sets is never taken back.
  connect(box, &QLineEdit::textEdited, this, [this] { onEdited(); });
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event) {
  if (watched != box_ || event->type() != QEvent::KeyPress) return false;
  auto *key = static_cast<QKeyEvent *>(event);
  char32_t code = 0;
  const bool command =
      key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    code = 13;
  } else if (key->key() == Qt::Key_Backspace) {
    code = 8;
  } else if (!command && !key->text().isEmpty()) {
    const QList<uint> ucs = key->text().toUcs4();
    if (!ucs.isEmpty() && ucs.front() >= 32 && ucs.front() != 127) code = ucs.front();
  }
  if (code == 0) {
    // Shortcuts, paste, cursor keys: not typed characters, so whatever they
    // change is left alone.
    globals_.KeyFilterState = KeyLeftAlone;
    return false;
  }
  const std::string text = box_->text().toStdString();
  if (FilterNumericKey(filter_, globals_, messages_, 0, text, code)) {
    if (next_) {
      next_->setFocus(Qt::TabFocusReason);
      return true; // the key has done its work: no default button fires
    }
    return false;
  }
  return code == 0; // a cancelled key never reaches the box
}

void NumericKeyFilter::onEdited() {
  std::string text = box_->text().toStdString();
  const std::string before = text;
  RestoreRejectedText(globals_, text);
  if (text != before) {
    // Put the caret where it was, as far as the restored text reaches.
    const int caret = box_->cursorPosition();
    box_->setText(QString::fromStdString(text));
    box_->setCursorPosition(std::min<int>(caret, box_->text().size()));
  }
}

NumericKeyFilter *attachNumericKeyFilter(QLineEdit *box, NumericFilter filter,
                                         MessageBoxes &messages, QWidget *nextControl,
                                         KeyFilterGlobals &globals) {
  return new NumericKeyFilter(box, filter, messages, nextControl, globals);
}

} // namespace qora::platform
