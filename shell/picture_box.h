#pragma once
// Picture1 of a drawing window: a widget that keeps its drawing in a
// persistent image (covering and uncovering the window never redraws), with
// the user scale of the screen surface (drawing units, Y up). The rubber band
// of a drag is drawn over the image, never into it.
#include <QImage>
#include <QWidget>
#include <memory>

namespace qora::engine {
class PainterSurface;
}

namespace qora::shell {

class PictureBox : public QWidget {
  Q_OBJECT
public:
  explicit PictureBox(QWidget *parent = nullptr);
  ~PictureBox() override;

  // The screen surface; it owns the backing image. None once released.
  engine::PainterSurface *surface() const { return surface_.get(); }
  const QImage &image() const;
  // The window is closing: the picture, its fonts and their text measures
  // are given back now, not when the event loop next runs and deletes the
  // window (File > Open closes every window and unpacks the next data set
  // before it does). The box then shows white and draws nothing.
  void releasePicture();

  // Drawing coordinates of a pixel position, by the surface's user scale.
  QPointF toDrawing(QPointF pixel) const;
  QPointF toPixel(QPointF drawing) const;

  // Rubber band over the picture: a rectangle or a line, in drawing units.
  enum class Band { None, Rectangle, Line };
  void setBand(Band kind, QPointF from = {}, QPointF to = {});

signals:
  void resized();

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;

private:
  std::unique_ptr<engine::PainterSurface> surface_;
  Band band_ = Band::None;
  QPointF bandFrom_, bandTo_;
};

} // namespace qora::shell
