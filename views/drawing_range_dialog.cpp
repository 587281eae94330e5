#include "views/drawing_range_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/session.h"
#include "platform/message_box.h"
#include "platform/qt/enter_press.h"
#include "platform/qt/numeric_key_filter.h"
#include "views/number_range_field.h"

namespace qora::views {

frmHani::frmHani(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place,
                 engine::ViewRefresh refresh, std::function<void()> unload, QWidget *parent)
    : OptionDialogBase(session, messages, engine::DrawRangeDialogId, std::move(refresh), parent),
      unload_(std::move(unload)) {
  setWindowTitle(QString::fromUtf8("図化範囲指定"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("建物座標"), this));
  auto *grid = new QGridLayout;
  static const char *const Axes[] = {"Ｘ方向", "Ｙ方向", "Ｚ方向"};
  for (int a = 0; a < 3; ++a)
    grid->addWidget(new QLabel(QString::fromUtf8(Axes[a]), this), 0, a * 2, 1, 2, Qt::AlignHCenter);
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton *b : {ok, cancel}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    platform::pressOnEnter(b); // only while focused: Enter in a box moves on
  }
  for (int i = 0; i < 6; ++i) {
    auto *f = new QLineEdit(this);
    f->setObjectName(QStringLiteral("txt1_%1").arg(i));
    f->setMaxLength(engine::DrawRangeFieldMaxLength);
    f->setFixedHeight(twipsToPixels(350));
    f->installEventFilter(this);
    fields_[std::size_t(i)] = f;
    grid->addWidget(f, 1, i);
  }
  for (int i = 0; i < 6; ++i)
    platform::attachNumericKeyFilter(
        fields_[std::size_t(i)], platform::NumericFilter::RealExponent, messages_,
        i < 5 ? static_cast<QWidget *>(fields_[std::size_t(i + 1)]) : static_cast<QWidget *>(ok));
  layout->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // Load.
  openAs(place);
  const engine::DrawRangeTexts texts = engine::LoadDrawRangeFields(session_, session_.DialogWindow);
  for (std::size_t i = 0; i < 6; ++i) {
    const QString t = QString::fromStdString(texts[i]);
    // A stored value may print longer than can be typed; it is shown whole.
    if (t.size() > fields_[i]->maxLength()) fields_[i]->setMaxLength(int(t.size()));
    tags_[i] = t;
    fields_[i]->setText(t);
  }
}

bool frmHani::checkField(int i) {
  QLineEdit *f = fields_[std::size_t(i)];
  const QString text = f->text();
  if (text == tags_[std::size_t(i)]) return true;
  if (engine::DrawRangeFieldAcceptable(text.toStdString())) {
    tags_[std::size_t(i)] = text;
    refused_[std::size_t(i)].clear();
    return true;
  }
  refused_[std::size_t(i)] = text;
  checking_ = true;
  messages_.show(std::string(engine::DataSettingErrorMessage));
  checking_ = false;
  QTimer::singleShot(0, f, [f] { f->setFocus(Qt::OtherFocusReason); });
  return false;
}

bool frmHani::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusOut && !checking_) {
    for (int i = 0; i < 6; ++i)
      if (watched == fields_[std::size_t(i)]) {
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) checkField(i);
        break;
      }
  }
  return OptionDialogBase::eventFilter(watched, event);
}

void frmHani::confirm() {
  engine::DrawRangeTexts texts;
  for (std::size_t i = 0; i < 6; ++i)
    texts[i] = fields_[i]->text().toStdString();
  // A field holding a refused text keeps the dialog open (no second message:
  // leaving the field has shown it).
  for (std::size_t i = 0; i < 6; ++i)
    if (!engine::DrawRangeFieldAcceptable(texts[i])) {
      if (fields_[i]->text() != refused_[i]) checkField(int(i));
      fields_[i]->setFocus(Qt::OtherFocusReason);
      return;
    }
  if (engine::ConfirmDrawRange(session_, texts, refresh_) >= 0) return;
  accept();
}

void frmHani::done(int result) {
  OptionDialogBase::done(result);
  if (unload_) {
    auto f = std::move(unload_);
    unload_ = nullptr;
    f();
  }
}

} // namespace qora::views
