#pragma once
// The printer set-up dialog: paper size and orientation of the printer
// object for the rest of the run. Opened modeless from the File menu or
// modal from the print dialog.
#include <QDialog>
#include <array>

#include "output/print_printer_setup.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qora::engine {
struct Session;
}

namespace qora::output {

class frmPrinterSetC : public QDialog {
public:
  frmPrinterSetC(PrinterObject &printer, platform::MessageBoxes *messages,
                 QWidget *parent = nullptr);

  // The File menu: modeless; an open one is only brought to the front.
  static frmPrinterSetC *showModeless(engine::Session &session, QWidget *parent);
  // The print dialog: modal. A modeless one still open is closed first
  // (applying nothing), since a modal dialog would leave it unusable.
  static void showModal(engine::Session &session, QWidget *parent);
  // The modeless dialog now open, or null.
  static frmPrinterSetC *openModeless();

  const PrinterSetupState &state() const { return state_; }
  QComboBox *cmbPaperSize() const { return cmbPaperSize_; }
  QRadioButton *optOrient(int i) const { return optOrient_[std::size_t(i)]; }
  QPushButton *Command1() const { return Command1_; }

  void Command1_Click();
  void Command2_Click();

private:
  void showState();
  PrinterObject &printer_;
  PrinterSetupState state_;
  QComboBox *cmbPrinterName_ = nullptr;
  QComboBox *cmbPaperSize_ = nullptr;
  std::array<QRadioButton *, 2> optOrient_{};
  QPushButton *Command1_ = nullptr, *Command2_ = nullptr;
};

} // namespace qora::output
