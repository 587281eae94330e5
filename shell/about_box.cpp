#include "shell/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt/place_on_show.h"

namespace qora::shell {
namespace {

// The product picture: a small frame of members and nodes.
QPixmap productPicture() {
  QPixmap p(48, 48);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0, 0, 160), 2));
  const QPointF n[] = {{8, 40}, {8, 20}, {24, 8}, {40, 20}, {40, 40}, {24, 28}};
  g.drawPolyline(n, 5);
  g.drawLine(n[1], n[3]);
  g.drawLine(n[2], n[5]);
  g.setBrush(QColor(200, 0, 0));
  for (auto pt : n)
    g.drawEllipse(pt, 2.5, 2.5);
  return p;
}

} // namespace

std::string aboutVersionLabel(const std::string &programVersion) {
  return "Version" + programVersion;
}

AboutBox::AboutBox(const std::string &productLine, const std::string &programVersion,
                   QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("バージョン情報"));
  setModal(true);
  auto *image1 = new QLabel(this);
  image1->setPixmap(productPicture());
  label1_ = new QLabel(QString::fromStdString(productLine), this);
  QFont big = label1_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  label1_->setFont(big);
  auto *label2 = new QLabel(QStringLiteral("for Windows"), this);
  label3_ = new QLabel(QString::fromStdString(aboutVersionLabel(programVersion)), this);
  auto *cmdOK = new QPushButton(QStringLiteral("Ｏ Ｋ"), this);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  auto *grid = new QGridLayout(this);
  grid->addWidget(image1, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(label1_, 0, 1);
  grid->addWidget(label2, 1, 1);
  grid->addWidget(label3_, 2, 1);
  grid->addWidget(cmdOK, 3, 0, 1, 2, Qt::AlignHCenter);
  // Wide enough for the caption in the title bar.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
  adjustSize();
  platform::placeWhenShown(this, platform::centreOnScreen);
}

QString AboutBox::versionText() const {
  return label3_->text();
}
QString AboutBox::productText() const {
  return label1_->text();
}

} // namespace qora::shell
