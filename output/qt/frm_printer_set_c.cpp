#include "output/qt/frm_printer_set_c.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "engine/session.h"
#include "output/qt/frm_print_layout.h"
#include "output/qt/printer_hourglass.h"
#include "output/qt/printer_object.h"
#include "platform/qt/place_on_show.h"

namespace qora::output {

namespace {

QPointer<frmPrinterSetC> &modelessDialog() {
  static QPointer<frmPrinterSetC> dialog;
  return dialog;
}

QFrame *pageShape(QWidget *parent, const char *name, int l, int t, int w, int h) {
  auto *f = new QFrame(parent);
  f->setObjectName(QString::fromUtf8(name));
  f->setFrameShape(QFrame::Box);
  placeTwips(f, l, t, w, h);
  return f;
}

} // namespace

frmPrinterSetC::frmPrinterSetC(PrinterObject &printer, platform::MessageBoxes *messages,
                               QWidget *parent)
    : QDialog(parent), printer_(printer) {
  setWindowTitle(QString::fromUtf8("プリンタの設定"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  sizeClientTwips(this, 4965, 2385);

  auto *Label1 = new QLabel(QString::fromUtf8("プリンタ"), this);
  placeTwips(Label1, 285, 135, 750, 210);
  cmbPrinterName_ = new QComboBox(this);
  cmbPrinterName_->setObjectName(QStringLiteral("cmbPrinterName"));
  placeTwips(cmbPrinterName_, 1230, 120, 3615, 300);
  auto *Label4 = new QLabel(QString::fromUtf8("用紙サイズ"), this);
  placeTwips(Label4, 105, 615, 960, 210);
  cmbPaperSize_ = new QComboBox(this);
  cmbPaperSize_->setObjectName(QStringLiteral("cmbPaperSize"));
  cmbPaperSize_->setEditable(true);
  placeTwips(cmbPaperSize_, 1230, 585, 2235, 300);
  auto *Label3 = new QLabel(QString::fromUtf8("印刷方向"), this);
  placeTwips(Label3, 330, 1125, 735, 195);
  auto *Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  placeTwips(Frame1, 1230, 1005, 2220, 765);
  optOrient_[0] = new QRadioButton(QString::fromUtf8("縦"), Frame1);
  optOrient_[0]->setObjectName(QStringLiteral("optOrient_0"));
  placeTwips(optOrient_[0], 120, 195, 510, 210);
  pageShape(Frame1, "Shape1", 645, 165, 300, 480);
  optOrient_[1] = new QRadioButton(QString::fromUtf8("横"), Frame1);
  optOrient_[1]->setObjectName(QStringLiteral("optOrient_1"));
  placeTwips(optOrient_[1], 1095, 195, 495, 210);
  pageShape(Frame1, "Shape2", 1605, 195, 480, 300);
  Command1_ = new QPushButton(QString::fromUtf8("設定"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  placeTwips(Command1_, 3630, 1455, 1200, 345);
  Command2_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  placeTwips(Command2_, 3630, 1905, 1200, 345);
  auto *Label2 =
      new QLabel(QString::fromUtf8("※WindowsNTでは”通常使うプリンタ”にのみ設定ができます。"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  placeTwips(Label2, 120, 1800, 3375, 495);
  Command1_->setAutoDefault(false);
  Command2_->setAutoDefault(false);

  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

  // Form_Load.
  HourglassPointer hourglass;
  LoadPrinterSetup(printer_, messages, state_);
  cmbPrinterName_->addItem(QString::fromStdString(state_.printerName));
  cmbPrinterName_->setCurrentIndex(0);
  showState();
  // Modeless from the File menu or modal from the print dialog, over the
  // window it comes from.
  platform::keepWhereShown(this);
}

void frmPrinterSetC::showState() {
  cmbPaperSize_->clear();
  for (const std::string &l : state_.paperLabels)
    cmbPaperSize_->addItem(QString::fromStdString(l));
  const int index = cmbPaperSize_->findText(QString::fromStdString(state_.paperText));
  cmbPaperSize_->setCurrentIndex(index);
  cmbPaperSize_->setEditText(QString::fromStdString(state_.paperText));
  optOrient_[std::size_t(state_.orientationButton == 0 ? 0 : 1)]->setChecked(true);
  Command1_->setEnabled(state_.applyEnabled);
}

void frmPrinterSetC::Command1_Click() {
  if (!state_.applyEnabled) return;
  HourglassPointer hourglass;
  state_.paperText = cmbPaperSize_->currentText().toStdString();
  state_.orientationButton = optOrient_[0]->isChecked() ? 0 : 1;
  ApplyPrinterSetup(printer_, state_);
  close();
}

void frmPrinterSetC::Command2_Click() {
  close();
}

frmPrinterSetC *frmPrinterSetC::openModeless() {
  return modelessDialog().data();
}

frmPrinterSetC *frmPrinterSetC::showModeless(engine::Session &session, QWidget *parent) {
  QPointer<frmPrinterSetC> &open = modelessDialog();
  if (open) {
    open->raise();
    open->activateWindow();
    return open.data();
  }
  auto *d = new frmPrinterSetC(currentPrinterObject(), session.data.messages, parent);
  d->setAttribute(Qt::WA_DeleteOnClose, true);
  d->setModal(false);
  open = d;
  d->show();
  // Shown with the focus, as a dialog opened from a menu is; a window manager
  // need not give it to a window that is not modal.
  d->activateWindow();
  return d;
}

void frmPrinterSetC::showModal(engine::Session &session, QWidget *parent) {
  QPointer<frmPrinterSetC> &open = modelessDialog();
  if (open) {
    open->close();
    open = nullptr;
  }
  frmPrinterSetC d(currentPrinterObject(), session.data.messages, parent);
  d.exec();
}

} // namespace qora::output
