#include "views/isolated_node_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qora::views {

frmTandoku::frmTandoku(engine::Session &session, platform::MessageBoxes &messages,
                       PlaceDialog place, engine::ViewRefresh refresh, QWidget *parent)
    : OptionDialogBase(session, messages, engine::IsolatedNodeDialogId, std::move(refresh),
                       parent) {
  setWindowTitle(QString::fromUtf8("単独節点"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("部材が接続しない節点を図化しますか？"), this));
  auto *buttons = new QHBoxLayout;
  yes_ = new QPushButton(QString::fromUtf8("はい"), this);
  auto *no = new QPushButton(QString::fromUtf8("いいえ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  yes_->setObjectName(QStringLiteral("cmdYes"));
  no->setObjectName(QStringLiteral("cmdNo"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  no->setAutoDefault(false);
  cancel->setAutoDefault(false);
  yes_->setDefault(true); // Enter answers はい
  buttons->addWidget(yes_);
  buttons->addWidget(no);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(yes_, &QPushButton::clicked, this, [this] { answer(engine::IsolatedNodeAnswer::Yes); });
  connect(no, &QPushButton::clicked, this, [this] { answer(engine::IsolatedNodeAnswer::No); });
  connect(cancel, &QPushButton::clicked, this,
          [this] { answer(engine::IsolatedNodeAnswer::Cancel); });
  openAs(place);
}

void frmTandoku::answer(engine::IsolatedNodeAnswer a) {
  engine::AnswerIsolatedNodes(session_, a, refresh_);
  if (a == engine::IsolatedNodeAnswer::Cancel)
    reject();
  else
    accept();
}

} // namespace qora::views
