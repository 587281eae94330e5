#pragma once
// "計算指定部材の図化条件": the label modes of the designated girders and
// columns; OK reads "MCAL.WOK" again and redraws.
#include <QDialog>
#include <array>

#include "diagrams/calc_group_form.h"
#include "diagrams/qt/frm_services.h"

class QRadioButton;

namespace qora::diagrams {

class frmCal : public QDialog {
public:
  frmCal(engine::Session &session, FormServices services);

  static bool Run(engine::Session &session, const FormServices &services);

  // Sets the option buttons from the current window's label modes.
  void frm_SetToControl();

  QRadioButton *optGCal(int i) const { return optGCal_[std::size_t(i)]; }
  QRadioButton *optCCal(int i) const { return optCCal_[std::size_t(i)]; }
  void confirm();
  void done(int result) override;

private:
  engine::Session &session_;
  FormServices services_;
  std::array<QRadioButton *, 3> optGCal_{}, optCCal_{};
};

} // namespace qora::diagrams
