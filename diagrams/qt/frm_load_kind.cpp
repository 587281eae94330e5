#include "diagrams/qt/frm_load_kind.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "diagrams/qt/frm_kaju.h"
#include "diagrams/qt/frm_range_dialogs.h"
#include "engine/session.h"

namespace qora::diagrams {

std::int16_t PrepareLoadDiagramWithForms(engine::Session &session, const FormServices &services) {
  return PrepareLoadDiagram(session, [&session, &services] { frmKaju::Run(session, services); });
}

LoadChainDialogs LoadChainForms(engine::Session &session, const FormServices &services) {
  LoadChainDialogs d;
  d.showCaseDialog = [&session, services] { frmKaju::Run(session, services); };
  d.showRangeDialog = [&session, services] {
    frmLoadHani::Run(session, services, [services](engine::Session &s) {
      return int(PrepareLoadDiagramWithForms(s, services));
    });
  };
  return d;
}

frmLoadKind::frmLoadKind(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QStringLiteral("荷重種別指定"));
  setModal(true);
  Frame1 = new QGroupBox(QStringLiteral("荷重種別"), this);
  auto *frameLayout = new QVBoxLayout(Frame1);
  auto *group = new QButtonGroup(this);
  const char *captions[5] = {"節点荷重", "ＣＭＱ荷重", "部材荷重", "強制変位", "温度荷重"};
  for (int i = 0; i < 5; ++i) {
    optLoadKind[std::size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), Frame1);
    group->addButton(optLoadKind[std::size_t(i)], i);
    frameLayout->addWidget(optLoadKind[std::size_t(i)]);
  }
  cmdOK = new QPushButton(QStringLiteral("Ｏ Ｋ"), this);
  cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cmdOK->setDefault(true);
  auto *buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  // Loading: the chain's id, the place, the window's last kind.
  session_.DialogId = LoadChainDialogId;
  adjustSize();
  services_.Place(this);
  selectKind(LoadLoadKindOption(session_));
}

frmLoadKind::~frmLoadKind() {
  if (session_.DialogId == LoadChainDialogId) CloseLoadKind(session_);
}

void frmLoadKind::Run(engine::Session &session, const FormServices &services) {
  frmLoadKind form(session, services);
  services.Run(form, LoadChainDialogId);
}

int frmLoadKind::selectedKind() const {
  for (int i = 0; i < 5; ++i)
    if (optLoadKind[std::size_t(i)]->isChecked()) return i;
  return -1;
}

void frmLoadKind::selectKind(int kind) {
  if (kind >= 0 && kind < 5) optLoadKind[std::size_t(kind)]->setChecked(true);
}

void frmLoadKind::confirm() {
  if (answered_) return;
  answered_ = true;
  hide();
  if (services_.WindowOpen())
    ConfirmLoadKind(session_, selectedKind(), LoadChainForms(session_, services_));
  accept();
}

void frmLoadKind::reject() {
  answered_ = true;
  QDialog::reject();
}

void frmLoadKind::done(int result) {
  // Every way of closing ends the chain.
  CloseLoadKind(session_);
  QDialog::done(result);
}

} // namespace qora::diagrams
