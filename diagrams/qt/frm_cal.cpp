#include "diagrams/qt/frm_cal.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"

namespace qora::diagrams {
namespace {

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), int(s.size()));
}

// A frame of three option buttons; a button group per frame keeps them
// exclusive and lets none be selected until one is set.
QGroupBox *optionFrame(QWidget *parent, std::string_view caption, const char *name,
                       const char *buttonName, std::array<QRadioButton *, 3> &buttons) {
  auto *frame = new QGroupBox(text(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  auto *layout = new QVBoxLayout(frame);
  auto *group = new QButtonGroup(frame);
  for (int i = 0; i < 3; ++i) {
    auto *b = new QRadioButton(text(CalcModeCaptions[std::size_t(i)]), frame);
    b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(buttonName)).arg(i));
    group->addButton(b, i);
    layout->addWidget(b);
    buttons[std::size_t(i)] = b;
  }
  return frame;
}

int selected(const std::array<QRadioButton *, 3> &buttons) {
  for (int i = 0; i < 3; ++i)
    if (buttons[std::size_t(i)]->isChecked()) return i;
  return -1;
}

void select(std::array<QRadioButton *, 3> &buttons, int mode) {
  QButtonGroup *group = buttons[0]->group();
  group->setExclusive(false);
  for (int i = 0; i < 3; ++i)
    buttons[std::size_t(i)]->setChecked(i == mode);
  group->setExclusive(true);
}

} // namespace

frmCal::frmCal(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(text(CalcFormCaption));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  auto *frames = new QHBoxLayout;
  frames->addWidget(optionFrame(this, CalcFrameGCaption, "Frame1", "optGCal", optGCal_));
  frames->addWidget(optionFrame(this, CalcFrameCCaption, "Frame2", "optCCal", optCCal_));
  layout->addLayout(frames);
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });

  CalcLabelForm form;
  LoadCalcForm(session_, form);
  services_.Place(this);
  frm_SetToControl();
}

void frmCal::frm_SetToControl() {
  CalcLabelForm form;
  SetCalcFormToControl(session_, form);
  select(optGCal_, form.gMode);
  select(optCCal_, form.cMode);
}

void frmCal::confirm() {
  if (!services_.WindowOpen()) {
    reject();
    return;
  }
  CalcLabelForm form;
  form.gMode = selected(optGCal_);
  form.cMode = selected(optCCal_);
  ConfirmCalcForm(session_, form, [this](engine::Session &s) { services_.Refresh(s); });
  accept();
}

void frmCal::done(int result) {
  UnloadCalcForm(session_);
  QDialog::done(result);
}

bool frmCal::Run(engine::Session &session, const FormServices &services) {
  frmCal form(session, services);
  return services.Run(form, CalcFormDialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
