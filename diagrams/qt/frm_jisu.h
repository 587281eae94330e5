#pragma once
// "計算次数指定": the eigen mode a mode-shape window shows. A valid OK reads
// the mode, switches the mode shape on, redraws and offers the scale dialog.
#include <QDialog>

#include "diagrams/qt/frm_services.h"

class QLineEdit;

namespace qora::diagrams {

class frmJisu : public QDialog {
public:
  frmJisu(engine::Session &session, FormServices services);
  // The mode-shape chain (DialogId 15 set by the caller); true when a valid
  // mode was confirmed.
  static bool Run(engine::Session &session, const FormServices &services);

  QLineEdit *txt1() const { return txt1_; }
  bool confirm();
  void reject() override;
  void done(int result) override;

private:
  engine::Session &session_;
  FormServices services_;
  QLineEdit *txt1_ = nullptr;
  bool answered_ = false;
  bool valid_ = false;
};

} // namespace qora::diagrams
