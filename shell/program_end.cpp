#include "shell/program_end.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace qora::shell {

ProgramEnd::ProgramEnd(std::function<void()> end) : end_(std::move(end)) {}

ProgramEnd::~ProgramEnd() {
  if (watching_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(this);
}

ProgramEnd::Scope::Scope(ProgramEnd &end) : end_(end) {
  ++end_.commands_;
}

ProgramEnd::Scope::~Scope() {
  if (--end_.commands_ == 0 && end_.requested_) end_.finish();
}

void ProgramEnd::request() {
  if (requested_) return;
  requested_ = true;
  if (commands_ == 0) {
    finish();
    return;
  }
  // A command waits under this request: every modal step it is in returns
  // now, and every one it still opens is closed as soon as it shows.
  if (QCoreApplication *app = QCoreApplication::instance()) {
    app->installEventFilter(this);
    watching_ = true;
  }
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && isModalStep(w)) closeModalStep(w);
}

void ProgramEnd::finish() {
  if (finished_) return;
  finished_ = true;
  if (watching_) {
    if (QCoreApplication *app = QCoreApplication::instance()) app->removeEventFilter(this);
    watching_ = false;
  }
  if (end_) end_();
}

bool ProgramEnd::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto *w = static_cast<QWidget *>(watched);
    // A dialog's own event loop starts after it shows: it is closed from
    // within that loop.
    if (isModalStep(w)) {
      QPointer<QWidget> step(w);
      QMetaObject::invokeMethod(
          w,
          [step] {
            if (step && step->isVisible()) closeModalStep(step);
          },
          Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

bool ProgramEnd::isModalStep(const QWidget *w) {
  return w->isWindow() && (w->isModal() || w->windowType() == Qt::Popup);
}

void ProgramEnd::closeModalStep(QWidget *w) {
  // Rejected as by the Escape key: a message box gives its escape answer, a
  // dialog its cancel.
  if (auto *d = qobject_cast<QDialog *>(w))
    d->reject();
  else
    w->close();
}

} // namespace qora::shell
