#include "views/option_dialog_base.h"

#include "engine/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/dialog_buttons.h"
#include "views/number_range_field.h"

namespace qora::views {

OptionDialogBase::OptionDialogBase(engine::Session &session, platform::MessageBoxes &messages,
                                   std::int16_t id, engine::ViewRefresh refresh, QWidget *parent)
    : QDialog(parent), session_(session), messages_(messages), refresh_(std::move(refresh)),
      id_(id) {
  setModal(true);
}

OptionDialogBase::~OptionDialogBase() {
  if (session_.DialogId == id_) session_.DialogId = 0;
}

void OptionDialogBase::openAs(const PlaceDialog &place) {
  session_.DialogId = id_;
  adjustSize();
  if (place) place(this);
}

void OptionDialogBase::addRangeFields(QBoxLayout *row, NumberRangeField *&from,
                                      NumberRangeField *&to) {
  from = new NumberRangeField(messages_, this);
  to = new NumberRangeField(messages_, this);
  from->setObjectName(QStringLiteral("txt1_0"));
  to->setObjectName(QStringLiteral("txt1_1"));
  row->addWidget(from);
  row->addWidget(new QLabel(QString::fromUtf8("～"), this));
  row->addWidget(to);
}

QPushButton *OptionDialogBase::addOkCancelRow(QBoxLayout *layout, std::function<void()> confirm) {
  const platform::OkCancelButtons b = platform::addOkCancelRow(*this, layout, std::move(confirm));
  for (QPushButton *button : {b.ok, b.cancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  return b.ok;
}

void OptionDialogBase::done(int result) {
  if (session_.DialogId == id_) session_.DialogId = 0;
  QDialog::done(result);
}

} // namespace qora::views
