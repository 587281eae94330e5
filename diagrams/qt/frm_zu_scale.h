#pragma once
// "…のスケール変更": offered after a result diagram was drawn; changes the
// factor on its automatic scale. Ends the diagram chain.
#include <QDialog>

#include "diagrams/diagram_scale_choice.h"
#include "diagrams/qt/frm_services.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace qora::diagrams {

class frmZuScale : public QDialog {
public:
  frmZuScale(engine::Session &session, FormServices services);
  // Runs the dialog modally; true when confirmed with OK.
  static bool Run(engine::Session &session, const FormServices &services);

  QRadioButton *option1(int i) const { return opt_[i]; }
  QLineEdit *txt1() const { return txt1_; }
  QLabel *lbl1() const { return lbl1_; }
  // OK as the button does it; false when the factor was refused.
  bool confirm();
  void reject() override;
  void done(int result) override;

private:
  void updateScaleEntry();

  engine::Session &session_;
  FormServices services_;
  QRadioButton *opt_[2] = {nullptr, nullptr};
  QLineEdit *txt1_ = nullptr;
  QLabel *lbl1_ = nullptr;
  bool answered_ = false;
};

} // namespace qora::diagrams
