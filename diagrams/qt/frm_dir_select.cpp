#include "diagrams/qt/frm_dir_select.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "diagrams/qt/frm_twips.h"
#include "engine/session.h"

namespace qora::diagrams {

frmDirSelect::frmDirSelect(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8("方向指定"));
  setModal(true);
  auto *layout = new QHBoxLayout(this);
  // Narrow margins: the two frames fill the form's height as they were drawn.
  layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120),
                             TwipsToPixels(120));
  auto *left = new QVBoxLayout;
  frame1_ = new QGroupBox(QString::fromUtf8("方向指定"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto *grid = new QGridLayout(frame1_);
  static const char *const Names[6] = {"Ｘ方向",  "Ｙ方向",  "Ｚ方向",
                                       "θｘ方向", "θｙ方向", "θｚ方向"};
  for (int i = 0; i < 6; ++i) {
    chk_[std::size_t(i)] = new QCheckBox(QString::fromUtf8(Names[i]), frame1_);
    chk_[std::size_t(i)]->setObjectName(QStringLiteral("chkDirection_%1").arg(i));
    grid->addWidget(chk_[std::size_t(i)], i % 3, i / 3);
  }
  left->addWidget(frame1_);
  auto *frame2 = new QGroupBox(QString::fromUtf8("数値表示"), this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto *values = new QVBoxLayout(frame2);
  opt_[0] = new QRadioButton(QString::fromUtf8("数値表示しない"), frame2);
  opt_[1] = new QRadioButton(QString::fromUtf8("数値表示する"), frame2);
  values->addWidget(opt_[0]);
  values->addWidget(opt_[1]);
  left->addWidget(frame2);
  layout->addLayout(left);
  auto *buttons = new QVBoxLayout;
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  auto *ok = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // Load: DialogId 24, the place, the layout by kind, the record.
  choice_ = OpenDirectionChoice(session_);
  services_.Place(this);
  frame1_->setVisible(choice_.HasDirections);
  for (int i = 0; i < 6; ++i)
    chk_[std::size_t(i)]->setChecked(choice_.Checks[std::size_t(i)] != 0);
  opt_[choice_.ValuesOn ? 1 : 0]->setChecked(true);
  setFixedHeight(ClientHeightPixels(choice_.FormHeightTwips));
}

void frmDirSelect::confirm() {
  if (answered_) return;
  answered_ = true;
  if (!services_.WindowOpen()) {
    CancelDirectionChoice(session_);
    QDialog::reject();
    return;
  }
  DirectionChoice typed = choice_;
  for (int i = 0; i < 6; ++i)
    typed.Checks[std::size_t(i)] = chk_[std::size_t(i)]->isChecked() ? 1 : 0;
  typed.ValuesOn = opt_[1]->isChecked();
  stored_ = ConfirmDirectionChoice(session_, typed);
  accept();
}

void frmDirSelect::reject() {
  if (!answered_) {
    answered_ = true;
    CancelDirectionChoice(session_);
  }
  QDialog::reject();
}

void frmDirSelect::done(int result) {
  services_.EnableAll();
  QDialog::done(result);
}

bool frmDirSelect::Run(engine::Session &session, const FormServices &services) {
  frmDirSelect form(session, services);
  services.Run(form, session.DialogId);
  return form.stored();
}

} // namespace qora::diagrams
