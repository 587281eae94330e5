#pragma once
// The picture of one angle dial: a circle with two axes and their captions,
// a needle from the centre and a small round cursor at its end that the user
// drags round the circle. The dial's state lives in the view-direction
// form; this widget draws it and passes the mouse on in twips.
#include <QString>
#include <QWidget>
#include <functional>

#include "engine/view_dialog_direction.h"

namespace qora::views {

class AngleDialPicture : public QWidget {
public:
  // Mouse in twips of the picture: kind 0 down (with "left plain"), 1 move,
  // 2 up.
  using MouseHandler = std::function<void(int kind, float x, float y, bool leftPlain)>;

  AngleDialPicture(QString horizontalCaption, QString verticalCaption, QWidget *parent = nullptr);
  void setNeedle(engine::DialPoint end);
  void setMouseHandler(MouseHandler h) { mouse_ = std::move(h); }
  void setPointer(engine::DialPointer p);
  // White while enabled, light grey while disabled.
  void setDialEnabled(bool on);
  QSize sizeHint() const override;

  static float toTwips(double pixels);
  static double toPixels(float twips);

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void mouseMoveEvent(QMouseEvent *) override;
  void mouseReleaseEvent(QMouseEvent *) override;

private:
  QString hCaption_, vCaption_;
  engine::DialPoint needle_{};
  MouseHandler mouse_;
};

} // namespace qora::views
