#include "diagrams/qt/frm_pre_kentei.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::diagrams {
namespace {

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), int(s.size()));
}

} // namespace

frmPreKentei::frmPreKentei(engine::Session &session, FormServices services,
                           std::function<void()> openOutputSelection)
    : QDialog(services.parent), session_(session), services_(std::move(services)),
      openOutputSelection_(std::move(openOutputSelection)) {
  setWindowTitle(text(CheckOptionFormCaption));
  setModal(true);
  auto *layout = new QVBoxLayout(this);

  auto *frame1 = new QGroupBox(QString::fromUtf8(" 出力項目 "), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto *items = new QHBoxLayout(frame1);
  chkM_ = new QCheckBox(QString::fromUtf8(" Ｍ値"), frame1);
  chkQ_ = new QCheckBox(QString::fromUtf8(" Ｑ値"), frame1);
  chkM_->setObjectName(QStringLiteral("chkM"));
  chkQ_->setObjectName(QStringLiteral("chkQ"));
  items->addWidget(chkM_);
  items->addWidget(chkQ_);
  layout->addWidget(frame1);

  auto *frame2 = new QGroupBox(QString::fromUtf8(" 図化部材の指定 "), this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto *members = new QVBoxLayout(frame2);
  const char *captions[] = {" 新規指定", " 全部材", " 前指定と同じ"};
  for (int i = 0; i < 3; ++i) {
    option1_[std::size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), frame2);
    option1_[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    members->addWidget(option1_[std::size_t(i)]);
  }
  layout->addWidget(frame2);

  auto *levelRow = new QHBoxLayout;
  auto *label = new QLabel(QString::fromUtf8("警告レベル部材の検定値"), this);
  label->setObjectName(QStringLiteral("Label1"));
  txtLevel_ = new QLineEdit(this);
  txtLevel_->setObjectName(QStringLiteral("txtLevel"));
  levelRow->addWidget(label);
  levelRow->addWidget(txtLevel_);
  layout->addLayout(levelRow);

  QPushButton *ok = platform::addOkCancelRow(*this, layout, [this] { confirm(); }).ok;
  if (session_.data.messages)
    platform::attachNumericKeyFilter(txtLevel_, platform::NumericFilter::UnsignedReal,
                                     *session_.data.messages, ok);

  // Load: DialogId 32, the work copy of the window's record shown.
  CheckOptionForm form;
  LoadCheckOptionForm(session_, form);
  chkM_->setChecked(form.chkM == 1);
  chkQ_->setChecked(form.chkQ == 1);
  if (form.option >= 0 && form.option <= 2) option1_[std::size_t(form.option)]->setChecked(true);
  txtLevel_->setText(QString::fromStdString(form.txtLevel));
  services_.Place(this);
}

CheckOptionForm frmPreKentei::readControls() const {
  CheckOptionForm form;
  form.chkM = chkM_->isChecked() ? 1 : 0;
  form.chkQ = chkQ_->isChecked() ? 1 : 0;
  for (int i = 0; i < 3; ++i)
    if (option1_[std::size_t(i)]->isChecked()) form.option = i;
  form.txtLevel = txtLevel_->text().toStdString();
  return form;
}

void frmPreKentei::confirm() {
  if (answered_) return;
  answered_ = true;
  CheckChainHooks hooks;
  hooks.enableAll = [this] { services_.EnableAll(); };
  if (!services_.WindowOpen()) {
    // The window went away while the dialog was open: nothing to store.
    CancelCheckOptionForm(session_, hooks);
    QDialog::reject();
    return;
  }
  hooks.refresh = [this] { services_.Refresh(session_); };
  hooks.openOutputSelection = [this] {
    hide();
    if (openOutputSelection_) openOutputSelection_();
  };
  ApplyCheckOptionForm(session_, session_.CheckOptionsWork, readControls(), hooks);
  accept();
}

void frmPreKentei::reject() {
  if (!answered_) {
    answered_ = true;
    CheckChainHooks hooks;
    hooks.enableAll = [this] { services_.EnableAll(); };
    CancelCheckOptionForm(session_, hooks);
  }
  QDialog::reject();
}

bool frmPreKentei::Run(engine::Session &session, const FormServices &services,
                       std::function<void()> openOutputSelection) {
  frmPreKentei form(session, services, std::move(openOutputSelection));
  return services.Run(form, CheckOptionDialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
