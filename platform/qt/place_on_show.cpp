#include "platform/qt/place_on_show.h"

#include "platform/qt/close_button_only.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qora::platform {
namespace {

// The frame of the dialog framed last: a new dialog gets the same one from
// the same window manager, so it is placed right before it is framed.
QMargins &lastFrameMargins() {
  static QMargins margins;
  return margins;
}

// The box the dialog opens with the focus in shows its text selected, so
// that typing replaces it. Where a focus box is set, the toolkit's dialog
// selects its text itself as it is shown: the focus it gives counts as a
// Tab. With none set, the box would get the focus only once the window is
// active, as the focus of an activated window, which selects nothing: the
// first control the Tab key reaches takes the focus now when it is a box.
void focusOpeningBox(QWidget *dialog) {
  if (dialog->focusWidget()) return;
  for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->window() == dialog && w->isVisibleTo(dialog) &&
        w->isEnabled()) {
      if (qobject_cast<QLineEdit *>(w)) w->setFocus(Qt::TabFocusReason);
      return;
    }
}

// Lives as a child of the dialog until it has been placed by its frame.
class PlaceOnShow : public QObject {
public:
  PlaceOnShow(QWidget *dialog, std::function<void(QWidget *)> place)
      : QObject(dialog), dialog_(dialog), place_(std::move(place)) {
    dialog->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    // The show event comes after the layout has sized the window and before
    // the window system maps it.
    if (watched == dialog_ && event->type() == QEvent::Show && !window_) {
      dialog_->removeEventFilter(this);
      dialog_->setFixedSize(dialog_->size());
      focusOpeningBox(dialog_);
      place_(dialog_);
      window_ = dialog_->windowHandle();
      if (!window_) {
        deleteLater();
        return false;
      }
      window_->installEventFilter(this);
    } else if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
      // Mapped: a window manager has put its frame around it by now.
      const QMargins frame = window_->frameMargins();
      if (frame.isNull()) return false;
      window_->removeEventFilter(this);
      lastFrameMargins() = frame;
      place_(dialog_);
      deleteLater();
    }
    return false;
  }

private:
  QWidget *dialog_;
  QWindow *window_ = nullptr;
  std::function<void(QWidget *)> place_;
};

} // namespace

void placeWhenShown(QWidget *dialog, std::function<void(QWidget *)> place) {
  if (!dialog || !place) return;
  if (dialog->isVisible()) {
    place(dialog);
    return;
  }
  // Neither minimised nor maximised: the dialog belongs to its command.
  offerOnlyCloseButton(dialog);
  new PlaceOnShow(dialog, std::move(place));
}

void keepWhereShown(QWidget *dialog) {
  placeWhenShown(dialog, [](QWidget *) {});
}

QMargins dialogFrameMargins(const QWidget *dialog) {
  const QWindow *window = dialog->windowHandle();
  if (window && !window->frameMargins().isNull()) return window->frameMargins();
  return lastFrameMargins();
}

void moveFrameTo(QWidget *dialog, QPoint topLeft) {
  if (!dialog->testAttribute(Qt::WA_WState_Created)) {
    dialog->move(topLeft); // placed with its frame once it is created
    return;
  }
  // The toolkit moves a shown window by the frame it knows of, which is none
  // until the window manager has framed it: put the inner corner where the
  // frame that it gets leaves it.
  const QMargins m = dialogFrameMargins(dialog);
  const QPoint known = dialog->geometry().topLeft() - dialog->pos();
  dialog->move(topLeft + QPoint(m.left(), m.top()) - known);
}

void centreOnScreen(QWidget *dialog) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect g = screen->geometry();
  const QSize frame = dialog->size().grownBy(dialogFrameMargins(dialog));
  moveFrameTo(dialog, QPoint(g.left() + std::max(0, g.width() / 2 - frame.width() / 2),
                             g.top() + std::max(0, g.height() / 2 - frame.height() / 2)));
}

} // namespace qora::platform
