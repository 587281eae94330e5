#include "diagrams/qt/frm_decimal.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "diagrams/decimal_choice.h"
#include "engine/session.h"
#include "engine/view_dialog_common.h"
#include "platform/message_box.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::diagrams {

frmDecimal::frmDecimal(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8("小数点以下の桁数指定"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("小数点以下桁数 （－１～６）"), this), 0, 1);
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  const DecimalChoice d = OpenDecimalChoice(session_);
  services_.Place(this);
  for (int i = 0; i < DecimalBoxCount; ++i) {
    labels_[std::size_t(i)] = new QLabel(QString::fromStdString(d.Labels[std::size_t(i)]), this);
    txt1_[std::size_t(i)] = new QLineEdit(this);
    txt1_[std::size_t(i)]->setObjectName(QStringLiteral("txt1_%1").arg(i));
    platform::attachNumericKeyFilter(txt1_[std::size_t(i)], platform::NumericFilter::SignedInteger,
                                     *session_.data.messages, ok);
    txt1_[std::size_t(i)]->installEventFilter(this);
    txt1_[std::size_t(i)]->setText(QString::fromStdString(d.Texts[std::size_t(i)]));
    accepted_[std::size_t(i)] = d.Texts[std::size_t(i)];
    grid->addWidget(labels_[std::size_t(i)], i + 1, 0);
    grid->addWidget(txt1_[std::size_t(i)], i + 1, 1);
    const bool visible = i < d.VisibleRows;
    labels_[std::size_t(i)]->setVisible(visible);
    txt1_[std::size_t(i)]->setVisible(visible);
  }
  layout->addLayout(grid);
  layout->addWidget(new QLabel(QString::fromUtf8("指定が－１の場合は整数表示となります"), this));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmDecimal::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusOut && !checking_) {
    auto *fe = static_cast<QFocusEvent *>(event);
    if (fe->reason() != Qt::ActiveWindowFocusReason && fe->reason() != Qt::PopupFocusReason)
      for (int i = 0; i < DecimalBoxCount; ++i)
        if (watched == txt1_[std::size_t(i)]) checkBox(i);
  }
  return QDialog::eventFilter(watched, event);
}

bool frmDecimal::checkBox(int i) {
  QLineEdit *box = txt1_[std::size_t(i)];
  const std::string text = box->text().toStdString();
  if (text == accepted_[std::size_t(i)]) return true;
  if (const auto accepted = CheckDecimalText(text)) {
    accepted_[std::size_t(i)] = *accepted;
    box->setText(QString::fromStdString(*accepted));
    return true;
  }
  checking_ = true;
  session_.data.messages->show(std::string(engine::DataSettingErrorMessage));
  box->setFocus();
  checking_ = false;
  return false;
}

bool frmDecimal::confirm() {
  std::array<std::string, DecimalBoxCount> texts;
  for (int i = 0; i < DecimalBoxCount; ++i)
    texts[std::size_t(i)] = txt1_[std::size_t(i)]->text().toStdString();
  int bad = -1;
  if (!services_.WindowOpen()) {
    reject();
    return false;
  }
  checking_ = true;
  const bool ok = ConfirmDecimalChoice(session_, *session_.data.messages, texts, bad);
  checking_ = false;
  if (!ok) {
    if (bad >= 0) txt1_[std::size_t(bad)]->setFocus();
    return false;
  }
  accept();
  return true;
}

void frmDecimal::done(int result) {
  CloseDecimalChoice(session_);
  QDialog::done(result);
}

bool frmDecimal::Run(engine::Session &session, const FormServices &services) {
  frmDecimal form(session, services);
  return services.Run(form, session.DialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
