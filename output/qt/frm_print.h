#pragma once
// The print dialog: destination, title, figure-name text, case line, frame
// and colour; OK prints at once or goes on to the plotter paper dialog.
#include <QDialog>
#include <array>
#include <functional>

#include "output/print_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qora::engine {
struct Session;
}

namespace qora::output {

class frmTitle : public QDialog {
public:
  using PlaceDialog = std::function<void(QWidget *)>;
  frmTitle(engine::Session &session, PlaceDialog place, QWidget *parent = nullptr);
  ~frmTitle() override;

  // The controls as the user left them, and back.
  PrintDialogState controlState() const;
  void showState(const PrintDialogState &d);

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdPaper_Click();
  void printSetNt_Click();

  // How the plotter step runs (the plotter paper dialog by default).
  std::function<void()> showPaperDialog;
  // How a printer-mode print runs (PrintCurrentWindow by default).
  std::function<void()> printNow;

  void done(int result) override;

private:
  void ArrangePrintDialog();
  void fitPrinterNote();
  engine::Session &session_;
  PrintDialogState state_;
  std::array<QRadioButton *, 2> Option2_{};
  std::array<QRadioButton *, 3> Option1_{};
  std::array<QRadioButton *, 3> Option3_{};
  QGroupBox *Frame2_ = nullptr;
  QLineEdit *Text1_ = nullptr, *Text2_ = nullptr;
  QLabel *Label13_ = nullptr, *Label14_ = nullptr, *Label1_ = nullptr;
  QCheckBox *Check1_ = nullptr, *Check2_ = nullptr, *Check3_ = nullptr;
  QPushButton *printSetNt_ = nullptr, *cmdPaper_ = nullptr, *cmdOK_ = nullptr,
              *cmdCancel_ = nullptr;
};

} // namespace qora::output
