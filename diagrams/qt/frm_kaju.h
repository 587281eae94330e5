#pragma once
// "荷重ケース指定": one case picked from a list whose check boxes behave like
// option buttons. Opened by the load chain (DialogId 23) it lists the load
// cases carrying loads of the window's load kind; opened otherwise it lists
// the cases of a static result and makes the choice the window's case.
#include <QDialog>

#include "diagrams/load_case_choice.h"
#include "diagrams/qt/frm_services.h"

class QTableWidget;
class QTableWidgetItem;

namespace qora::diagrams {

class frmKaju : public QDialog {
public:
  frmKaju(engine::Session &session, FormServices services);

  // Runs the dialog modally on the session's window; true when confirmed
  // with OK. In load mode a cancel sets LoadChainCancelled.
  static bool Run(engine::Session &session, const FormServices &services);

  // The grid (column 0 the boxes, column 1 the case names).
  QTableWidget *grid() const { return spr1_; }
  int selectedRow() const { return choice_.SelectedRow; }
  // A click on the box of `row` (from 1).
  void clickBox(int row);
  // OK and Cancel as the buttons do them.
  void confirm();
  void reject() override;
  void done(int result) override;

private:
  void fillGrid();
  void boxChanged(QTableWidgetItem *item);

  engine::Session &session_;
  FormServices services_;
  CaseChoice choice_;
  QTableWidget *spr1_ = nullptr;
  bool loaded_ = false;
  bool answered_ = false;
};

} // namespace qora::diagrams
