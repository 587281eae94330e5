#include "platform/qt/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/qt/close_button_only.h"

namespace qora::platform {

QStringList qtNameFilters(const std::string &filter) {
  QStringList parts = QString::fromUtf8(filter.c_str()).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i].trimmed();
    // A label that shows its own patterns "(*.plt)" would be read as a second
    // pattern list by Qt; the patterns follow from the pair's second half.
    label.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
    QStringList patterns;
    for (const QString &p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      QString t = p.trimmed();
      for (const QString &v : {t, t.toUpper(), t.toLower()})
        if (!patterns.contains(v)) patterns << v;
    }
    if (patterns.isEmpty()) continue;
    out << label + " (" + patterns.join(' ') + ")";
  }
  return out;
}

std::optional<std::string> QtFileDialogs::run(const FileDialogRequest &r, bool save) {
  QFileDialog dialog(parent_, QString::fromUtf8(r.title.c_str()));
  if (qtDialog_) dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // The program's save dialogs (DXF, PDF) replace an existing file without
  // asking.
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = qtNameFilters(r.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!r.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromUtf8(r.defaultExt.c_str()));
  QString start = r.initialPath.empty() ? lastPath_ : QString::fromUtf8(r.initialPath.c_str());
  if (!start.isEmpty()) {
    QFileInfo info(start);
    if (info.isDir()) {
      dialog.setDirectory(start);
    } else {
      dialog.setDirectory(info.absolutePath());
      dialog.selectFile(info.fileName());
    }
  }
  // Resizable, as a file dialog is, but neither minimised nor maximised; so
  // are the message boxes it shows.
  offerOnlyCloseButtonWithItsDialogs(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  lastPath_ = files.front();
  return lastPath_.toStdString();
}

std::optional<std::string> QtFileDialogs::getOpenFileName(const FileDialogRequest &r) {
  return run(r, false);
}

std::optional<std::string> QtFileDialogs::getSaveFileName(const FileDialogRequest &r) {
  return run(r, true);
}

} // namespace qora::platform
