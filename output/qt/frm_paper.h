#pragma once
// The plotter paper dialog: paper size and orientation of a plotter print,
// the drawing area in centimetres; OK starts the print.
#include <QDialog>
#include <array>
#include <functional>

#include "output/print_paper.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qora::engine {
struct Session;
}

namespace qora::output {

class PrinterObject;

class frmPaper : public QDialog {
public:
  using PlaceDialog = std::function<void(QWidget *)>;
  frmPaper(engine::Session &session, PlaceDialog place, QWidget *parent = nullptr);
  ~frmPaper() override;

  PaperDialogState controlState() const { return state_; }
  QComboBox *Combo1() const { return Combo1_; }
  QRadioButton *Option1(int i) const { return Option1_[std::size_t(i)]; }
  QLineEdit *Text1() const { return Text1_; }
  QLineEdit *Text2() const { return Text2_; }

  void cmdOK_Click();
  void cmdCancel_Click();
  // The size boxes were left (reformat a custom size).
  void Text1_LostFocus();
  void Text2_LostFocus();

  // The printer the orientation probe reads (the program's printer object by
  // default) and the print that OK starts (PrintCurrentWindow by default).
  const PrinterObject *probePrinter = nullptr;
  std::function<void()> printNow;

  void done(int result) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void showState();
  void readBoxes();
  engine::Session &session_;
  PaperDialogState state_;
  bool loading_ = false;
  QComboBox *Combo1_ = nullptr;
  std::array<QRadioButton *, 2> Option1_{};
  QLineEdit *Text1_ = nullptr, *Text2_ = nullptr;
  QPushButton *cmdOK_ = nullptr, *cmdCancel_ = nullptr;
};

} // namespace qora::output
