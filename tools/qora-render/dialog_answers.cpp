#include "tools/qora-render/dialog_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cctype>

#include "diagrams/load_case_choice.h"
#include "diagrams/qt/frm_jisu.h"
#include "diagrams/qt/frm_kaju.h"
#include "diagrams/qt/frm_mkaju.h"
#include "engine/session.h"

namespace qora::render {

namespace {

std::string upper(std::string s) {
  for (char &c : s)
    c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A whole number of one or more digits, else -1.
int wholeNumber(const std::string &s) {
  if (s.empty() || s.size() > 6) return -1;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  return std::stoi(s);
}

// The button a user presses to take a dialog's settings: the one reading OK
// (full-width or spaced as the dialogs write it), else the default button.
QAbstractButton *okButton(QDialog &dialog) {
  QPushButton *fallback = nullptr;
  for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
    if (!b->isVisible() || !b->isEnabled()) continue;
    QString text = b->text().normalized(QString::NormalizationForm_KC);
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
    if (text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) return b;
    if (b->isDefault() && !fallback) fallback = b;
  }
  return fallback;
}

} // namespace

DialogAnswers::DialogAnswers(engine::Session &session, std::optional<std::string> caseId)
    : session_(session), caseId_(std::move(caseId)) {
  qApp->installEventFilter(this);
}

DialogAnswers::~DialogAnswers() {
  qApp->removeEventFilter(this);
}

bool DialogAnswers::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Show)
    if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isModal()) {
      // Answered from inside its own modal loop, once it runs.
      QPointer<QDialog> guard(dialog);
      QTimer::singleShot(0, dialog, [this, guard] {
        if (guard && guard->isVisible()) answer(*guard);
      });
    }
  return QObject::eventFilter(watched, event);
}

void DialogAnswers::answer(QDialog &dialog) {
  answered_.push_back(dialog.windowTitle().toStdString());
  if (!chooseCase(dialog)) {
    dialog.reject();
    return;
  }
  if (QAbstractButton *ok = okButton(dialog))
    ok->click();
  else
    dialog.accept();
}

bool DialogAnswers::chooseCase(QDialog &dialog) {
  if (!caseId_) return true;
  const std::string id = upper(*caseId_);
  if (auto *kaju = dynamic_cast<diagrams::frmKaju *>(&dialog)) {
    // Rows read "荷重ケース　n" and "組合せケース　m".
    const bool combination = !id.empty() && id[0] == 'C';
    const int n = wholeNumber(combination ? id.substr(1) : id);
    const std::string name = n < 1         ? std::string()
                             : combination ? diagrams::CombinationRowName(n)
                                           : diagrams::LoadCaseRowName(n);
    QTableWidget *grid = kaju->grid();
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1) && grid->item(r, 1)->text().toStdString() == name) {
        kaju->clickBox(r + 1);
        caseAnswered_ = true;
        return true;
      }
    std::string offered;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1))
        offered += (offered.empty() ? "" : ", ") + grid->item(r, 1)->text().toStdString();
    failure_ = "this data set has no case " + *caseId_ + " (it offers: " + offered + ")";
    return false;
  }
  if (auto *mkaju = dynamic_cast<diagrams::frmMkaju *>(&dialog)) {
    static const char *names[] = {"L", "SX", "SY", "S", "LS"};
    int index = wholeNumber(id) - 1;
    for (int i = 0; i < 5; ++i)
      if (id == names[i]) index = i;
    if (index < 0 || index > 4) {
      failure_ = "no check case " + *caseId_ + " (1 to 5, or L, SX, SY, S, LS)";
      return false;
    }
    mkaju->opt1(index)->click();
    caseAnswered_ = true;
    return true;
  }
  if (auto *jisu = dynamic_cast<diagrams::frmJisu *>(&dialog)) {
    const int modes = session_.data.model.EigenModeCount;
    const int n = wholeNumber(id);
    if (n < 1 || n > modes) {
      failure_ =
          "this data set has no mode " + *caseId_ + " (modes 1 to " + std::to_string(modes) + ")";
      return false;
    }
    jisu->txt1()->setText(QString::number(n));
    caseAnswered_ = true;
    return true;
  }
  return true;
}

} // namespace qora::render
