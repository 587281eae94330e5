#pragma once
// "荷重ケース指定" of the M kinds: the check case (L, SX, SY, S, LS) a
// window's check-ratio display shows. Confirming makes the case the window's
// CaseId; the check values are read for it at the next display.
#include <QDialog>
#include <array>

#include "diagrams/check_options.h"
#include "diagrams/qt/frm_services.h"

class QRadioButton;

namespace qora::diagrams {

class frmMkaju : public QDialog {
public:
  frmMkaju(engine::Session &session, FormServices services);

  // Runs the dialog modally; true when confirmed with OK.
  static bool Run(engine::Session &session, const FormServices &services);

  QRadioButton *opt1(int i) const { return opt1_[std::size_t(i)]; }
  int selectedCase() const { return form_.selected; }
  void confirm();
  void reject() override;
  void done(int result) override;

private:
  engine::Session &session_;
  FormServices services_;
  CheckCaseForm form_;
  std::array<QRadioButton *, 5> opt1_{};
  bool answered_ = false;
};

} // namespace qora::diagrams
