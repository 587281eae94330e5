#pragma once
// The value-output dialogs of the deformation chain (frmZuNum1, "変形図") and
// of the moment, shear and axial chains (frmZuNum2): values written or not,
// and a new, automatic or previous choice of nodes or members. OK stores and
// draws, or opens the output selection first; the scale dialog follows.
#include <QDialog>
#include <vector>

#include "diagrams/qt/frm_services.h"
#include "diagrams/value_output.h"

class QGroupBox;
class QRadioButton;

namespace qora::diagrams {

class ValueOutputDialog : public QDialog {
public:
  QRadioButton *option1(int i) const { return option1_[std::size_t(i)]; }
  QRadioButton *option2(int i) const { return option2_[std::size_t(i)]; }
  QGroupBox *frame2() const { return frame2_; }
  // OK and Cancel as the buttons do them.
  void confirm();
  void reject() override;

protected:
  ValueOutputDialog(engine::Session &session, FormServices services);
  // Builds the two frames; frmZuNum1 puts the values first.
  void build(bool valuesFirst);
  void load();
  void updateValueOutputFrame();
  ValueOutputForm formState() const;

  engine::Session &session_;
  FormServices services_;
  std::vector<QRadioButton *> option1_;
  std::vector<QRadioButton *> option2_;
  QGroupBox *frame1_ = nullptr;
  QGroupBox *frame2_ = nullptr;
  bool answered_ = false;
};

class frmZuNum1 : public ValueOutputDialog {
public:
  frmZuNum1(engine::Session &session, FormServices services);
};

class frmZuNum2 : public ValueOutputDialog {
public:
  frmZuNum2(engine::Session &session, FormServices services);
};

// The deformation chain after its preparation (DialogId 10), and the stress
// chains (11 to 13): the value-output dialog and what follows it. True when
// the first dialog was confirmed.
bool RunValueOutputChain(engine::Session &session, const FormServices &services);

} // namespace qora::diagrams
