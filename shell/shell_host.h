#pragma once
// What the main window offers the drawing windows and the dialogs of every
// subsystem: the session, dialog placement and focus, the menu and toolbar
// switching, and a redraw of a window on its own screen surface.
class QWidget;

namespace qora::engine {
struct Session;
}

namespace qora::shell {

class ShellHost {
public:
  virtual ~ShellHost() = default;

  virtual engine::Session &session() = 0;
  // Parent for the modal dialogs.
  virtual QWidget *dialogParent() = 0;

  // PlaceOptionDialog: moves a dialog by the DialogId in force.
  virtual void PlaceOptionDialog(QWidget *dialog) = 0;
  // A dialog tells the shell it is the one open under `dialogId` (for the
  // focus when closing is refused, and so that it is closed when the window
  // it works on goes away) and that it has closed.
  virtual void dialogOpened(QWidget *dialog, int dialogId) = 0;
  virtual void dialogClosed(QWidget *dialog) = 0;
  // False once the window that DialogWindow names has closed while the
  // dialog was open: the dialog must not store anything then.
  virtual bool dialogWindowOpen() const = 0;
  // FocusOptionDialog: gives the open dialog of `dialogId` the focus.
  virtual void FocusOptionDialog(int dialogId) = 0;

  virtual void EnableMainMenus(int enable, int exceptIndex) = 0;
  virtual void EnableToolbarButtons(int mode, int exceptIndex) = 0;
  // Sets a toggle button of the toolbar (1..12) pressed or unpressed.
  virtual void setToolbarButtonPressed(int button, bool pressed) = 0;

  // Makes the screen surface of CurrentWindow the one the engine draws on.
  virtual void bindCurrentScreen() = 0;
  // RefreshView of CurrentWindow on its own surface.
  virtual void refreshCurrentWindow() = 0;

  // LoadDiagramsEnabled: whether the input kind's load diagrams are offered
  // (the main window's version rule; hosts without loads say no).
  virtual bool loadsOffered() const { return false; }
};

} // namespace qora::shell
