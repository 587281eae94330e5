#pragma once
// Every window of the program but the main window (a dialog, a message box,
// the drawing-kind list) has only a close button on its title bar: it can be
// neither minimised, which under some window managers takes the whole
// program off the screen with it, nor maximised. Most window managers take
// that from the window flags (the Motif hints the toolkit sets from them);
// openbox keeps its minimise button on every dialog and tool window whatever
// those hints say, and leaves it out only for toolbar windows. Under openbox
// the window is therefore typed a toolbar, followed by the type the toolkit
// gave it; other window managers keep the toolkit's type alone.
class QWidget;

namespace qora::platform {

// Each time `window` is shown from now on. Whether it can be resized is left
// to the window: a dialog of fixed size stays fixed, a file dialog keeps its
// resize.
void offerOnlyCloseButton(QWidget *window);

// The same for one of the toolkit's own dialogs (the file dialog) and for
// every dialog it opens as a child of its own (its message boxes).
void offerOnlyCloseButtonWithItsDialogs(QWidget *window);

} // namespace qora::platform
