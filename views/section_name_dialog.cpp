#include "views/section_name_dialog.h"

#include "engine/session.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qora::views {

frmDanmen::frmDanmen(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place,
                     engine::ViewRefresh refresh, QWidget *parent)
    : OptionDialogBase(session, messages, engine::SectionNameDialogId, std::move(refresh), parent) {
  setWindowTitle(QString::fromUtf8("断面記号"));
  auto *layout = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QString::fromUtf8("断面記号　出力部材"), this);
  auto *frameLayout = new QVBoxLayout(frame);
  static const char *const Captions[] = {"骨組部材", "トラス部材", "壁部材"};
  for (std::size_t i = 0; i < 3; ++i) {
    checks_[i] = new QCheckBox(QString::fromUtf8(Captions[i]), frame);
    frameLayout->addWidget(checks_[i]);
  }
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  ok_ = new QPushButton(QString::fromUtf8("ＯＫ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setAutoDefault(false);
  ok_->setDefault(true); // Enter presses OK
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  openAs(place);
  const engine::SectionNameForm form = engine::LoadSectionNameForm(session_, session_.DialogWindow);
  for (std::size_t i = 0; i < 3; ++i)
    checks_[i]->setChecked(form[i] == 1);
}

void frmDanmen::confirm() {
  engine::SectionNameForm form{};
  for (std::size_t i = 0; i < 3; ++i)
    form[i] = checks_[i]->isChecked() ? 1 : 0;
  engine::ConfirmSectionNames(session_, form, refresh_);
  accept();
}

} // namespace qora::views
