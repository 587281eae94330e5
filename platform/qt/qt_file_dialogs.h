#pragma once
// Open and save dialogs shown with QFileDialog.
#include <QString>
#include <QStringList>
#include <string>

#include "platform/file_dialog.h"

class QWidget;

namespace qora::platform {

class QtFileDialogs : public FileDialogs {
public:
  explicit QtFileDialogs(QWidget *parent = nullptr) : parent_(parent) {}
  std::optional<std::string> getOpenFileName(const FileDialogRequest &r) override;
  std::optional<std::string> getSaveFileName(const FileDialogRequest &r) override;
  void setParent(QWidget *parent) { parent_ = parent; }
  // Draw the dialog with Qt's own widgets rather than the desktop's.
  void setUseQtDialog(bool on) { qtDialog_ = on; }

private:
  std::optional<std::string> run(const FileDialogRequest &r, bool save);
  QWidget *parent_;
  bool qtDialog_ = false;
  QString lastPath_; // a dialog without a preset file starts here
};

// "Label|*.EXT;*.EX2|Label 2|*.*" pairs as Qt name filters
// ("Label (*.EXT *.ext *.EX2 *.ex2)"), each pattern in both letter cases so
// that files match whatever case their extension has.
QStringList qtNameFilters(const std::string &filter);

} // namespace qora::platform
