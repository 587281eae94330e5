#include "engine/session.h"

#include "engine/painter_surface.h"

#include "shell/picture_box.h"

#include <QPainter>
#include <QResizeEvent>

namespace qora::shell {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  surface_ = std::make_unique<engine::PainterSurface>(16, 16);
}

const QImage &PictureBox::image() const {
  static const QImage none;
  return surface_ ? surface_->image() : none;
}

void PictureBox::releasePicture() {
  surface_.reset();
  band_ = Band::None;
}

PictureBox::~PictureBox() = default;

QPointF PictureBox::toDrawing(QPointF px) const {
  if (!surface_) return px;
  int w = surface_->pixelWidth(), h = surface_->pixelHeight();
  if (w == 0 || h == 0) return px;
  engine::UserScale u = surface_->userScale();
  return {u.left + px.x() * u.width / w, u.top + px.y() * u.height / h};
}

QPointF PictureBox::toPixel(QPointF d) const {
  if (!surface_) return d;
  engine::UserScale u = surface_->userScale();
  if (u.width == 0 || u.height == 0) return d;
  return {(d.x() - u.left) * surface_->pixelWidth() / u.width,
          (d.y() - u.top) * surface_->pixelHeight() / u.height};
}

void PictureBox::setBand(Band kind, QPointF from, QPointF to) {
  band_ = kind;
  bandFrom_ = from;
  bandTo_ = to;
  update();
}

void PictureBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!surface_) return;
  p.drawImage(0, 0, surface_->image());
  if (band_ == Band::None) return;
  // The band inverts what lies under it, as a not-XOR pen would.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(Qt::white, 1, Qt::DotLine));
  QPointF a = toPixel(bandFrom_), b = toPixel(bandTo_);
  if (band_ == Band::Rectangle)
    p.drawRect(QRectF(a, b).normalized());
  else
    p.drawLine(a, b);
}

void PictureBox::resizeEvent(QResizeEvent *e) {
  QSize s = e->size().expandedTo(QSize(1, 1));
  // The picture keeps its user scale; the kept layers are drawn again by
  // the redraw that the resize handler asks for.
  if (surface_ && (s.width() != surface_->pixelWidth() || s.height() != surface_->pixelHeight()))
    surface_->resize(s.width(), s.height());
  emit resized();
}

} // namespace qora::shell
