#pragma once
// Where an option dialog is placed, and which top menus and toolbar buttons
// the switching services leave enabled. Pure rules; the main window applies
// them to its widgets.
#include <array>

#include "data/data_kind.h"

namespace qora::shell {

// Geometry in one unit (the callers use pixels).
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// PlaceOptionDialog: the top-left position of a dialog of size `dialog`
// opened while `dialogId` is set. `screen` is the screen size; `mainWindow`
// the main window's frame; `toolbarBottom` the distance from the main
// window's top to the lower edge of its toolbar; `twips` converts twips of
// the fixed offsets into the callers' unit (pixels per twip).
struct Placement {
  int left = 0, top = 0;
};
Placement placeOptionDialog(int dialogId, Rect screen, Rect mainWindow, int toolbarBottom,
                            int dialogWidth, int dialogHeight, double pixelsPerTwip);

// Top menus addressed by the switching service, by position.
enum MainMenuIndex { MenuFile = 0, MenuEntry = 1, MenuHelp = 2 };

// EnableMainMenus: enabled state of File, Entry and Help.
std::array<bool, 3> mainMenusEnabled(bool enable, int exceptIndex, data::DataKind kind);

// Toolbar positions 1 to 12; separators are never switched.
inline bool isToolbarSeparator(int button) {
  return button == 1 || button == 3 || button == 6 || button == 9;
}
// EnableToolbarButtons: the enabled state of button `button` (2..12, not a
// separator) under `mode` and `exceptIndex`.
bool toolbarButtonEnabled(int mode, int exceptIndex, int button);

// Mouse modes of the drawing windows, switched by toolbar buttons 7 and 8.
struct MouseModeChange {
  int mouseMode = 0;
  bool zoomPressed = false; // button 7
  bool movePressed = false; // button 8
};
MouseModeChange pressZoomButton(int mouseMode);
MouseModeChange pressMoveButton(int mouseMode);

} // namespace qora::shell
