#pragma once
// "節点・部材番号表示": which numbers the frame drawing of a window writes
// (node, beam, truss and wall numbers), each over a range of numbers and,
// for the members, with or without the kind letter. The logic lives in
// engine/view_dialog_options.h.
#include <array>

#include "engine/view_dialog_options.h"
#include "views/option_dialog_base.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qora::views {

class NumberRangeField;

class frmSyusyoku : public OptionDialogBase {
public:
  frmSyusyoku(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
              engine::ViewRefresh refresh = {}, QWidget *parent = nullptr);

  // The controls, for the tests of the form.
  QCheckBox *Check1(int i) const { return check1_[std::size_t(i)]; }
  QCheckBox *Check2(int i) const { return check2_[std::size_t(i)]; }
  NumberRangeField *txtfrom(int i) const { return from_[std::size_t(i)]; }
  NumberRangeField *txtto(int i) const { return to_[std::size_t(i)]; }
  QLabel *lbl1(int i) const { return lbl1_[std::size_t(i)]; }
  // OK as the button does it (nothing happens while a field is refused).
  void confirm();

private:
  void setRowState(int row);

  std::array<QCheckBox *, 4> check1_{};
  std::array<QCheckBox *, 3> check2_{};
  std::array<NumberRangeField *, 4> from_{}, to_{};
  std::array<QLabel *, 11> lbl1_{};
  QPushButton *ok_ = nullptr;
};

} // namespace qora::views
