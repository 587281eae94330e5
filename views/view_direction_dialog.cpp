#include "views/view_direction_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/session.h"
#include "platform/qt/enter_press.h"
#include "platform/qt/numeric_key_filter.h"
#include "views/angle_dial_picture.h"
#include "views/number_range_field.h"

namespace qora::views {

namespace {

constexpr int EyeFieldLength = 4;
constexpr int AngleFieldLength = 6;

// Texts of the preset buttons (the images of the original toolbar) and
// their tips.
struct Tool {
  int button;
  const char *text;
  const char *tip;
};
constexpr Tool Tools[] = {
    {2, "X", "X軸方向"},   {3, "-X", "-X軸方向"},   {4, "Y", "Y軸方向"},
    {5, "-Y", "-Y軸方向"}, {6, "Z", "Z軸方向"},     {7, "-Z", "-Z軸方向"},
    {8, "45", "45度方向"}, {9, "-45", "-45度方向"}, {11, "座標", "視点位置入力"}};

// Sets a text without raising its change handling; a stored value longer
// than can be typed is shown whole.
void setFieldText(QLineEdit *edit, const std::string &text, int typedLength) {
  const QString t = QString::fromStdString(text);
  QSignalBlocker block(edit);
  edit->setMaxLength(std::max(typedLength, int(t.size())));
  if (edit->text() != t) edit->setText(t);
}

} // namespace

frmHoukou::frmHoukou(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place,
                     engine::ViewRefresh refresh, std::function<void(int)> help, QWidget *parent)
    : OptionDialogBase(session, messages, engine::ViewDirectionDialogId, refresh, parent),
      form_(session, messages, refresh), help_(std::move(help)) {
  setWindowTitle(QString::fromUtf8("視点変更"));
  auto *layout = new QVBoxLayout(this);

  // Toolbar1.
  auto *toolbar = new QHBoxLayout;
  for (const Tool &t : Tools) {
    if (t.button == 11) toolbar->addSpacing(12);
    auto *b = new QToolButton(this);
    b->setText(QString::fromUtf8(t.text));
    b->setToolTip(QString::fromUtf8(t.tip));
    b->setObjectName(QStringLiteral("Toolbar1_%1").arg(t.button));
    if (t.button == 11) b->setCheckable(true);
    tools_[std::size_t(t.button)] = b;
    toolbar->addWidget(b);
    const int button = t.button;
    connect(b, &QToolButton::clicked, this, [this, button] { toolbarButton(button); });
  }
  toolbar->addStretch();
  layout->addLayout(toolbar);

  auto *top = new QHBoxLayout;
  auto *projection = new QGroupBox(QString::fromUtf8("投象方法"), this);
  auto *projectionLayout = new QVBoxLayout(projection);
  option_[0] = new QRadioButton(QString::fromUtf8("平行投象"), projection);
  option_[1] = new QRadioButton(QString::fromUtf8("透視変換投象"), projection);
  projectionLayout->addWidget(option_[0]);
  projectionLayout->addWidget(option_[1]);
  top->addWidget(projection);

  eyeFrame_ = new QGroupBox(QString::fromUtf8("視点位置(座標)"), this);
  auto *eyeLayout = new QGridLayout(eyeFrame_);
  static const char *const Axes[] = {"Ｘ", "Ｙ", "Ｚ"};
  for (int i = 0; i < 3; ++i) {
    caption_[std::size_t(i)] = new QLabel(QString::fromUtf8(Axes[i]), eyeFrame_);
    eye_[std::size_t(i)] = new QLineEdit(eyeFrame_);
    eye_[std::size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    eye_[std::size_t(i)]->setMaxLength(EyeFieldLength);
    unit_[std::size_t(i)] = new QLabel(QStringLiteral("(m)"), eyeFrame_);
    eyeLayout->addWidget(caption_[std::size_t(i)], i, 0);
    eyeLayout->addWidget(eye_[std::size_t(i)], i, 1);
    eyeLayout->addWidget(unit_[std::size_t(i)], i, 2);
  }
  top->addWidget(eyeFrame_);
  layout->addLayout(top);

  change_ = new QPushButton(QString::fromUtf8("視点変更"), this);
  change_->setObjectName(QStringLiteral("cmdChange"));
  auto *end = new QPushButton(QString::fromUtf8("終了"), this);
  end->setObjectName(QStringLiteral("cmdEnd"));
  auto *helpButton = new QPushButton(QString::fromUtf8("ヘルプ"), this);
  helpButton->setObjectName(QStringLiteral("cmdHelp"));
  for (QPushButton *b : {change_, end, helpButton}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    platform::pressOnEnter(b); // only while focused: Enter in a box moves on
  }

  // The two dial sets.
  auto *dials = new QHBoxLayout;
  static const char *const DialCaptions[] = {"視点緯度(-90～90)", "視点経度(0～360)"};
  static const char *const AxisCaptions[2][2] = {{"XY", "Z"}, {"X", "Y"}};
  for (int i = 0; i < 2; ++i) {
    auto *set = new QVBoxLayout;
    dialLabel_[std::size_t(i)] = new QLabel(QString::fromUtf8(DialCaptions[i]), this);
    dial_[std::size_t(i)] = new AngleDialPicture(QString::fromUtf8(AxisCaptions[i][0]),
                                                 QString::fromUtf8(AxisCaptions[i][1]), this);
    scroll_[std::size_t(i)] = new QScrollBar(Qt::Horizontal, this);
    scroll_[std::size_t(i)]->setRange(0, 360);
    angle_[std::size_t(i)] = new QLineEdit(this);
    angle_[std::size_t(i)]->setObjectName(QStringLiteral("txt1_%1").arg(i));
    angle_[std::size_t(i)]->setMaxLength(AngleFieldLength);
    angle_[std::size_t(i)]->installEventFilter(this);
    set->addWidget(dialLabel_[std::size_t(i)]);
    set->addWidget(dial_[std::size_t(i)]);
    set->addWidget(scroll_[std::size_t(i)]);
    set->addWidget(angle_[std::size_t(i)]);
    dials->addLayout(set);
    connect(scroll_[std::size_t(i)], &QScrollBar::valueChanged, this,
            [this, i](int v) { userScroll(i, v); });
    dial_[std::size_t(i)]->setMouseHandler([this, i](int kind, float x, float y, bool leftPlain) {
      dialMouse(i, kind, x, y, leftPlain);
    });
  }
  layout->addLayout(dials);
  base_ = new QLineEdit(this);
  base_->setObjectName(QStringLiteral("txtbase"));
  base_->setVisible(false);

  // Key filters: Enter walks X, Y, Z to the change command, and latitude to
  // longitude to the change command.
  for (int i = 0; i < 3; ++i)
    platform::attachNumericKeyFilter(
        eye_[std::size_t(i)], platform::NumericFilter::RealExponent, messages_,
        i < 2 ? static_cast<QWidget *>(eye_[std::size_t(i + 1)]) : static_cast<QWidget *>(change_));
  platform::attachNumericKeyFilter(angle_[0], platform::NumericFilter::SignedReal, messages_,
                                   angle_[1]);
  platform::attachNumericKeyFilter(angle_[1], platform::NumericFilter::SignedReal, messages_,
                                   change_);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(change_);
  buttons->addWidget(end);
  buttons->addWidget(helpButton);
  layout->addLayout(buttons);
  connect(change_, &QPushButton::clicked, this, [this] { changeCommand(); });
  connect(end, &QPushButton::clicked, this, [this] { accept(); });
  connect(helpButton, &QPushButton::clicked, this, [this] { this->help(); });

  // Load: id, place, the fields, the dials (which may apply and redraw).
  openAs(place);
  busy_ = true;
  form_.Open();
  busy_ = false;
  push();
}

void frmHoukou::pull() {
  form_.ProjectionChoice = option_[1]->isChecked() ? 1 : 0;
  for (std::size_t i = 0; i < 3; ++i)
    form_.EyeText[i] = eye_[i]->text().toStdString();
  for (std::size_t i = 0; i < 2; ++i)
    form_.AngleText[i] = angle_[i]->text().toStdString();
}

void frmHoukou::push() {
  {
    QSignalBlocker b0(option_[0]), b1(option_[1]);
    option_[std::size_t(form_.ProjectionChoice == 1 ? 1 : 0)]->setChecked(true);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    setFieldText(eye_[i], form_.EyeText[i], EyeFieldLength);
    unit_[i]->setText(QString::fromStdString(form_.UnitText));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    setFieldText(angle_[i], form_.AngleText[i], AngleFieldLength);
    QSignalBlocker block(scroll_[i]);
    scroll_[i]->setValue(form_.Scroll[i]);
    dial_[i]->setNeedle(form_.Needle[i]);
  }
  base_->setText(QString::fromStdString(form_.BaseText));
  {
    QSignalBlocker block(tools_[11]);
    tools_[11]->setChecked(form_.EntryButtonPressed);
  }
  const bool angleMode = form_.EnabledMode == 1;
  eyeFrame_->setEnabled(!angleMode);
  for (int b = 2; b <= 9; ++b)
    tools_[std::size_t(b)]->setEnabled(angleMode);
  for (std::size_t i = 0; i < 2; ++i) {
    dialLabel_[i]->setEnabled(angleMode);
    dial_[i]->setDialEnabled(angleMode);
    scroll_[i]->setEnabled(angleMode);
    angle_[i]->setEnabled(angleMode);
  }
  if (form_.FocusBack >= 0) {
    QLineEdit *target = form_.FocusBack < 2 ? angle_[std::size_t(form_.FocusBack)]
                                            : eye_[std::size_t(form_.FocusBack - 2)];
    form_.FocusBack = -1;
    QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
  }
}

void frmHoukou::changeCommand() {
  if (busy_) return;
  busy_ = true;
  pull();
  form_.ChangeCommand();
  busy_ = false;
  push();
}

void frmHoukou::toolbarButton(int button) {
  if (busy_) return;
  busy_ = true;
  pull();
  form_.ToolbarButton(button);
  busy_ = false;
  push();
}

void frmHoukou::angleFieldLeft(int dial) {
  if (busy_) return;
  busy_ = true;
  pull();
  form_.AngleFieldLostFocus(dial);
  busy_ = false;
  push();
}

void frmHoukou::userScroll(int dial, int value) {
  if (busy_) return;
  busy_ = true;
  pull();
  form_.UserScroll(dial, value);
  busy_ = false;
  push();
}

void frmHoukou::dialMouse(int dial, int kind, float x, float y, bool leftPlain) {
  if (busy_) return;
  busy_ = true;
  pull();
  if (kind == 0) {
    form_.MouseDown(dial, x, y, leftPlain);
  } else if (kind == 1) {
    const QSize inner = dial_[std::size_t(dial)]->size();
    form_.MouseMove(dial, x, y, AngleDialPicture::toTwips(inner.width()),
                    AngleDialPicture::toTwips(inner.height()));
  } else {
    form_.MouseUp(dial, x, y);
  }
  dial_[std::size_t(dial)]->setPointer(form_.Pointer);
  busy_ = false;
  push();
}

void frmHoukou::help() {
  if (help_) help_(engine::ViewDirectionHelpContext(session_));
}

bool frmHoukou::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
    for (int i = 0; i < 2; ++i)
      if (watched == angle_[std::size_t(i)] && angle_[std::size_t(i)]->isEnabled()) {
        angleFieldLeft(i);
        break;
      }
  }
  return OptionDialogBase::eventFilter(watched, event);
}

} // namespace qora::views
