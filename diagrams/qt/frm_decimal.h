#pragma once
// "小数点以下の桁数指定": the decimals of the value labels per diagram kind for
// the window it was opened for. No redraw: the labels change at the next.
#include <QDialog>
#include <array>

#include "diagrams/qt/frm_services.h"

class QLabel;
class QLineEdit;

namespace qora::diagrams {

class frmDecimal : public QDialog {
public:
  frmDecimal(engine::Session &session, FormServices services);
  static bool Run(engine::Session &session, const FormServices &services);

  QLineEdit *txt1(int i) const { return txt1_[std::size_t(i)]; }
  QLabel *rowLabel(int i) const { return labels_[std::size_t(i)]; }
  // The check of a box being left; false after the message.
  bool checkBox(int i);
  bool confirm();
  void done(int result) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  engine::Session &session_;
  FormServices services_;
  std::array<QLineEdit *, 5> txt1_{};
  std::array<QLabel *, 5> labels_{};
  std::array<std::string, 5> accepted_{};
  bool checking_ = false;
};

} // namespace qora::diagrams
