#pragma once
// A dialog is placed by its real size: the size its layout gives it when it
// is shown, not the size it has while its load step still builds it. The
// placing runs just before the dialog first appears (or at once when it is
// already shown), so it never jumps on the screen.
#include <functional>

class QWidget;

namespace qora::shell {

void placeWhenShown(QWidget *dialog, std::function<void(QWidget *)> place);

} // namespace qora::shell
