#include "shell/menu_switching.h"

#include <cmath>

namespace qora::shell {

Placement placeOptionDialog(int dialogId, Rect screen, Rect mainWindow, int toolbarBottom,
                            int dialogWidth, int dialogHeight, double pixelsPerTwip) {
  auto tw = [&](int twips) { return int(std::lround(twips * pixelsPerTwip)); };
  switch (dialogId) {
  case 9:
  case 16:
    return {screen.left + screen.width / 2 - dialogWidth / 2,
            screen.top + screen.height / 2 - dialogHeight / 2};
  case 18:
  case 19:
  case 21:
  case 22:
  case 24:
    return {screen.left + screen.width / 2 - dialogWidth / 2,
            mainWindow.top + toolbarBottom + tw(670)};
  default:
    return {mainWindow.left + tw(30), mainWindow.top + tw(1000)};
  }
}

std::array<bool, 3> mainMenusEnabled(bool enable, int exceptIndex, data::DataKind kind) {
  std::array<bool, 3> on{};
  for (int i = 0; i < 3; ++i)
    on[size_t(i)] = i == exceptIndex ? !enable : enable;
  // The eigen kind has no registration.
  if (kind == data::DataKind::EigenResult3D) on[MenuEntry] = false;
  return on;
}

bool toolbarButtonEnabled(int mode, int exceptIndex, int button) {
  if (mode == 1) return button != exceptIndex;
  if (mode == 0) return button == exceptIndex;
  return false;
}

MouseModeChange pressZoomButton(int mouseMode) {
  if (mouseMode == 1) return {0, false, false};
  return {1, true, false}; // from move mode: button 8 goes up
}

MouseModeChange pressMoveButton(int mouseMode) {
  if (mouseMode == 2) return {0, false, false};
  return {2, false, true}; // from zoom mode: button 7 goes up
}

} // namespace qora::shell
