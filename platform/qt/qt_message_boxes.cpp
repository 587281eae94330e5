#include "platform/qt/qt_message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

#include "platform/qt/close_button_only.h"

namespace qora::platform {

namespace {
QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
  case Icon::Information:
    return QMessageBox::Information;
  case Icon::Warning:
    return QMessageBox::Warning;
  case Icon::Critical:
    return QMessageBox::Critical;
  case Icon::Question:
    return QMessageBox::Question;
  case Icon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
  switch (buttons) {
  case Buttons::Ok:
    return QMessageBox::Ok;
  case Buttons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case Buttons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case Buttons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// Messages are built with CR LF line breaks; the label wants plain LF.
QString displayText(const std::string &text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size())).replace("\r\n", "\n");
}
} // namespace

Answer QtMessageBoxes::show(const std::string &text, const std::string &title, Buttons buttons,
                            Icon icon) {
  const std::string &shownTitle = title.empty() ? defaultTitle_ : title;
  QMessageBox box(qtIcon(icon), QString::fromUtf8(shownTitle.c_str()), displayText(text),
                  qtButtons(buttons), parent_);
  box.setTextFormat(Qt::PlainText);
  const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
      {QMessageBox::Ok, OkButtonText},
      {QMessageBox::Yes, YesButtonText},
      {QMessageBox::No, NoButtonText},
      {QMessageBox::Cancel, CancelButtonText}};
  for (const auto &[which, caption] : captions)
    if (QAbstractButton *b = box.button(which)) b->setText(QString::fromUtf8(caption));
  if (buttons == Buttons::Ok) box.setEscapeButton(QMessageBox::Ok);
  offerOnlyCloseButton(&box);
  switch (box.exec()) {
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  case QMessageBox::Cancel:
    return Answer::Cancel;
  case QMessageBox::Ok:
    return Answer::Ok;
  default:
    break;
  }
  // Closed without a button: the answer the escape key stands for.
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (buttons == Buttons::YesNo) return Answer::No;
  return Answer::Cancel;
}

} // namespace qora::platform
