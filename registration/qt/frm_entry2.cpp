#include "registration/qt/frm_entry2.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/session.h"
#include "registration/entry_store.h"
#include "registration/qt/entry_list.h"

namespace qora::registration {

frmEntry2::frmEntry2(engine::Session &session, EntryDialogHooks hooks, RecallServices services,
                     QWidget *parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8(RecallDialogCaption));
  setModal(true);
  setFont(QFont(QString::fromUtf8("ＭＳ ゴシック")));
  auto *layout = new QVBoxLayout(this);
  spr1_ = CreateEntryList(this, false);
  layout->addWidget(spr1_);
  auto *buttons = new QHBoxLayout;
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(spr1_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    spr1_->setCurrentCell(row, 0);
    cmdOK_Click();
  });

  // Load: the dialog id, cleared buffers, the place, the list.
  session_.DialogId = RecallDialogId;
  ClearEntryRecord(state_);
  if (hooks_.place) hooks_.place(this);
  FillEntryList(spr1_, LoadRegistrationList(session_, state_));
}

frmEntry2::~frmEntry2() {
  unload();
}

void frmEntry2::cmdOK_Click() {
  if (!hooks_.windowOpen || hooks_.windowOpen())
    RecallChosenRow(session_, state_, ActiveEntryRow(spr1_), services_);
  accept();
}

void frmEntry2::cmdCancel_Click() {
  reject();
}

void frmEntry2::done(int result) {
  unload();
  QDialog::done(result);
}

void frmEntry2::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (hooks_.closing) hooks_.closing();
  session_.DialogId = 0;
}

} // namespace qora::registration
