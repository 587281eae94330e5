#include "output/qt/frm_layer.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/session.h"
#include "output/dxf_layer_names.h"
#include "platform/qt/place_on_show.h"

namespace qora::output {

namespace {
QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

frmLayer::frmLayer(engine::Session &session, QWidget *parent) : QDialog(parent), session_(session) {
  setWindowTitle(q(DxfLayerDialogCaption));
  // Leaving by the close box exports nothing: only OK confirms a file.
  BeginLayerNameDialog(session_.dxf);

  grid_ = new QTableWidget(DxfLayerNameCount, 2, this);
  grid_->setHorizontalHeaderLabels({q("表示項目"), q("レイヤー名")});
  grid_->verticalHeader()->setVisible(false);
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setStretchLastSection(true);
  const DxfLayerNameCells names = FillLayerNameGrid(session_.dxf);
  for (int r = 0; r < DxfLayerNameCount; ++r) {
    auto *caption = new QTableWidgetItem(q(DxfLayerRowCaptions[std::size_t(r)]));
    caption->setFlags(Qt::ItemIsEnabled); // the row captions are part of the design
    grid_->setItem(r, 0, caption);
    grid_->setItem(r, 1, new QTableWidgetItem(q(names[std::size_t(r)])));
  }
  grid_->setColumnWidth(1, 160);

  auto *ok = new QPushButton(q("Ｏ Ｋ"), this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  int height = grid_->horizontalHeader()->height() + 2 * grid_->frameWidth();
  for (int r = 0; r < DxfLayerNameCount; ++r)
    height += grid_->rowHeight(r);
  grid_->setMinimumHeight(height);
  grid_->setMinimumWidth(grid_->horizontalHeader()->sectionSize(0) + 180);
  platform::keepWhereShown(this);
}

void frmLayer::cmdOK_Click() {
  DxfLayerNameCells cells;
  for (int r = 0; r < DxfLayerNameCount; ++r) {
    const QTableWidgetItem *item = grid_->item(r, 1);
    cells[std::size_t(r)] = item ? item->text().toStdString() : std::string();
  }
  ConfirmLayerNames(session_, cells);
  accept();
}

} // namespace qora::output
