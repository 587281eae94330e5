#include "views/member_range_dialog.h"

#include "engine/session.h"
#include "engine/view_dialog_range_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/number_range_field.h"

namespace qora::views {

MemberRangeDialog::MemberRangeDialog(engine::Session &session, platform::MessageBoxes &messages,
                                     std::int16_t dialogId, const char *caption, const char *label,
                                     const PlaceDialog &place, engine::ViewRefresh refresh,
                                     QWidget *parent)
    : OptionDialogBase(session, messages, dialogId, std::move(refresh), parent) {
  setWindowTitle(QString::fromUtf8(caption));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8(label), this));
  auto *row = new QHBoxLayout;
  from_ = new NumberRangeField(messages_, this);
  to_ = new NumberRangeField(messages_, this);
  from_->setObjectName(QStringLiteral("txt1_0"));
  to_->setObjectName(QStringLiteral("txt1_1"));
  row->addWidget(from_);
  row->addWidget(new QLabel(QString::fromUtf8("～"), this));
  row->addWidget(to_);
  layout->addLayout(row);

  auto *buttons = new QHBoxLayout;
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton *b : {ok, cancel}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  from_->setNextControl(to_);
  to_->setNextControl(ok);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // Load.
  openAs(place);
  const engine::MemberRangeForm form =
      engine::LoadMemberRangeForm(session_, session_.DialogWindow, dialogId);
  from_->loadValue(engine::RangeFieldValue(form.From));
  to_->loadValue(engine::RangeFieldValue(form.To));
}

void MemberRangeDialog::confirm() {
  if (!NumberRangeField::validateAll({from_, to_})) return;
  engine::ConfirmMemberRange(session_, dialogId(),
                             {from_->text().toStdString(), to_->text().toStdString()}, refresh_);
  accept();
}

frmZaitan::frmZaitan(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place,
                     engine::ViewRefresh refresh, QWidget *parent)
    : MemberRangeDialog(session, messages, engine::EndConditionDialogId, "材端条件",
                        "材端条件 図化範囲", place, std::move(refresh), parent) {}

frmBuzai::frmBuzai(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place,
                   engine::ViewRefresh refresh, QWidget *parent)
    : MemberRangeDialog(session, messages, engine::LocalAxisDialogId, "部材座標方向軸",
                        "部材軸 図化範囲", place, std::move(refresh), parent) {}

} // namespace qora::views
