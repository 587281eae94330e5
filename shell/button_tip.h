#pragma once
// The small tip window of the coordinate read-out: one label; the window is
// always exactly as large as its text.
#include <QWidget>

class QLabel;

namespace qora::shell {

class ButtonTip : public QWidget {
  Q_OBJECT
public:
  explicit ButtonTip(QWidget *parent = nullptr);
  // Sets the caption of lblLabel1 (font size in points) and fits the window.
  void setCaption(const QString &text, int pointSize = 10);
  QString caption() const;

private:
  QLabel *lblLabel1_ = nullptr;
};

// " X:" & x & " Y:" & y, each with two decimals and no leading zero.
QString coordinateReadoutText(double x, double y);
// A value formatted as the pattern "#####.00" formats it.
QString formatHashDecimals2(double v);

} // namespace qora::shell
