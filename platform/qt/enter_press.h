#pragma once
// Enter presses a focused command button, as on the system the program
// comes from, without making the button the dialog's default: Enter in a
// text box still does what the box does with it (moves on, or nothing).
class QPushButton;

namespace qora::platform {

// `button` answers Enter and the keypad's Enter while it has the focus.
void pressOnEnter(QPushButton *button);

} // namespace qora::platform
