#include "views/support_condition_dialog.h"

#include "engine/session.h"
#include "engine/view_dialog_range_field.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "views/number_range_field.h"

namespace qora::views {

namespace {

QTableWidgetItem *cell(const QString &text) {
  auto *item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

} // namespace

frmKyoukai::frmKyoukai(engine::Session &session, platform::MessageBoxes &messages,
                       PlaceDialog place, engine::ViewRefresh refresh, QWidget *parent)
    : OptionDialogBase(session, messages, engine::SupportDialogId, std::move(refresh), parent) {
  setWindowTitle(QString::fromUtf8("境界条件"));
  auto *layout = new QVBoxLayout(this);
  auto *rangeRow = new QHBoxLayout;
  rangeRow->addWidget(new QLabel(QString::fromUtf8("境界条件 図化範囲"), this));
  addRangeFields(rangeRow, from_, to_);
  layout->addLayout(rangeRow);

  layout->addWidget(new QLabel(QString::fromUtf8("変位成分の図化指定(する：1 しない：0)"), this));
  grid_ = new QTableWidget(1, engine::DofCount, this);
  grid_->setObjectName(QStringLiteral("spr1"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"),
                                    QString::fromUtf8("θx"), QString::fromUtf8("θy"),
                                    QString::fromUtf8("θz")});
  grid_->setVerticalHeaderLabels({QStringLiteral("1")});
  // Cells change by double-click only: each holds 1 or 0.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < engine::DofCount; ++c)
    grid_->setColumnWidth(c, 40);
  grid_->setFixedSize(grid_->verticalHeader()->sizeHint().width() + engine::DofCount * 40 + 4,
                      grid_->horizontalHeader()->sizeHint().height() + grid_->rowHeight(0) + 4);
  layout->addWidget(grid_);
  from_->setNextControl(to_);
  to_->setNextControl(grid_);

  addOkCancelRow(layout, [this] { confirm(); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { cellDoubleClicked(r, c); });

  // Load.
  openAs(place);
  const engine::SupportForm form = engine::LoadSupportForm(session_, session_.DialogWindow);
  from_->loadValue(engine::RangeFieldValue(form.From));
  to_->loadValue(engine::RangeFieldValue(form.To));
  grid_->setUpdatesEnabled(false);
  for (int c = 0; c < engine::DofCount; ++c)
    grid_->setItem(0, c, cell(QString::fromStdString(form.Cells[std::size_t(c)])));
  grid_->setUpdatesEnabled(true);
}

void frmKyoukai::cellDoubleClicked(int row, int column) {
  if (row != 0 || column < 0 || column >= grid_->columnCount()) return;
  grid_->setUpdatesEnabled(false);
  QTableWidgetItem *item = grid_->item(row, column);
  const std::string text = item ? item->text().toStdString() : std::string();
  const QString next = QString::fromStdString(engine::ToggleDofCell(text));
  if (item)
    item->setText(next);
  else
    grid_->setItem(row, column, cell(next));
  grid_->setUpdatesEnabled(true);
}

void frmKyoukai::confirm() {
  if (!NumberRangeField::validateAll({from_, to_})) return;
  engine::SupportForm form;
  form.From = from_->text().toStdString();
  form.To = to_->text().toStdString();
  for (int c = 0; c < engine::DofCount; ++c)
    if (QTableWidgetItem *item = grid_->item(0, c))
      form.Cells[std::size_t(c)] = item->text().toStdString();
  engine::ConfirmSupportConditions(session_, form, refresh_);
  accept();
}

} // namespace qora::views
