#pragma once
// An option dialog's title bar holds only a close button. Most window
// managers take that from the Motif hints the toolkit sets from the window
// flags; openbox keeps its minimise button on every dialog whatever those
// hints say, and leaves it out only for toolbar windows. Under openbox the
// dialog is therefore typed a toolbar, with the dialog type after it; other
// window managers keep the dialog type alone.
class QWidget;

namespace qora::platform {

// Call once the dialog's native window exists and before it is mapped (its
// show event): a window manager reads the type when it takes the window on.
void offerOnlyCloseButton(QWidget *dialog);

} // namespace qora::platform
