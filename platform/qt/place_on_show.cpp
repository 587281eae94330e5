#include "platform/qt/place_on_show.h"

#include "platform/qt/close_button_only.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

namespace qora::platform {
namespace {

// The frame of the dialog framed last: a new dialog gets the same one from
// the same window manager, so it is placed right before it is framed.
QMargins &lastFrameMargins() {
  static QMargins margins;
  return margins;
}

// The box the dialog opens with the focus in shows its text selected. With no
// focus set, the window gives it to the first control the Tab key reaches
// once it is active; a box there takes it now, so that it opens selected.
void selectOpeningText(QWidget *dialog) {
  QWidget *first = dialog->focusWidget();
  if (!first) {
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && w->window() == dialog && w->isVisibleTo(dialog) &&
          w->isEnabled()) {
        first = w;
        break;
      }
    if (!qobject_cast<QLineEdit *>(first)) return;
    first->setFocus(Qt::TabFocusReason);
  }
  if (auto *box = qobject_cast<QLineEdit *>(first)) box->selectAll();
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
      offerOnlyCloseButton(dialog_);
      selectOpeningText(dialog_);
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
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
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

} // namespace qora::platform
