#pragma once
// "方向指定": the components a reaction or load diagram draws and whether it
// writes values; the last dialog of those chains. No component ticked counts
// as a cancel of the chain.
#include <QDialog>
#include <array>

#include "diagrams/direction_choice.h"
#include "diagrams/qt/frm_services.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace qora::diagrams {

class frmDirSelect : public QDialog {
public:
  frmDirSelect(engine::Session &session, FormServices services);

  // Runs the dialog modally for CurrentWindow; true when a choice was
  // stored. Otherwise the chain's cancel flag (ReactionChainCancelled or
  // LoadChainCancelled) is 1.
  static bool Run(engine::Session &session, const FormServices &services);

  QCheckBox *chkDirection(int i) const { return chk_[std::size_t(i)]; }
  QRadioButton *optNumSw(int i) const { return opt_[std::size_t(i)]; }
  QGroupBox *frame1() const { return frame1_; }
  bool stored() const { return stored_; }
  void confirm();
  void reject() override;
  void done(int result) override;

private:
  engine::Session &session_;
  FormServices services_;
  DirectionChoice choice_;
  std::array<QCheckBox *, 6> chk_{};
  std::array<QRadioButton *, 2> opt_{};
  QGroupBox *frame1_ = nullptr;
  bool answered_ = false;
  bool stored_ = false;
};

} // namespace qora::diagrams
