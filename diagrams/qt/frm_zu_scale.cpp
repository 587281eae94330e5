#include "diagrams/qt/frm_zu_scale.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::diagrams {

frmZuScale::frmZuScale(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setModal(true);
  const ScaleChoice choice = OpenScaleChoice(session_);
  const QString caption = QString::fromStdString(choice.Caption);
  setWindowTitle(caption);
  auto *layout = new QVBoxLayout(this);
  auto *frame = new QGroupBox(caption, this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto *inner = new QVBoxLayout(frame);
  auto *options = new QHBoxLayout;
  opt_[0] = new QRadioButton(QString::fromUtf8("する"), frame);
  opt_[1] = new QRadioButton(QString::fromUtf8("しない"), frame);
  options->addWidget(opt_[0]);
  options->addWidget(opt_[1]);
  inner->addLayout(options);
  lbl1_ = new QLabel(QString::fromUtf8("スケールの倍率        （最初のスケール：１）"), frame);
  lbl1_->setObjectName(QStringLiteral("lbl1"));
  txt1_ = new QLineEdit(frame);
  txt1_->setObjectName(QStringLiteral("txt1"));
  auto *factor = new QHBoxLayout;
  factor->addWidget(lbl1_);
  factor->addWidget(txt1_);
  inner->addLayout(factor);
  layout->addWidget(frame);
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });
  // Enter in the factor box confirms the factor typed, as in the other
  // one-number dialogs: with no next control the key goes on from the box to
  // the dialog, which presses its default button, OK (the first of its
  // buttons after the box).
  platform::attachNumericKeyFilter(txt1_, platform::NumericFilter::UnsignedReal,
                                   *session_.data.messages, nullptr);

  opt_[choice.ChangeOn ? 0 : 1]->setChecked(true);
  txt1_->setText(QString::fromStdString(choice.FactorText));
  updateScaleEntry();
  connect(opt_[0], &QRadioButton::clicked, this, [this] {
    ScaleChoice c;
    c.FactorText = txt1_->text().toStdString();
    ScaleChangeClicked(c);
    txt1_->setText(QString::fromStdString(c.FactorText));
    updateScaleEntry();
  });
  connect(opt_[1], &QRadioButton::clicked, this, [this] { updateScaleEntry(); });
  services_.Place(this);
}

void frmZuScale::updateScaleEntry() {
  const bool on = opt_[0]->isChecked();
  txt1_->setEnabled(on);
  lbl1_->setStyleSheet(on ? QStringLiteral("color: #000000") : QStringLiteral("color: #808080"));
}

bool frmZuScale::confirm() {
  if (answered_) return true;
  if (!services_.WindowOpen()) {
    answered_ = true;
    QDialog::reject();
    return true;
  }
  ScaleChoice c;
  c.ChangeOn = opt_[0]->isChecked();
  c.FactorText = txt1_->text().toStdString();
  bool redraw = false;
  if (!ConfirmScaleChoice(session_, *session_.data.messages, c, redraw)) {
    txt1_->setFocus();
    return false;
  }
  answered_ = true;
  txt1_->setText(QString::fromStdString(AcceptedFactorText(c.FactorText)));
  if (redraw) services_.Refresh(session_);
  accept();
  return true;
}

void frmZuScale::reject() {
  if (!answered_) {
    answered_ = true;
    if (services_.WindowOpen()) CancelScaleChoice(session_);
  }
  QDialog::reject();
}

void frmZuScale::done(int result) {
  CloseScaleChoice(session_);
  QDialog::done(result);
}

bool frmZuScale::Run(engine::Session &session, const FormServices &services) {
  frmZuScale form(session, services);
  return services.Run(form, session.DialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
