#include "views/option_dialog_base.h"

#include "engine/session.h"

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

void OptionDialogBase::done(int result) {
  if (session_.DialogId == id_) session_.DialogId = 0;
  QDialog::done(result);
}

} // namespace qora::views
