#include "shell/place_on_show.h"

#include <QEvent>
#include <QWidget>

namespace qora::shell {
namespace {

// Lives as a child of the dialog until the dialog's first show.
class PlaceOnShow : public QObject {
public:
  PlaceOnShow(QWidget *dialog, std::function<void(QWidget *)> place)
      : QObject(dialog), dialog_(dialog), place_(std::move(place)) {
    dialog->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    // The show event comes after the layout has sized the window and before
    // the window system maps it.
    if (watched == dialog_ && event->type() == QEvent::Show) {
      dialog_->removeEventFilter(this);
      place_(dialog_);
      deleteLater();
    }
    return false;
  }

private:
  QWidget *dialog_;
  std::function<void(QWidget *)> place_;
};

} // namespace

void placeWhenShown(QWidget *dialog, std::function<void(QWidget *)> place) {
  if (!dialog || !place) return;
  if (dialog->isVisible()) {
    place(dialog);
    return;
  }
  new PlaceOnShow(dialog, std::move(place));
}

} // namespace qora::shell
