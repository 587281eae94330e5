#include "output/qt/frm_fcolor_list.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "output/appearance_list.h"
#include "platform/qt/place_on_show.h"

namespace qora::output {

namespace {
QString q(const std::string &s) {
  return QString::fromUtf8(s.c_str());
}
QColor colour(data::DisplayColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace

frmFColorList::frmFColorList(data::DataKind kind, const data::DrawingSettings &settings,
                             QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("表示色・フォント一覧"));
  grid_ = new QTableWidget(0, 4, this);
  grid_->setHorizontalHeaderLabels({QStringLiteral("図種類"), QStringLiteral("表示色"),
                                    QStringLiteral("ﾌｫﾝﾄ種類"), QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ")});
  grid_->verticalHeader()->setVisible(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);

  auto *ok = new QPushButton(QStringLiteral("Ｏ Ｋ"), this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addWidget(ok, 0, Qt::AlignHCenter);

  FillColourFontList(kind, settings);
  adjustSize();
  platform::placeWhenShown(this, platform::centreOnScreen);
}

void frmFColorList::FillColourFontList(data::DataKind kind, const data::DrawingSettings &settings) {
  const std::vector<ColourFontListRow> rows = ColourFontListRows(kind, settings);
  grid_->setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const ColourFontListRow &row = rows[std::size_t(r)];
    grid_->setItem(r, 0, new QTableWidgetItem(q(row.caption)));
    auto *mark = new QTableWidgetItem(q(row.mark));
    mark->setForeground(colour(row.markColour));
    mark->setTextAlignment(Qt::AlignCenter);
    grid_->setItem(r, 1, mark);
    auto *name = new QTableWidgetItem(q(row.fontName));
    grid_->setItem(r, 2, name);
    auto *size = new QTableWidgetItem(q(row.fontSize));
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(r, 3, size);
    for (int c = 0; c < 4; ++c)
      grid_->item(r, c)->setFlags(Qt::ItemIsEnabled); // display only
    if (row.fontName == "─") name->setTextAlignment(Qt::AlignCenter);
    if (row.fontSize == "─") size->setTextAlignment(Qt::AlignCenter);
  }
  grid_->resizeColumnsToContents();
  grid_->resizeRowsToContents();
  // Show every row and column without scrolling when the screen allows.
  int width = 2 * grid_->frameWidth(),
      height = grid_->horizontalHeader()->sizeHint().height() + 2 * grid_->frameWidth();
  for (int c = 0; c < 4; ++c)
    width += grid_->columnWidth(c);
  for (int r = 0; r < grid_->rowCount(); ++r)
    height += grid_->rowHeight(r);
  grid_->setMinimumSize(width, height);
}

} // namespace qora::output
