#pragma once
// A dialog is placed by its real size: the size its layout gives it when it
// is shown, not the size it has while its load step still builds it. The
// placing runs just before the dialog first appears (or at once when it is
// already shown). The rule places the frame, which the window manager adds
// only once the dialog is mapped: the placing runs once more then, which
// moves the dialog only when its frame differs from the last one seen.
#include <QMargins>
#include <QPoint>
#include <functional>

class QWidget;

namespace qora::platform {

// Also gives the dialog a title bar with only a close button and a fixed
// size, as the option dialogs have, and opens it with the text of its focus
// box selected, so that typing replaces it.
void placeWhenShown(QWidget *dialog, std::function<void(QWidget *)> place);

// The same for a dialog that stays where the toolkit shows it (over the
// window it belongs to).
void keepWhereShown(QWidget *dialog);

// The margins the window manager puts around `dialog`: its own once they are
// known, before that those of the last dialog framed (none at first).
QMargins dialogFrameMargins(const QWidget *dialog);

// Moves `dialog` so that the top-left corner of its frame lands at `topLeft`.
void moveFrameTo(QWidget *dialog, QPoint topLeft);

// A place for placeWhenShown: the dialog's frame centred on the screen; one
// larger than the screen keeps its title bar on it.
void centreOnScreen(QWidget *dialog);

} // namespace qora::platform
