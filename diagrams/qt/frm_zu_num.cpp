#include "diagrams/qt/frm_zu_num.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "diagrams/chain_window.h"
#include "diagrams/qt/frm_zu_out.h"
#include "diagrams/qt/frm_zu_scale.h"
#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"

namespace qora::diagrams {

ValueOutputDialog::ValueOutputDialog(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setModal(true);
}

void ValueOutputDialog::build(bool valuesFirst) {
  const int id = session_.DialogId;
  auto *layout = new QVBoxLayout(this);
  frame1_ = new QGroupBox(QString::fromUtf8("数値の出力"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto *values = new QHBoxLayout(frame1_);
  for (const char *caption : {"する", "しない"}) {
    auto *b = new QRadioButton(QString::fromUtf8(caption), frame1_);
    b->setObjectName(QStringLiteral("Option1_%1").arg(option1_.size()));
    values->addWidget(b);
    option1_.push_back(b);
    connect(b, &QRadioButton::clicked, this, [this] { updateValueOutputFrame(); });
  }
  option1_[1]->setChecked(true);
  const bool deformation = id == ChainId::Deformation;
  frame2_ = new QGroupBox(QString::fromUtf8(deformation ? "数値出力指定" : "図化成分の指定"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto *members = new QVBoxLayout(frame2_);
  std::vector<std::string> captions;
  if (deformation)
    captions = {"新規指定", "前指定と同じ"};
  else
    captions = {"新規指定", "自動セット", "前指定と同じ"};
  const std::string automatic = AutomaticChoiceCaption(id);
  if (!deformation && !automatic.empty()) captions[1] = automatic;
  for (const std::string &caption : captions) {
    auto *b = new QRadioButton(QString::fromStdString(caption), frame2_);
    b->setObjectName(QStringLiteral("Option2_%1").arg(option2_.size()));
    members->addWidget(b);
    option2_.push_back(b);
  }
  if (valuesFirst) {
    layout->addWidget(frame1_);
    layout->addWidget(frame2_);
  } else {
    layout->addWidget(frame2_);
    layout->addWidget(frame1_);
  }
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });
}

void ValueOutputDialog::load() {
  const ValueOutputForm f = OpenValueOutputDialog(session_);
  option1_[f.ValuesOn ? 0 : 1]->setChecked(true);
  if (f.MemberButton >= 0 && f.MemberButton < int(option2_.size()))
    option2_[std::size_t(f.MemberButton)]->setChecked(true);
  updateValueOutputFrame();
  services_.Place(this);
}

void ValueOutputDialog::updateValueOutputFrame() {
  const bool enabled = ValueOutputFrameEnabled(session_.DialogId, formState());
  if (frame2_->isEnabled() != enabled) frame2_->setEnabled(enabled);
}

ValueOutputForm ValueOutputDialog::formState() const {
  ValueOutputForm f;
  f.ValuesOn = option1_[0]->isChecked();
  for (std::size_t i = 0; i < option2_.size(); ++i)
    if (option2_[i]->isChecked()) f.MemberButton = int(i);
  return f;
}

void ValueOutputDialog::confirm() {
  if (answered_) return;
  answered_ = true;
  hide();
  if (!services_.WindowOpen()) {
    CancelValueOutputDialog(session_);
    QDialog::reject();
    return;
  }
  const ValueOutputNext next = ApplyValueOutputOptions(session_, *session_.data.messages,
                                                       session_.ValueOutputWork, formState());
  if (next == ValueOutputNext::OutputSelection) {
    frmZuOut::RunForValues(session_, services_);
  } else if (next == ValueOutputNext::ScaleDialog) {
    // Drawn once with the stored factor before the scale is offered.
    services_.Refresh(session_);
    if (IsScaleDialogNeeded(session_.DialogId) && services_.WindowOpen())
      frmZuScale::Run(session_, services_);
    else
      session_.DialogId = 0;
  }
  accept();
}

void ValueOutputDialog::reject() {
  if (!answered_) {
    answered_ = true;
    CancelValueOutputDialog(session_);
  }
  QDialog::reject();
}

frmZuNum1::frmZuNum1(engine::Session &session, FormServices services)
    : ValueOutputDialog(session, std::move(services)) {
  setWindowTitle(QString::fromUtf8("変形図"));
  build(true);
  load();
}

frmZuNum2::frmZuNum2(engine::Session &session, FormServices services)
    : ValueOutputDialog(session, std::move(services)) {
  build(false);
  const std::string caption = ValueOutputCaption(session_.DialogId);
  if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
  load();
}

bool RunValueOutputChain(engine::Session &session, const FormServices &services) {
  const int id = session.DialogId;
  if (id == ChainId::Deformation) {
    frmZuNum1 form(session, services);
    return services.Run(form, id) == QDialog::Accepted;
  }
  frmZuNum2 form(session, services);
  return services.Run(form, id) == QDialog::Accepted;
}

} // namespace qora::diagrams
