#include "output/qt/frm_scale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/session.h"
#include "output/qt/frm_print_layout.h"
#include "platform/qt/enter_press.h"
#include "platform/qt/numeric_key_filter.h"
#include "platform/qt/place_on_show.h"

namespace qora::output {

namespace {

QLabel *label(QWidget *parent, const char *name, const char *caption, int l, int t, int w, int h) {
  auto *x = new QLabel(QString::fromUtf8(caption), parent);
  x->setObjectName(QString::fromUtf8(name));
  placeTwips(x, l, t, w, h);
  return x;
}

QLineEdit *box(QWidget *parent, const QString &name, const std::string &text, int l, int t, int w,
               int h) {
  auto *x = new QLineEdit(QString::fromStdString(text), parent);
  x->setObjectName(name);
  placeTwips(x, l, t, w, h);
  return x;
}

} // namespace

frmScale::frmScale(engine::Session &session, QWidget *parent) : QDialog(parent), session_(session) {
  setModal(true);
  setWindowTitle(QString::fromUtf8("印刷スケールの設定"));
  sizeClientTwips(this, 6690, 4620);
  const ScaleDialogState d = LoadScaleDialog(session_);

  Label1_ = label(this, "Label1", "モデルのスケール  (0:自動)", 315, 360, 2580, 195);
  Label8_ = label(this, "Label8", "１／", 600, 720, 390, 195);
  txtScale_ = box(this, QStringLiteral("txtScale"), d.modelScale, 1200, 675, 735, 315);
  label(this, "Label9", "単位系 :", 3015, 720, 795, 210);
  lblUnit_ = label(this, "lblUnit", d.unitLabel.c_str(), 3915, 720, 900, 210);
  label(this, "Label4", "用紙余白(cm)", 315, 1440, 1200, 195);
  label(this, "Label5", "　 上　  　下　   　左　    右", 2970, 1440, 3405, 210);
  txtYt_ = box(this, QStringLiteral("txtYt"), d.upper, 3000, 1755, 800, 300);
  txtYb_ = box(this, QStringLiteral("txtYb"), d.under, 3840, 1755, 800, 300);
  txtYl_ = box(this, QStringLiteral("txtYl"), d.left, 4680, 1755, 800, 300);
  txtYr_ = box(this, QStringLiteral("txtYr"), d.right, 5520, 1755, 800, 300);
  QLabel *Label2 =
      label(this, "Label2", "変位、応力のスケール　　(0:画面と同比率)", 315, 2520, 3930, 195);
  QLabel *Label6 = label(this, "Label6", "  変位  　軸力   せん断力　ﾓｰﾒﾝﾄ", 2970, 2835, 3450, 210);
  QLabel *Label3 = label(this, "Label3", "紙面上で1cmに相当する値＝", 450, 3195, 2460, 195);
  const int strsLeft[4] = {3000, 3840, 4680, 5520};
  for (int i = 0; i < 4; ++i)
    txtStrs_[std::size_t(i)] = box(this, QStringLiteral("txtStrs_%1").arg(i),
                                   d.stressScales[std::size_t(i)], strsLeft[i], 3150, 800, 300);
  cmdCancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  placeTwips(cmdCancel_, 3060, 3920, 1500, 360);
  cmdOK_ = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  placeTwips(cmdOK_, 4815, 3920, 1500, 360);
  cmdOK_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  // Enter in the model scale box confirms; Enter in the other boxes moves on.
  cmdOK_->setDefault(true);
  platform::pressOnEnter(cmdOK_);
  platform::pressOnEnter(cmdCancel_);

  // Unit system 0: the model scale is automatic and cannot be edited.
  txtScale_->setEnabled(d.modelScaleEnabled);
  Label1_->setEnabled(d.modelScaleEnabled);
  Label8_->setEnabled(d.modelScaleEnabled);
  if (!d.stressScalesVisible) {
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(Label6)})
      w->hide();
    for (QLineEdit *b : txtStrs_)
      b->hide();
    placeTwips(cmdCancel_, 3060, 2520, 1500, 360);
    placeTwips(cmdOK_, 4815, 2520, 1500, 360);
    // Outer height 3630 twips, less a title bar of about 400.
    sizeClientTwips(this, 6690, 3230);
  }

  if (session_.data.messages) attachFilters();

  setTabOrder(txtScale_, txtStrs_[0]);
  setTabOrder(txtStrs_[0], txtStrs_[1]);
  setTabOrder(txtStrs_[1], txtStrs_[2]);
  setTabOrder(txtStrs_[2], txtStrs_[3]);
  setTabOrder(txtStrs_[3], txtYt_);
  setTabOrder(txtYt_, txtYb_);
  setTabOrder(txtYb_, txtYl_);
  setTabOrder(txtYl_, txtYr_);
  setTabOrder(txtYr_, cmdOK_);
  setTabOrder(cmdOK_, cmdCancel_);
  if (txtScale_->isEnabled())
    txtScale_->setFocus();
  else
    (d.stressScalesVisible ? txtStrs_[0] : txtYt_)->setFocus();

  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  platform::placeWhenShown(this, platform::centreOnScreen);
}

void frmScale::attachFilters() {
  platform::MessageBoxes &m = *session_.data.messages;
  using platform::NumericFilter;
  // No next control: Enter reaches the dialog, whose default button is OK.
  platform::attachNumericKeyFilter(txtScale_, NumericFilter::UnsignedReal, m, nullptr);
  platform::attachNumericKeyFilter(txtYt_, NumericFilter::UnsignedReal, m, txtYb_);
  platform::attachNumericKeyFilter(txtYb_, NumericFilter::UnsignedReal, m, txtYl_);
  platform::attachNumericKeyFilter(txtYl_, NumericFilter::UnsignedReal, m, txtYr_);
  platform::attachNumericKeyFilter(txtYr_, NumericFilter::UnsignedReal, m, cmdOK_);
  for (int i = 0; i < 4; ++i)
    platform::attachNumericKeyFilter(txtStrs_[std::size_t(i)], NumericFilter::UnsignedReal, m,
                                     i < 3 ? static_cast<QWidget *>(txtStrs_[std::size_t(i + 1)])
                                           : static_cast<QWidget *>(cmdOK_));
}

ScaleDialogState frmScale::controlState() const {
  ScaleDialogState d;
  d.modelScale = txtScale_->text().toStdString();
  d.upper = txtYt_->text().toStdString();
  d.under = txtYb_->text().toStdString();
  d.left = txtYl_->text().toStdString();
  d.right = txtYr_->text().toStdString();
  for (std::size_t i = 0; i < 4; ++i)
    d.stressScales[i] = txtStrs_[i]->text().toStdString();
  return d;
}

void frmScale::cmdOK_Click() {
  ApplyScaleDialog(session_, controlState());
  accept();
}

void frmScale::cmdCancel_Click() {
  reject();
}

} // namespace qora::output
