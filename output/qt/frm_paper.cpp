#include "output/qt/frm_paper.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/session.h"
#include "output/print_printer_setup.h"
#include "output/qt/frm_print_layout.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
#include "platform/qt/enter_press.h"
#include "platform/qt/numeric_key_filter.h"
#include "platform/qt/qt_fonts.h"

namespace qora::output {

namespace {

void label(QWidget *parent, const char *name, const char *caption, int l, int t, int w, int h) {
  auto *x = new QLabel(QString::fromUtf8(caption), parent);
  x->setObjectName(QString::fromUtf8(name));
  placeTwips(x, l, t, w, h);
  showWholeText(x);
}

} // namespace

frmPaper::frmPaper(engine::Session &session, PlaceDialog place, QWidget *parent)
    : QDialog(parent), session_(session) {
  setModal(true);
  setWindowTitle(QString::fromUtf8("プロッタ・用紙の設定"));
  setFont(platform::DialogFont());
  sizeClientTwips(this, 5385, 3090);

  label(this, "Label1", "用紙サイズ", 270, 270, 975, 195);
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName(QStringLiteral("Combo1"));
  placeTwips(Combo1_, 270, 600, 2040, 315);
  Option1_[0] = new QRadioButton(QString::fromUtf8("縦置き"), this);
  Option1_[0]->setObjectName(QStringLiteral("Option1_0"));
  placeTwips(Option1_[0], 3000, 600, 1770, 285);
  Option1_[1] = new QRadioButton(QString::fromUtf8("横置き"), this);
  Option1_[1]->setObjectName(QStringLiteral("Option1_1"));
  placeTwips(Option1_[1], 3000, 915, 1770, 285);
  label(this, "Label2", "縦", 3000, 1545, 195, 195);
  Text1_ = new QLineEdit(this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  placeTwips(Text1_, 3400, 1500, 1000, 330);
  label(this, "Label4", "cm", 4500, 1635, 210, 195);
  label(this, "Label3", "横", 3000, 1860, 195, 195);
  Text2_ = new QLineEdit(this);
  Text2_->setObjectName(QStringLiteral("Text2"));
  placeTwips(Text2_, 3400, 1815, 1000, 330);
  label(this, "Label5", "cm", 4500, 1950, 210, 195);
  cmdCancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  placeTwips(cmdCancel_, 2000, 2500, 1500, 375);
  cmdOK_ = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  placeTwips(cmdOK_, 3700, 2500, 1500, 375);
  cmdOK_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  setTabOrder(Combo1_, Option1_[0]);
  setTabOrder(Option1_[0], Option1_[1]);
  setTabOrder(Option1_[1], Text1_);
  setTabOrder(Text1_, Text2_);
  setTabOrder(Text2_, cmdCancel_);
  setTabOrder(cmdCancel_, cmdOK_);

  if (session_.data.messages) {
    platform::attachNumericKeyFilter(Text1_, platform::NumericFilter::UnsignedReal,
                                     *session_.data.messages, Text2_);
    platform::attachNumericKeyFilter(Text2_, platform::NumericFilter::UnsignedReal,
                                     *session_.data.messages, cmdOK_);
  }
  // Enter ends on the focused OK, which then answers it.
  platform::pressOnEnter(cmdOK_);
  platform::pressOnEnter(cmdCancel_);
  Text1_->installEventFilter(this);
  Text2_->installEventFilter(this);

  connect(Combo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_ || index < 0) return;
    readBoxes();
    ChoosePaperSize(state_, index);
    showState();
  });
  for (int i = 0; i < 2; ++i)
    connect(Option1_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
      readBoxes();
      ChoosePaperOrientation(session_.data.settings, state_, i);
      showState();
    });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  probePrinter = &currentPrinterObject();
  printNow = [this] { PrintCurrentWindow(session_); };

  // Form_Load.
  session_.DialogId = PaperDialogId;
  if (place) place(this);
  loading_ = true;
  for (const std::string &t : PlotterPaperListTexts())
    Combo1_->addItem(QString::fromStdString(t));
  state_ = LoadPaperDialog(session_.data.settings);
  showState();
  loading_ = false;
  Combo1_->setFocus();
}

frmPaper::~frmPaper() {
  if (session_.DialogId == PaperDialogId) session_.DialogId = 0;
}

void frmPaper::showState() {
  const bool was = loading_;
  loading_ = true;
  Combo1_->setCurrentIndex(state_.sizeIndex);
  loading_ = was;
  Option1_[std::size_t(state_.orientation == 0 ? 0 : 1)]->setChecked(true);
  Option1_[0]->setEnabled(state_.orientationEnabled);
  Option1_[1]->setEnabled(state_.orientationEnabled);
  Text1_->setText(QString::fromStdString(state_.height));
  Text2_->setText(QString::fromStdString(state_.width));
  Text1_->setEnabled(state_.sizeBoxesEnabled);
  Text2_->setEnabled(state_.sizeBoxesEnabled);
}

void frmPaper::readBoxes() {
  state_.height = Text1_->text().toStdString();
  state_.width = Text2_->text().toStdString();
}

bool frmPaper::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == Text1_) Text1_LostFocus();
    if (watched == Text2_) Text2_LostFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void frmPaper::Text1_LostFocus() {
  readBoxes();
  state_.height = ReformatPaperSizeBox(state_, state_.height);
  Text1_->setText(QString::fromStdString(state_.height));
}

void frmPaper::Text2_LostFocus() {
  readBoxes();
  state_.width = ReformatPaperSizeBox(state_, state_.width);
  Text2_->setText(QString::fromStdString(state_.width));
}

void frmPaper::cmdOK_Click() {
  readBoxes();
  ApplyPaperDialog(session_, state_, GetPrinterOrientation(probePrinter));
  if (printNow) printNow();
  session_.DialogId = 0;
  accept();
}

void frmPaper::cmdCancel_Click() {
  session_.DialogId = 0;
  reject();
}

void frmPaper::done(int result) {
  if (session_.DialogId == PaperDialogId) session_.DialogId = 0;
  QDialog::done(result);
}

} // namespace qora::output
