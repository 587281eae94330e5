#pragma once
// The print scale dialog: model scale, paper margins and the print scales of
// the result diagrams. OK stores at once; Cancel stores nothing.
#include <QDialog>
#include <array>

#include "output/print_scale.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qora::engine {
struct Session;
}

namespace qora::output {

class frmScale : public QDialog {
public:
  frmScale(engine::Session &session, QWidget *parent = nullptr);

  ScaleDialogState controlState() const;
  void cmdOK_Click();
  void cmdCancel_Click();

  QLineEdit *txtScale() const { return txtScale_; }

private:
  void attachFilters();
  engine::Session &session_;
  QLineEdit *txtScale_ = nullptr;
  QLineEdit *txtYt_ = nullptr, *txtYb_ = nullptr, *txtYl_ = nullptr, *txtYr_ = nullptr;
  std::array<QLineEdit *, 4> txtStrs_{};
  QLabel *Label1_ = nullptr, *Label8_ = nullptr, *lblUnit_ = nullptr;
  QPushButton *cmdOK_ = nullptr, *cmdCancel_ = nullptr;
};

} // namespace qora::output
