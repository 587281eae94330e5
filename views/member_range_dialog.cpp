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
  addRangeFields(row, from_, to_);
  layout->addLayout(row);

  QPushButton *ok = addOkCancelRow(layout, [this] { confirm(); });
  from_->setNextControl(to_);
  to_->setNextControl(ok);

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
