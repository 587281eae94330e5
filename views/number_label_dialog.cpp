#include "views/number_label_dialog.h"

#include "engine/session.h"
#include "engine/view_dialog_range_field.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/enter_press.h"
#include "views/number_range_field.h"

namespace qora::views {

namespace {

void setLabelColour(QLabel *label, bool on) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, on ? QColor(0, 0, 0) : QColor(128, 128, 128));
  label->setPalette(p);
}

QPushButton *plainButton(const char *caption, const char *name, QWidget *parent) {
  auto *b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setDefault(false);
  platform::pressOnEnter(b); // only while focused: Enter in a box moves on
  return b;
}

} // namespace

frmSyusyoku::frmSyusyoku(engine::Session &session, platform::MessageBoxes &messages,
                         PlaceDialog place, engine::ViewRefresh refresh, QWidget *parent)
    : OptionDialogBase(session, messages, engine::NumberLabelDialogId, std::move(refresh), parent) {
  setWindowTitle(QString::fromUtf8("節点・部材番号表示"));
  auto *layout = new QHBoxLayout(this);

  auto *frame = new QGroupBox(QString::fromUtf8(" 出 力 "), this);
  auto *frameLayout = new QVBoxLayout(frame);
  static const char *const Check1Captions[] = {" 節点番号", " 骨組部材番号", " トラス部材番号",
                                               " 壁エレメント番号"};
  for (int i = 0; i < 4; ++i) {
    check1_[std::size_t(i)] = new QCheckBox(QString::fromUtf8(Check1Captions[i]), frame);
    frameLayout->addWidget(check1_[std::size_t(i)]);
  }
  layout->addWidget(frame);

  auto *rows = new QGridLayout;
  static const char *const KindNames[] = {"節点番号", "骨組部材番号", "トラス部材番号",
                                          "壁エレメント番号"};
  ok_ = plainButton("Ｏ Ｋ", "cmdOK", this);
  for (int r = 0; r < 4; ++r) {
    const int nameLabel = r == 0 ? 0 : 3 * r - 1;
    const int rangeLabel = r == 0 ? 1 : 3 * r;
    lbl1_[std::size_t(nameLabel)] = new QLabel(QString::fromUtf8(KindNames[r]), this);
    lbl1_[std::size_t(rangeLabel)] = new QLabel(QString::fromUtf8("図化範囲"), this);
    from_[std::size_t(r)] = new NumberRangeField(messages_, this);
    to_[std::size_t(r)] = new NumberRangeField(messages_, this);
    from_[std::size_t(r)]->setObjectName(QStringLiteral("txtfrom_%1").arg(r));
    to_[std::size_t(r)]->setObjectName(QStringLiteral("txtto_%1").arg(r));
    from_[std::size_t(r)]->setNextControl(to_[std::size_t(r)]);
    to_[std::size_t(r)]->setNextControl(ok_);
    rows->addWidget(lbl1_[std::size_t(nameLabel)], r * 2, 0, 1, 4);
    rows->addWidget(lbl1_[std::size_t(rangeLabel)], r * 2 + 1, 0);
    rows->addWidget(from_[std::size_t(r)], r * 2 + 1, 1);
    rows->addWidget(new QLabel(QString::fromUtf8("～"), this), r * 2 + 1, 2);
    rows->addWidget(to_[std::size_t(r)], r * 2 + 1, 3);
    if (r > 0) {
      lbl1_[std::size_t(3 * r + 1)] = new QLabel(QString::fromUtf8("記号図化"), this);
      check2_[std::size_t(r - 1)] = new QCheckBox(this);
      rows->addWidget(lbl1_[std::size_t(3 * r + 1)], r * 2 + 1, 4);
      rows->addWidget(check2_[std::size_t(r - 1)], r * 2 + 1, 5);
    }
  }
  layout->addLayout(rows);

  auto *buttons = new QVBoxLayout;
  auto *cancel = plainButton("ｷｬﾝｾﾙ", "cmdCancel", this);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  for (int i = 0; i < 4; ++i)
    connect(check1_[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { setRowState(i); });

  // Load.
  openAs(place);
  const engine::NumberLabelForm form = engine::LoadNumberLabelForm(session_, session_.DialogWindow);
  const bool applied =
      engine::DialogAppliedFor(session_, session_.DialogWindow, engine::NumberLabelDialogId);
  for (std::size_t i = 0; i < 4; ++i) {
    if (!applied) break;
    check1_[i]->setChecked(form.Shown[i] == 1);
    from_[i]->loadValue(engine::RangeFieldValue(form.From[i]));
    to_[i]->loadValue(engine::RangeFieldValue(form.To[i]));
    if (i > 0) check2_[i - 1]->setChecked(form.LetterOn[i - 1] == 1);
  }
  for (int r = 0; r < 4; ++r)
    setRowState(r);
}

void frmSyusyoku::setRowState(int row) {
  const bool on = check1_[std::size_t(row)]->isChecked();
  const int first = row == 0 ? 0 : 3 * row - 1;
  const int last = row == 0 ? 1 : 3 * row + 1;
  for (int k = first; k <= last; ++k)
    setLabelColour(lbl1_[std::size_t(k)], on);
  from_[std::size_t(row)]->setEnabled(on);
  to_[std::size_t(row)]->setEnabled(on);
  if (row > 0) check2_[std::size_t(row - 1)]->setEnabled(on);
}

void frmSyusyoku::confirm() {
  std::vector<NumberRangeField *> fields;
  for (std::size_t i = 0; i < 4; ++i)
    if (check1_[i]->isChecked()) fields.insert(fields.end(), {from_[i], to_[i]});
  if (!NumberRangeField::validateAll(fields)) return;
  engine::NumberLabelForm form;
  for (std::size_t i = 0; i < 4; ++i) {
    form.Shown[i] = check1_[i]->isChecked() ? 1 : 0;
    form.From[i] = from_[i]->text().toStdString();
    form.To[i] = to_[i]->text().toStdString();
    if (i > 0) form.LetterOn[i - 1] = check2_[i - 1]->isChecked() ? 1 : 0;
  }
  engine::ConfirmNumberLabels(session_, form, refresh_);
  accept();
}

} // namespace qora::views
