#pragma once
// What the diagram dialogs need of the program around them, given as plain
// callbacks so the forms do not depend on the shell: the dialog placement,
// the redraw of the current window on its own screen, the menus and toolbar
// switched back on, the shell's bookkeeping of the open dialog, and how a
// nested dialog of a chain is run (tests drive it instead of waiting).
#include <QDialog>
#include <functional>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

struct FormServices {
  QWidget *parent = nullptr;
  // PlaceOptionDialog: moves the dialog by the DialogId in force.
  std::function<void(QWidget *)> place;
  // RefreshView of CurrentWindow, shown on the screen. Empty: the engine's
  // RefreshView on the bound surface.
  std::function<void()> refresh;
  // EnableToolbarButtons(1, -1) and EnableMainMenus(true, -1).
  std::function<void()> enableAll;
  // The shell's record of the dialog that is open (for the focus when
  // closing is refused, and so that it is closed with its window).
  std::function<void(QWidget *, int)> opened;
  std::function<void(QWidget *)> closed;
  // False once the window the dialog works on has closed.
  std::function<bool()> windowOpen;
  // Runs a dialog modally; empty: QDialog::exec().
  std::function<int(QDialog &)> runModal;

  void Place(QWidget *w) const {
    if (place) place(w);
  }
  void Refresh(engine::Session &s) const;
  void EnableAll() const {
    if (enableAll) enableAll();
  }
  bool WindowOpen() const { return !windowOpen || windowOpen(); }
  // Runs `dialog` modally under `dialogId` with the shell told about it.
  int Run(QDialog &dialog, int dialogId) const;
};

// The services of a shell host (anything with the ShellHost calls).
template <class Host> FormServices ServicesOf(Host &host) {
  FormServices f;
  f.parent = host.dialogParent();
  f.place = [&host](QWidget *w) { host.PlaceOptionDialog(w); };
  f.refresh = [&host] { host.refreshCurrentWindow(); };
  f.enableAll = [&host] {
    host.EnableToolbarButtons(1, -1);
    host.EnableMainMenus(1, -1);
  };
  f.opened = [&host](QWidget *w, int id) { host.dialogOpened(w, id); };
  f.closed = [&host](QWidget *w) { host.dialogClosed(w); };
  f.windowOpen = [&host] { return host.dialogWindowOpen(); };
  return f;
}

} // namespace qora::diagrams
