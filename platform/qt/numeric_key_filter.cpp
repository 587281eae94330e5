#include "platform/qt/numeric_key_filter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include "platform/message_box.h"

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
  if (watched != box_) return false;
  switch (event->type()) {
  case QEvent::KeyPress:
    return keyPressed(static_cast<QKeyEvent *>(event));
  case QEvent::ContextMenu:
    return contextMenu(static_cast<QContextMenuEvent *>(event));
  case QEvent::MouseButtonRelease:
    return mouseReleased(static_cast<QMouseEvent *>(event));
  case QEvent::Drop:
    return dropped(static_cast<QDropEvent *>(event));
  default:
    return false;
  }
}

bool NumericKeyFilter::keyPressed(QKeyEvent *key) {
  if (key->matches(QKeySequence::Paste)) {
    if (!box_->isReadOnly()) paste(QGuiApplication::clipboard()->text());
    return true;
  }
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
    // Shortcuts and cursor keys: not typed characters, so whatever they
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

bool NumericKeyFilter::contextMenu(QContextMenuEvent *event) {
  // The box's own menu, with its paste command led through the filter.
  QMenu *menu = box_->createStandardContextMenu();
  for (QAction *action : menu->actions()) {
    // The toolkit has tied the command either way, by name or by address.
    const bool pastes = QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste())) ||
                        QObject::disconnect(action, &QAction::triggered, box_, &QLineEdit::paste);
    if (pastes)
      connect(action, &QAction::triggered, this,
              [this] { paste(QGuiApplication::clipboard()->text()); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  return true;
}

bool NumericKeyFilter::mouseReleased(QMouseEvent *event) {
  // The middle button pastes the selection where the system keeps one.
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() || box_->isReadOnly())
    return false;
  box_->deselect();
  paste(clipboard->text(QClipboard::Selection));
  return true;
}

bool NumericKeyFilter::dropped(QDropEvent *event) {
  // A drop from elsewhere is judged as a paste; a text moved inside the box
  // brings nothing new.
  if (box_->isReadOnly() || event->source() == box_ || !event->mimeData()->hasText()) return false;
  const std::string_view refusal = refusalOf(box_->text(), event->mimeData()->text());
  if (refusal.empty()) {
    globals_.KeyFilterState = KeyLeftAlone; // the box inserts the text as it is
    return false;
  }
  event->ignore(); // a refused text stays where it came from
  messages_.show(std::string(refusal));
  return true;
}

std::string_view NumericKeyFilter::refusalOf(const QString &kept, const QString &pasted) const {
  const std::string_view refusal =
      PastedTextRejection(filter_, kept.toStdString(), pasted.toStdU32String());
  if (!refusal.empty()) return refusal;
  // The box would cut a longer text short without a word: refuse it whole.
  if (kept.size() + pasted.size() > box_->maxLength()) return PasteTooLongMessage;
  return {};
}

void NumericKeyFilter::paste(const QString &pasted) {
  if (pasted.isEmpty()) return;
  QString kept = box_->text();
  if (box_->hasSelectedText()) kept.remove(box_->selectionStart(), box_->selectedText().size());
  const std::string_view refusal = refusalOf(kept, pasted);
  if (!refusal.empty()) {
    messages_.show(std::string(refusal));
    return;
  }
  globals_.KeyFilterState = KeyLeftAlone; // the text is taken as it is
  box_->insert(pasted);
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
