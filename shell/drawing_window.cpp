#include "engine/session.h"

#include "engine/painter_surface.h"

#include "shell/drawing_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "engine/surface.h"
#include "shell/button_tip.h"
#include "shell/drawing_kind_window.h"
#include "shell/main_window.h"
#include "shell/picture_box.h"
#include "shell/subsystem_calls.h"

namespace qora::shell {

DrawingWindow::DrawingWindow(MainWindow &main, int slot, QWidget *parent)
    : QWidget(parent), main_(main), slot_(slot) {
  setProperty("Tag", QString::number(slot));
  Picture1_ = new PictureBox(this);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Picture1_);
  Picture1_->installEventFilter(this);
  connect(Picture1_, &PictureBox::resized, this, &DrawingWindow::onResize);
}

DrawingWindow::~DrawingWindow() = default;

QMdiSubWindow *DrawingWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow *>(parentWidget());
}

bool DrawingWindow::minimised() const {
  auto *sw = subWindow();
  return sw && sw->isMinimized();
}

void DrawingWindow::onLoad() {
  DragState = 0;
  CoordinateReadout = 0;
  if (main_.session().HighestWindowSlot == 0) {
    main_.EnableToolbarButtons(1, -1);
    main_.EnableMainMenus(1, -1);
  }
  main_.MinimisedFlags[size_t(slot_)] = 0;
}

void DrawingWindow::onActivate() {
  if (closed_) return;
  engine::Session &s = main_.session();
  if (minimised()) {
    main_.MinimisedFlags[size_t(slot_)] = -1;
    return;
  }
  main_.MinimisedFlags[size_t(slot_)] = 0;
  s.CurrentWindow = std::int16_t(slot_);
  if (s.DialogId == 0) s.DialogWindow = std::int16_t(slot_);
}

void DrawingWindow::onDeactivate() {
  if (closed_) return;
  main_.MinimisedFlags[size_t(slot_)] = minimised() ? -1 : 0;
}

void DrawingWindow::onResize() {
  if (closed_) return;
  engine::Session &s = main_.session();
  if (minimised() && !(s.CurrentWindow == slot_ && main_.MinimisedFlags[size_t(slot_)] == -1))
    return;
  s.CurrentWindow = std::int16_t(slot_);
  if (s.DialogId == 0) s.DialogWindow = std::int16_t(slot_);
  s.RepaintNeeded = 1;
  if (s.WindowOpening == 1) return; // the opening draws the window itself
  if (!engine::WindowSlotValid(s, slot_)) return;
  main_.bindCurrentScreen();
  s.FitOperation = 2;
  calls::FitViewScale(s, 0);
  s.FitOperation = 0;
  Picture1_->setFocus();
  s.DialogWindow = s.CurrentWindow;
  main_.refreshCurrentWindow();
}

void DrawingWindow::pictureClick() {
  engine::Session &s = main_.session();
  s.CurrentWindow = std::int16_t(slot_);
  if (s.DialogId == 0) s.DialogWindow = std::int16_t(slot_);
  Picture1_->setFocus();
}

void DrawingWindow::pictureDoubleClick() {
  if (SuppressDoubleClick == -1) return;
  engine::Session &s = main_.session();
  if (!engine::WindowSlotValid(s, slot_)) return;
  s.CurrentWindow = std::int16_t(slot_);
  main_.bindCurrentScreen();
  s.RepaintNeeded = 1;
  s.WindowFitToRange.at(size_t(slot_)) = 1;
  calls::ComputeSelectionExtents(s);
  calls::FitViewScale(s, 0);
  main_.refreshCurrentWindow();
}

void DrawingWindow::pictureKeyDown(int key) {
  if (key != Qt::Key_A) return;
  CoordinateReadout = -1;
  Picture1_->setCursor(Qt::CrossCursor);
}

void DrawingWindow::pictureKeyUp(int key) {
  if (key != Qt::Key_A) return;
  CoordinateReadout = 0;
  Picture1_->unsetCursor();
}

void DrawingWindow::pictureMouseDown(Qt::MouseButton b, QPointF d) {
  engine::Session &s = main_.session();
  SuppressDoubleClick = b == Qt::RightButton ? -1 : 0;
  if (b == Qt::LeftButton) {
    if (CoordinateReadout == -1) {
      ButtonTip *tip = main_.buttonTip();
      tip->setCaption(coordinateReadoutText(d.x(), d.y()), 10);
      QRect sg = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                  : QRect(0, 0, 1280, 1024);
      tip->move(sg.left() + sg.width() / 2, sg.top() + sg.height() / 2);
      tip->show();
    }
    if (s.MouseMode == 1 || s.MouseMode == 2) {
      DragStartPoint = DragLastPoint = d;
      LeftDragActive = true;
      DragState = 1;
    }
  } else if (b == Qt::RightButton && !LeftDragActive) {
    if (!engine::WindowSlotValid(s, slot_)) return;
    s.CurrentWindow = std::int16_t(slot_);
    main_.bindCurrentScreen();
    calls::FitViewScale(s, 0);
    if (slot_ == s.DialogWindow) main_.showDrawingKindPopup(QCursor::pos());
  }
}

void DrawingWindow::pictureMouseMove(QPointF d) {
  engine::Session &s = main_.session();
  if (DragState == 1) DragState = 2;
  if (LeftDragActive) {
    Picture1_->setBand(s.MouseMode == 1 ? PictureBox::Band::Rectangle : PictureBox::Band::Line,
                       DragStartPoint, d);
    DragLastPoint = d;
  }
}

void DrawingWindow::pictureMouseUp(Qt::MouseButton, QPointF d) {
  engine::Session &s = main_.session();
  if (CoordinateReadout == -1) main_.unloadButtonTip();
  if (!LeftDragActive) return;
  Picture1_->setBand(PictureBox::Band::None);
  DragLastPoint = d;
  engine::Surface *surf = Picture1_->surface();
  engine::UserScale u = surf ? surf->userScale() : engine::UserScale{};
  double widthTwips = pixelsToTwips(Picture1_->image().width());
  double heightTwips = pixelsToTwips(Picture1_->image().height());
  double sx = u.width != 0 ? widthTwips / u.width : 0;
  double sy = u.height != 0 ? -(heightTwips / u.height) : 0;
  double dx = std::abs(DragLastPoint.x() - DragStartPoint.x()) * sx;
  double dy = std::abs(DragLastPoint.y() - DragStartPoint.y()) * sy;
  LeftDragActive = false;
  Picture1_->update();
  int mode = s.MouseMode;
  if (mode == 1 && (dx == 0 || dy == 0)) return;
  if (!(dx > 56.7) && !(dy > 56.7) && DragState == 2) {
    DragState = 0;
    s.data.messages->show(mode == 1 ? "拡大する場合は、1mm以上の領域をドラッギングして下さい"
                                    : "移動する場合は、1mm以上の領域をドラッギングして下さい");
    return;
  }
  DragState = 0;
  if (!engine::WindowSlotValid(s, slot_)) return;
  s.CurrentWindow = std::int16_t(slot_);
  main_.bindCurrentScreen();
  engine::WindowView &v = s.WindowViews.at(size_t(slot_));
  if (mode == 1) {
    v.ViewBox = {float(std::min(DragStartPoint.x(), DragLastPoint.x())),
                 float(std::max(DragStartPoint.x(), DragLastPoint.x())),
                 float(std::min(DragStartPoint.y(), DragLastPoint.y())),
                 float(std::max(DragStartPoint.y(), DragLastPoint.y()))};
    s.FitOperation = 1;
    calls::FitViewScale(s, 1);
    s.FitOperation = 0;
  } else if (mode == 2) {
    float mx = float(DragLastPoint.x() - DragStartPoint.x());
    float my = float(DragLastPoint.y() - DragStartPoint.y());
    v.ViewBox[0] -= mx;
    v.ViewBox[1] -= mx;
    v.ViewBox[2] -= my;
    v.ViewBox[3] -= my;
    s.FitOperation = 3;
    calls::FitViewScale(s, 0);
    s.FitOperation = 0;
  }
  s.RepaintNeeded = 1;
  main_.refreshCurrentWindow();
}

bool DrawingWindow::eventFilter(QObject *o, QEvent *e) {
  if (o != Picture1_) return false;
  switch (e->type()) {
  case QEvent::MouseButtonPress: {
    auto *m = static_cast<QMouseEvent *>(e);
    if (m->button() == Qt::LeftButton) pictureClick();
    pictureMouseDown(m->button(), Picture1_->toDrawing(m->position()));
    return true;
  }
  case QEvent::MouseMove: {
    auto *m = static_cast<QMouseEvent *>(e);
    pictureMouseMove(Picture1_->toDrawing(m->position()));
    return true;
  }
  case QEvent::MouseButtonRelease: {
    auto *m = static_cast<QMouseEvent *>(e);
    pictureMouseUp(m->button(), Picture1_->toDrawing(m->position()));
    return true;
  }
  case QEvent::MouseButtonDblClick: {
    auto *m = static_cast<QMouseEvent *>(e);
    if (m->button() == Qt::LeftButton) pictureDoubleClick();
    return true;
  }
  case QEvent::KeyPress: {
    auto *k = static_cast<QKeyEvent *>(e);
    if (!k->isAutoRepeat()) pictureKeyDown(k->key());
    return false;
  }
  case QEvent::KeyRelease: {
    auto *k = static_cast<QKeyEvent *>(e);
    if (!k->isAutoRepeat()) pictureKeyUp(k->key());
    return false;
  }
  default:
    return false;
  }
}

bool DrawingWindow::leaveOnce() {
  if (closed_) return false;
  closed_ = true;
  main_.drawingWindowClosing(this);
  Picture1_->releasePicture();
  return true;
}

void DrawingWindow::runClosing() {
  if (!leaveOnce()) return;
  if (auto *sw = subWindow()) {
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->close();
  }
}

void DrawingWindow::closeEvent(QCloseEvent *e) {
  // Closing is never refused here.
  leaveOnce();
  e->accept();
}

} // namespace qora::shell
