#pragma once
// The register and delete dialog "図化データの登録・抹消": the registrations of
// the data set by title; "登録" registers the current window's drawing set-up
// under the active row's title, "抹消" deletes the active row's registration.
// Every button closes the dialog. The logic is in register_drawing.h.
#include <QDialog>
#include <functional>

#include "registration/entry_record.h"

class QTableWidget;
class QPushButton;

namespace qora::engine {
struct Session;
}

namespace qora::registration {

// Services of the main window the form uses; each may be empty.
struct EntryDialogHooks {
  std::function<void(QWidget *)> place; // PlaceOptionDialog
  std::function<void()> closing;        // menus and toolbar back on
  std::function<bool()> windowOpen;     // the window worked on still exists
};

class frmEntry1 : public QDialog {
public:
  frmEntry1(engine::Session &session, EntryDialogHooks hooks, QWidget *parent = nullptr);
  ~frmEntry1() override;

  QTableWidget *spr1() const { return spr1_; }
  // The buttons' clicks.
  void cmdEntry_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  const EntryState &state() const { return state_; }

  void done(int result) override;

private:
  void unload();

  engine::Session &session_;
  EntryDialogHooks hooks_;
  EntryState state_;
  QTableWidget *spr1_ = nullptr;
  bool unloaded_ = false;
};

} // namespace qora::registration
