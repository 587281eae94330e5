#include "views/angle_dial_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace qora::views {

namespace {
constexpr double TwipsPerPixel = 15.0; // 96 dots per inch
}

AngleDialPicture::AngleDialPicture(QString horizontalCaption, QString verticalCaption,
                                   QWidget *parent)
    : QWidget(parent), hCaption_(std::move(horizontalCaption)),
      vCaption_(std::move(verticalCaption)) {
  setMouseTracking(true);
  setAutoFillBackground(true);
  setFixedSize(sizeHint());
  setDialEnabled(true);
}

QSize AngleDialPicture::sizeHint() const {
  const int side = int(toPixels(engine::DialPictureSize));
  return {side, side};
}

float AngleDialPicture::toTwips(double pixels) {
  return float(pixels * TwipsPerPixel);
}

double AngleDialPicture::toPixels(float twips) {
  return double(twips) / TwipsPerPixel;
}

void AngleDialPicture::setNeedle(engine::DialPoint end) {
  if (end == needle_) return;
  needle_ = end;
  update();
}

void AngleDialPicture::setPointer(engine::DialPointer p) {
  switch (p) {
  case engine::DialPointer::Crosshair:
    setCursor(Qt::CrossCursor);
    break;
  case engine::DialPointer::NoDrop:
    setCursor(Qt::ForbiddenCursor);
    break;
  default:
    unsetCursor();
  }
}

void AngleDialPicture::setDialEnabled(bool on) {
  setEnabled(on);
  QPalette p = palette();
  p.setColor(QPalette::Window, on ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
  setPalette(p);
  update();
}

void AngleDialPicture::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  auto px = [](float t) { return toPixels(t); };
  const QPointF c(px(engine::DialCentreX), px(engine::DialCentreY));
  p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  p.drawLine(QPointF(px(100), c.y()), QPointF(px(1500), c.y()));
  p.drawLine(QPointF(c.x(), px(100)), QPointF(c.x(), px(1500)));
  p.setPen(QPen(Qt::black, 1));
  const double captionWidth = p.fontMetrics().horizontalAdvance(hCaption_);
  p.drawText(QPointF(width() - captionWidth - 2, c.y() - 3), hCaption_);
  p.drawText(QPointF(c.x() + 3, px(250)), vCaption_);
  const double r = px(engine::DialRadius);
  p.drawEllipse(c, r, r);
  const QPointF end(px(needle_.x), px(needle_.y));
  p.setPen(QPen(isEnabled() ? Qt::blue : Qt::gray, 2));
  p.drawLine(c, end);
  const double cr = px(engine::DialCursorSize) / 2;
  p.setBrush(isEnabled() ? QColor(Qt::red) : QColor(Qt::gray));
  p.setPen(Qt::NoPen);
  p.drawEllipse(end, cr, cr);
}

void AngleDialPicture::mousePressEvent(QMouseEvent *e) {
  const bool leftPlain =
      e->button() == Qt::LeftButton &&
      !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  if (mouse_) mouse_(0, toTwips(e->position().x()), toTwips(e->position().y()), leftPlain);
}

void AngleDialPicture::mouseMoveEvent(QMouseEvent *e) {
  if (mouse_) mouse_(1, toTwips(e->position().x()), toTwips(e->position().y()), false);
}

void AngleDialPicture::mouseReleaseEvent(QMouseEvent *e) {
  if (mouse_) mouse_(2, toTwips(e->position().x()), toTwips(e->position().y()), false);
}

} // namespace qora::views
