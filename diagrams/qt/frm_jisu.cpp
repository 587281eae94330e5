#include "diagrams/qt/frm_jisu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "diagrams/chain_prepare.h"
#include "diagrams/mode_choice.h"
#include "diagrams/qt/frm_zu_scale.h"
#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::diagrams {

frmJisu::frmJisu(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8("計算次数指定"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  auto *label = new QLabel(QString::fromUtf8("図化を行う固有モード次数"), this);
  label->setObjectName(QStringLiteral("lbl1"));
  txt1_ = new QLineEdit(this);
  txt1_->setObjectName(QStringLiteral("txt1"));
  txt1_->setMaxLength(3);
  row->addWidget(label);
  row->addWidget(txt1_);
  layout->addLayout(row);
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });
  // Enter in the box confirms the number typed: with no next control the key
  // goes on from the box to the dialog, which presses its default button, OK
  // (the first of its buttons after the box).
  platform::attachNumericKeyFilter(txt1_, platform::NumericFilter::Digit, *session_.data.messages,
                                   nullptr);

  const std::string shown = OpenModeChoice(session_);
  services_.Place(this);
  txt1_->setText(QString::fromStdString(shown));
}

bool frmJisu::confirm() {
  if (answered_) return valid_;
  answered_ = true;
  if (!services_.WindowOpen()) {
    CancelModeChoice(session_);
    QDialog::reject();
    return false;
  }
  valid_ = ConfirmModeChoice(session_, *session_.data.messages, txt1_->text().toStdString());
  if (valid_)
    accept();
  else
    QDialog::reject();
  return valid_;
}

void frmJisu::reject() {
  if (!answered_) {
    answered_ = true;
    CancelModeChoice(session_);
  }
  QDialog::reject();
}

void frmJisu::done(int result) {
  // Closing hands back no chain: a valid choice starts the mode chain anew.
  session_.DialogId = 0;
  QDialog::done(result);
}

bool frmJisu::Run(engine::Session &session, const FormServices &services) {
  bool valid = false;
  {
    frmJisu form(session, services);
    services.Run(form, session.DialogId);
    valid = form.valid_;
  }
  if (!valid || !services.WindowOpen()) return false;
  session.DialogId = 15;
  if (!ApplyModeNumber(session, *session.data.messages)) return true;
  services.Refresh(session);
  if (services.WindowOpen()) frmZuScale::Run(session, services);
  return true;
}

} // namespace qora::diagrams
