#include "platform/qt/enter_press.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace qora::platform {

namespace {

class EnterPress : public QObject {
public:
  explicit EnterPress(QPushButton *button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || mods != Qt::NoModifier)
      return false;
    if (button_->isEnabled()) button_->click();
    return true;
  }

private:
  QPushButton *button_;
};

} // namespace

void pressOnEnter(QPushButton *button) {
  new EnterPress(button);
}

} // namespace qora::platform
