#include "shell/drawing_kind_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/close_button_only.h"

namespace qora::shell {

int twipsToPixels(int twips) {
  double dpi = 96;
  if (QScreen *s = QGuiApplication::primaryScreen()) dpi = s->logicalDotsPerInch();
  return int(std::lround(twips * dpi / 1440.0));
}

int pixelsToTwips(int pixels) {
  double dpi = 96;
  if (QScreen *s = QGuiApplication::primaryScreen()) dpi = s->logicalDotsPerInch();
  return int(std::lround(pixels * 1440.0 / dpi));
}

DrawingKindWindow::DrawingKindWindow(QWidget *parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("図化選択"));
  lstDrawKind_ = new QListWidget(this);
  lstDrawKind_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstDrawKind_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstDrawKind_->setFrameShape(QFrame::NoFrame);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(lstDrawKind_);
  connect(lstDrawKind_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *it) { choose(it); });
  // The arrow keys move through the list; Enter chooses the current item.
  lstDrawKind_->installEventFilter(this);
  platform::offerOnlyCloseButton(this);
}

bool DrawingKindWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstDrawKind_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (QListWidgetItem *it = lstDrawKind_->currentItem()) choose(it);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DrawingKindWindow::choose(QListWidgetItem *item) {
  // The list hides itself before the chosen dialog appears.
  hide();
  emit itemChosen(item->text());
}

int DrawingKindWindow::listHeightPixels() const {
  return twipsToPixels(210 * lstDrawKind_->count());
}

void DrawingKindWindow::setItems(const std::vector<std::string> &captions) {
  lstDrawKind_->clear();
  int width = 120;
  for (const auto &c : captions) {
    QString t = QString::fromStdString(c);
    lstDrawKind_->addItem(t);
    width = std::max(width, lstDrawKind_->fontMetrics().horizontalAdvance(t) + 24);
  }
  int h = listHeightPixels();
  for (int i = 0; i < lstDrawKind_->count(); ++i)
    lstDrawKind_->item(i)->setSizeHint(QSize(width, twipsToPixels(210)));
  lstDrawKind_->setFixedHeight(h);
  setFixedSize(width, h);
}

std::vector<std::string> DrawingKindWindow::items() const {
  std::vector<std::string> out;
  for (int i = 0; i < lstDrawKind_->count(); ++i)
    out.push_back(lstDrawKind_->item(i)->text().toStdString());
  return out;
}

void DrawingKindWindow::clickItem(int index) {
  if (auto *it = lstDrawKind_->item(index)) emit lstDrawKind_->itemClicked(it);
}

} // namespace qora::shell
