#pragma once
// "境界条件": the range of nodes whose fixity codes the window draws and
// which of the six displacement components (digits of a code) are shown.
// A double-click on a cell of the flag grid toggles it between 1 and 0.
// The logic lives in engine/view_dialog_options.h.
#include "engine/view_dialog_options.h"
#include "views/option_dialog_base.h"

class QTableWidget;

namespace qora::views {

class NumberRangeField;

class frmKyoukai : public OptionDialogBase {
public:
  frmKyoukai(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
             engine::ViewRefresh refresh = {}, QWidget *parent = nullptr);

  NumberRangeField *txt1(int i) const { return i == 0 ? from_ : to_; }
  QTableWidget *spr1() const { return grid_; }
  // A double-click on the cell (row, column) of the grid, both from 0.
  void cellDoubleClicked(int row, int column);
  void confirm();

private:
  NumberRangeField *from_ = nullptr;
  NumberRangeField *to_ = nullptr;
  QTableWidget *grid_ = nullptr;
};

} // namespace qora::views
