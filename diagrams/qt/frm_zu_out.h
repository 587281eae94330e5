#pragma once
// "出力指定": number grids naming the nodes or members a result diagram
// covers. For the deformation and stress chains (DialogId 10 to 13) three
// grids edit ValueOutputWork and the scale dialog follows, confirmed or not;
// for the check-ratio display (DialogId 32) two grids edit the caller's work
// copy of the check options, and OK ends that chain.
#include <QDialog>
#include <array>

#include "diagrams/output_selection.h"
#include "diagrams/qt/frm_services.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace qora::engine {
struct CheckOptionRecord;
}

namespace qora::diagrams {

class frmZuOut : public QDialog {
public:
  // `checkWork`: the check options' work copy, for DialogId 32 only.
  frmZuOut(engine::Session &session, FormServices services,
           engine::CheckOptionRecord *checkWork = nullptr);

  // DialogId 10 to 13: runs the dialog (and the scale dialog after it) on
  // ValueOutputWork; true when the grids were confirmed with OK.
  static bool RunForValues(engine::Session &session, const FormServices &services);
  // DialogId 32: runs the dialog on `checkWork`; true when confirmed with OK
  // (the window's CheckOptions then hold `checkWork`, DialogId is 0, the
  // menus and toolbar are enabled). On a cancel nothing of `checkWork` is
  // stored and DialogId is left for the caller.
  static bool RunForChecks(engine::Session &session, const FormServices &services,
                           engine::CheckOptionRecord &checkWork);

  QTableWidget *grid(int i) const { return spr1_[std::size_t(i)]; }
  QLabel *lbl1(int i) const { return lbl1_[std::size_t(i)]; }
  // Types `text` into cell (row, column) of grid `g`, both from 0.
  void setCell(int g, int row, int column, const QString &text);
  void confirm();
  void reject() override;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void cellChanged(QTableWidgetItem *item);
  std::array<engine::SelectionGrid, 3> typedGrids() const;

  engine::Session &session_;
  FormServices services_;
  engine::CheckOptionRecord *checkWork_ = nullptr;
  OutputSelection selection_;
  std::array<QTableWidget *, 3> spr1_{};
  std::array<QLabel *, 3> lbl1_{};
  QWidget *buttons_ = nullptr;
  bool filling_ = false;
  bool answered_ = false;
};

} // namespace qora::diagrams
