#pragma once
// Enter presses the command button that has the focus, without making the
// button the dialog's default: Enter in a text box still does what the box
// does with it (moves on to the next control, or nothing).
class QPushButton;

namespace qora::platform {

// `button` answers Enter and the keypad's Enter while it has the focus.
void pressOnEnter(QPushButton *button);

} // namespace qora::platform
