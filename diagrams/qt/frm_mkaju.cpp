#include "diagrams/qt/frm_mkaju.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"

namespace qora::diagrams {

frmMkaju::frmMkaju(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8(CheckCaseFormCaption.data(), int(CheckCaseFormCaption.size())));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  auto *label = new QLabel(QString::fromUtf8(CheckCaseLabel.data(), int(CheckCaseLabel.size())));
  label->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label);
  auto *frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto *options = new QVBoxLayout(frame);
  for (int i = 0; i < 5; ++i) {
    const std::string_view caption = CheckCaseCaptions[std::size_t(i)];
    auto *b = new QRadioButton(QString::fromUtf8(caption.data(), int(caption.size())), frame);
    b->setObjectName(QStringLiteral("opt1_%1").arg(i));
    options->addWidget(b);
    opt1_[std::size_t(i)] = b;
    connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ClickCheckCase(form_, i);
    });
  }
  layout->addWidget(frame);
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });

  // Load: DialogId 9, placed by it, the window's case checked.
  LoadCheckCaseForm(session_, form_);
  services_.Place(this);
  form_.loaded = false;
  opt1_[std::size_t(form_.selected - 1)]->setChecked(true);
  form_.loaded = true;
}

void frmMkaju::confirm() {
  if (answered_) return;
  answered_ = true;
  if (!services_.WindowOpen()) {
    CancelCheckCaseForm(session_);
    QDialog::reject();
    return;
  }
  ConfirmCheckCaseForm(session_, form_);
  accept();
}

void frmMkaju::reject() {
  if (!answered_) {
    answered_ = true;
    CancelCheckCaseForm(session_);
  }
  QDialog::reject();
}

void frmMkaju::done(int result) {
  services_.EnableAll();
  QDialog::done(result);
}

bool frmMkaju::Run(engine::Session &session, const FormServices &services) {
  frmMkaju form(session, services);
  return services.Run(form, CheckCaseDialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
