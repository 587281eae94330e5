#include "registration/qt/frm_entry1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/session.h"
#include "registration/entry_store.h"
#include "registration/qt/entry_list.h"
#include "registration/register_drawing.h"

namespace qora::registration {

frmEntry1::frmEntry1(engine::Session &session, EntryDialogHooks hooks, QWidget *parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
  setWindowTitle(QString::fromUtf8(RegisterDialogCaption));
  setModal(true);
  setFont(QFont(QString::fromUtf8("ＭＳ ゴシック")));
  auto *layout = new QVBoxLayout(this);
  spr1_ = CreateEntryList(this, true);
  layout->addWidget(spr1_);
  auto *buttons = new QHBoxLayout;
  auto *entry = new QPushButton(QString::fromUtf8("登録"), this);
  auto *del = new QPushButton(QString::fromUtf8("抹消"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  entry->setObjectName(QStringLiteral("cmdEntry"));
  del->setObjectName(QStringLiteral("cmdDelete"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addStretch();
  buttons->addWidget(entry);
  buttons->addWidget(del);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(entry, &QPushButton::clicked, this, [this] { cmdEntry_Click(); });
  connect(del, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // Load: the dialog id, cleared buffers, the place, the list.
  session_.DialogId = RegisterDialogId;
  ClearEntryRecord(state_);
  if (hooks_.place) hooks_.place(this);
  FillEntryList(spr1_, LoadRegistrationList(session_, state_));
}

frmEntry1::~frmEntry1() {
  unload();
}

void frmEntry1::cmdEntry_Click() {
  if (!hooks_.windowOpen || hooks_.windowOpen()) {
    const int row = ActiveEntryRow(spr1_);
    RegisterDrawing(session_, state_, row, EntryRowText(spr1_, row));
  }
  accept();
}

void frmEntry1::cmdDelete_Click() {
  DeleteDrawingRegistration(session_, state_, ActiveEntryRow(spr1_));
  accept();
}

void frmEntry1::cmdCancel_Click() {
  reject();
}

void frmEntry1::done(int result) {
  unload();
  QDialog::done(result);
}

void frmEntry1::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (hooks_.closing) hooks_.closing();
  session_.DialogId = 0;
}

} // namespace qora::registration
