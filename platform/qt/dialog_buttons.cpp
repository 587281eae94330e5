#include "platform/qt/dialog_buttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include "platform/qt/enter_press.h"

namespace qora::platform {

OkCancelButtons addOkCancelRow(QDialog &dialog, QBoxLayout *layout, std::function<void()> confirm) {
  auto *buttons = new QHBoxLayout;
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), &dialog);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), &dialog);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  pressOnEnter(ok);
  pressOnEnter(cancel);
  QObject::connect(ok, &QPushButton::clicked, &dialog, std::move(confirm));
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.reject(); });
  return {ok, cancel};
}

} // namespace qora::platform
