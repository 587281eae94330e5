#pragma once
// frmPic: one drawing window, an MDI child of the main window. It owns one
// window slot; its picture box keeps the drawing. The handlers make it the
// current window, refit it on resize, zoom and move by dragging, show the
// coordinates while the A key is held, offer the drawing-kind popup menu,
// and release the slot when the window closes.
#include <QPointF>
#include <QWidget>
#include <cstdint>

class QMdiSubWindow;

namespace qora::shell {

class MainWindow;
class PictureBox;

class DrawingWindow : public QWidget {
  Q_OBJECT
public:
  DrawingWindow(MainWindow &main, int slot, QWidget *parent = nullptr);
  ~DrawingWindow() override;

  int slot() const { return slot_; } // the tag
  PictureBox *picture() const { return Picture1_; }
  QMdiSubWindow *subWindow() const;
  bool minimised() const;

  // Event handlers of the form, called by the main window and by Qt.
  void onLoad();
  void onActivate();
  void onDeactivate();
  void onResize();

  // Mouse and key handlers of the picture box, in drawing coordinates.
  void pictureMouseDown(Qt::MouseButton b, QPointF drawing);
  void pictureMouseMove(QPointF drawing);
  void pictureMouseUp(Qt::MouseButton b, QPointF drawing);
  void pictureDoubleClick();
  void pictureKeyDown(int key);
  void pictureKeyUp(int key);
  void pictureClick();

  // Window-level state (tests read it).
  std::int16_t DragState = 0;
  bool LeftDragActive = false;
  QPointF DragStartPoint, DragLastPoint;
  std::int16_t CoordinateReadout = 0;
  std::int16_t SuppressDoubleClick = 0;

  // Closing: the query-unload and unload steps; run once.
  void runClosing();

protected:
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void showPopupMenu(QPointF drawing);
  // The window leaves its slot and gives its picture back, the first time
  // only; false when it had already left.
  bool leaveOnce();

  MainWindow &main_;
  int slot_;
  PictureBox *Picture1_ = nullptr;
  bool closed_ = false;
};

} // namespace qora::shell
