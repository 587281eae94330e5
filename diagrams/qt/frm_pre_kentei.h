#pragma once
// "検定値の図化指定": which ratios (M, Q) the check-ratio display shows, for
// which members (a new list, all members, the list as before) and from which
// ratio a beam counts as at the warning level. Works on CheckOptionsWork.
#include <QDialog>
#include <array>

#include "diagrams/check_options.h"
#include "diagrams/qt/frm_services.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qora::diagrams {

class frmPreKentei : public QDialog {
public:
  // `openOutputSelection` runs frmZuOut for a new member list.
  frmPreKentei(engine::Session &session, FormServices services,
               std::function<void()> openOutputSelection);

  static bool Run(engine::Session &session, const FormServices &services,
                  std::function<void()> openOutputSelection);

  QCheckBox *chkM() const { return chkM_; }
  QCheckBox *chkQ() const { return chkQ_; }
  QRadioButton *Option1(int i) const { return option1_[std::size_t(i)]; }
  QLineEdit *txtLevel() const { return txtLevel_; }
  void confirm();
  void reject() override;

private:
  CheckOptionForm readControls() const;

  engine::Session &session_;
  FormServices services_;
  std::function<void()> openOutputSelection_;
  QCheckBox *chkM_ = nullptr;
  QCheckBox *chkQ_ = nullptr;
  std::array<QRadioButton *, 3> option1_{};
  QLineEdit *txtLevel_ = nullptr;
  bool answered_ = false;
};

} // namespace qora::diagrams
