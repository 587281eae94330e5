#pragma once
// The About boxes of the 3D and the M data kinds: product line and program
// version, centred on the screen, closed with their OK button.
#include <QDialog>
#include <string>

class QLabel;

namespace qora::shell {

class AboutBox : public QDialog {
  Q_OBJECT
public:
  // `productLine` is "QORA/3D" (frmVersion) or "QORA/M" (frmVersionM);
  // `programVersion` the version text of the data family.
  AboutBox(const std::string &productLine, const std::string &programVersion,
           QWidget *parent = nullptr);

  QString versionText() const; // Label3
  QString productText() const; // Label1

private:
  QLabel *label1_ = nullptr;
  QLabel *label3_ = nullptr;
};

// Label3 of the About box: "Version" and the version text with no blank.
std::string aboutVersionLabel(const std::string &programVersion);

} // namespace qora::shell
