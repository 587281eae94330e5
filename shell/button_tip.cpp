#include "shell/button_tip.h"

#include <QFontMetrics>
#include <QLabel>

namespace qora::shell {

QString formatHashDecimals2(double v) {
  QString s = QString::number(v, 'f', 2);
  // "#" digits print no leading zero: 0.50 -> .50, -0.50 -> -.50
  if (s.startsWith(QLatin1String("0.")))
    s.remove(0, 1);
  else if (s.startsWith(QLatin1String("-0.")))
    s.remove(1, 1);
  return s;
}

QString coordinateReadoutText(double x, double y) {
  return QStringLiteral(" X:") + formatHashDecimals2(x) + QStringLiteral(" Y:") +
         formatHashDecimals2(y);
}

ButtonTip::ButtonTip(QWidget *parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  lblLabel1_ = new QLabel(this);
  lblLabel1_->setAutoFillBackground(true);
  lblLabel1_->setMargin(0);
  QPalette p = lblLabel1_->palette();
  p.setColor(QPalette::Window, QColor(255, 255, 225));
  p.setColor(QPalette::WindowText, Qt::black);
  lblLabel1_->setPalette(p);
}

void ButtonTip::setCaption(const QString &text, int pointSize) {
  QFont f = lblLabel1_->font();
  f.setPointSize(pointSize);
  lblLabel1_->setFont(f);
  lblLabel1_->setText(text);
  // The window is exactly as large as the caption text.
  QFontMetrics m(f);
  QSize s(m.horizontalAdvance(text), m.height());
  lblLabel1_->resize(s);
  resize(s);
}

QString ButtonTip::caption() const {
  return lblLabel1_->text();
}

} // namespace qora::shell
