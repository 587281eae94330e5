#include "diagrams/qt/frm_range_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "diagrams/qt/frm_dir_select.h"
#include "diagrams/qt/frm_range_field.h"
#include "diagrams/range_choice.h"
#include "engine/session.h"
#include "platform/qt/enter_press.h"

namespace qora::diagrams {

RangeDialogBase::RangeDialogBase(engine::Session &session, FormServices services,
                                 const QString &label)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8("図化範囲"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  label1_ = new QLabel(label, this);
  label1_->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label1_);
  auto *row = new QHBoxLayout;
  auto *label2 = new QLabel(QString::fromUtf8("図化範囲"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  row->addWidget(label2);
  for (int i = 0; i < 2; ++i) {
    txt1_[i] = new RangeField(*session_.data.messages, this);
    txt1_[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
    row->addWidget(txt1_[i]);
    if (i == 0) row->addWidget(new QLabel(QString::fromUtf8("～"), this));
  }
  layout->addLayout(row);
  auto *buttons = new QHBoxLayout;
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  // Neither button is a default: Enter in a field moves on, and only the
  // button that has the focus answers Enter.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  platform::pressOnEnter(ok);
  platform::pressOnEnter(cancel);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  txt1_[0]->setNext(txt1_[1]);
  txt1_[1]->setNext(ok);
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
}

bool RangeDialogBase::fieldsAccepted() {
  for (RangeField *f : txt1_)
    if (!f->validate()) return false;
  return true;
}

void RangeDialogBase::reject() {
  answered_ = true;
  QDialog::reject();
}

void RangeDialogBase::done(int result) {
  CloseRangeDialog(session_);
  QDialog::done(result);
}

// --- support reactions ----------------------------------------------------------------

frmSupHani::frmSupHani(engine::Session &session, FormServices services)
    : RangeDialogBase(session, std::move(services), QString::fromUtf8("支点反力図")) {
  services_.Place(this);
  const RangePair stored = LoadReactionRange(session_);
  txt1_[0]->loadValue(stored.From);
  txt1_[1]->loadValue(stored.To);
}

void frmSupHani::confirm() {
  if (answered_ || !fieldsAccepted()) return;
  answered_ = true;
  hide();
  const RangePair typed{txt1_[0]->value(), txt1_[1]->value()};
  if (services_.WindowOpen() && StoreReactionRange(session_, typed)) {
    frmDirSelect::Run(session_, services_);
    if (session_.ReactionChainCancelled != 1 && services_.WindowOpen()) {
      services_.Refresh(session_);
      redrawn_ = true;
    }
  }
  accept();
}

bool frmSupHani::Run(engine::Session &session, const FormServices &services) {
  frmSupHani form(session, services);
  services.Run(form, session.DialogId);
  return form.redrawn();
}

// --- loads --------------------------------------------------------------------------------

frmLoadHani::frmLoadHani(engine::Session &session, FormServices services, PrepareLoadFn prepare)
    : RangeDialogBase(session, std::move(services), QString::fromUtf8("ＣＭＱ荷重")),
      prepare_(std::move(prepare)) {
  services_.Place(this);
  kind_ = RangeLoadKind(session_);
  const std::string caption = LoadKindCaption(kind_);
  if (!caption.empty()) label1_->setText(QString::fromStdString(caption));
  const RangePair stored = LoadLoadRange(session_, kind_);
  txt1_[0]->loadValue(stored.From);
  txt1_[1]->loadValue(stored.To);
}

void frmLoadHani::confirm() {
  if (answered_ || !fieldsAccepted()) return;
  answered_ = true;
  hide();
  const RangePair typed{txt1_[0]->value(), txt1_[1]->value()};
  if (services_.WindowOpen() && StoreLoadRange(session_, kind_, typed)) {
    const int w = session_.CurrentWindow;
    const int currentKind = w >= 0 && std::size_t(w) < session_.LoadDiagramOptions.size()
                                ? session_.LoadDiagramOptions[std::size_t(w)].LoadKind
                                : -1;
    bool goOn = true;
    if (LoadKindHasDirections(currentKind)) {
      frmDirSelect::Run(session_, services_);
      goOn = session_.LoadChainCancelled != 1;
    }
    if (goOn && services_.WindowOpen() && prepare_ && prepare_(session_) == 0) {
      services_.Refresh(session_);
      redrawn_ = true;
    }
  }
  accept();
}

bool frmLoadHani::Run(engine::Session &session, const FormServices &services,
                      PrepareLoadFn prepare) {
  frmLoadHani form(session, services, std::move(prepare));
  services.Run(form, session.DialogId);
  return form.redrawn();
}

} // namespace qora::diagrams
