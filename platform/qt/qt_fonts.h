#pragma once
// Fonts of the GUI: the Windows faces the settings name resolve to the
// installed Japanese faces wherever a widget or a painter asks for them.

#include <QFont>

namespace qora::platform {

// The font the program's dialogs are drawn in ("ＭＳ ゴシック", 9 pt).
QFont DialogFont();

// Registers the substitutes of FontSubstitutes with QFont. Call once, after
// the application object exists and before the first window is built.
void InstallFontSubstitutions();

} // namespace qora::platform
