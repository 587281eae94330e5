#pragma once
// The recall dialog "登録図化データによる作図": the registrations of the data
// set by title; "Ｏ Ｋ" or a double click rebuilds the active row's drawing
// set-up in the current window. The logic is in recall_drawing.h.
#include <QDialog>

#include "registration/qt/frm_entry1.h"
#include "registration/recall_drawing.h"

namespace qora::registration {

class frmEntry2 : public QDialog {
public:
  frmEntry2(engine::Session &session, EntryDialogHooks hooks, RecallServices services,
            QWidget *parent = nullptr);
  ~frmEntry2() override;

  QTableWidget *spr1() const { return spr1_; }
  void cmdOK_Click();
  void cmdCancel_Click();
  const EntryState &state() const { return state_; }

  void done(int result) override;

private:
  void unload();

  engine::Session &session_;
  EntryDialogHooks hooks_;
  RecallServices services_;
  EntryState state_;
  QTableWidget *spr1_ = nullptr;
  bool unloaded_ = false;
};

} // namespace qora::registration
