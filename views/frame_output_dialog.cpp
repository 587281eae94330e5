#include "engine/frame_output_control.h"
#include "engine/session.h"

#include "views/frame_output_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/dialog_buttons.h"
#include "platform/qt/numeric_key_filter.h"

namespace qora::views {
namespace {

constexpr int ColumnTwips = 1100;
constexpr int FrameDialogId = 1;

int twipsToPixels(int twips) {
  return twips * 96 / 1440;
}

// Cell editor: a line edit that takes signed whole numbers only.
class NumberCellDelegate : public QStyledItemDelegate {
public:
  NumberCellDelegate(platform::MessageBoxes &messages, QObject *parent)
      : QStyledItemDelegate(parent), messages_(messages) {}
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                        const QModelIndex &) const override {
    auto *edit = new QLineEdit(parent);
    platform::attachNumericKeyFilter(edit, platform::NumericFilter::SignedInteger, messages_);
    return edit;
  }

private:
  platform::MessageBoxes &messages_;
};

} // namespace

FrameOutputDialog::FrameOutputDialog(engine::Session &session, platform::MessageBoxes &messages,
                                     const PlaceDialog &place, engine::ViewRefresh refresh,
                                     QWidget *parent)
    : OptionDialogBase(session, messages, FrameDialogId, std::move(refresh), parent) {
  setWindowTitle(QString::fromUtf8(" 架構図　出力コントロール"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("図化する節点・部材の指定"), this));
  auto *gridLayout = new QGridLayout;
  static const char *const Labels[] = {"節点", "骨組部材", "トラス部材", "壁エレメント部材"};
  for (int i = 0; i < 4; ++i) {
    auto *table = new QTableWidget(engine::FrameGridRows, engine::FrameGridColumns, this);
    table->setObjectName(QStringLiteral("spr1_%1").arg(i));
    table->setItemDelegate(new NumberCellDelegate(messages_, table));
    grids_[std::size_t(i)] = table;
    gridLayout->addWidget(new QLabel(QString::fromUtf8(Labels[i]), this), (i / 2) * 2, i % 2);
    gridLayout->addWidget(table, (i / 2) * 2 + 1, i % 2);
    connect(table, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *item) { cellChanged(item); });
  }
  layout->addLayout(gridLayout);
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });

  // Load: the dialog id, the place, the grids.
  openAs(place);
  for (int i = 0; i < 4; ++i)
    fillGrid(i);
}

void FrameOutputDialog::fillGrid(int index) {
  QTableWidget *table = grids_[std::size_t(index)];
  const int columnPixels = twipsToPixels(ColumnTwips);
  for (int c = 0; c < table->columnCount(); ++c)
    table->setColumnWidth(c, columnPixels);
  table->setUpdatesEnabled(false);
  filling_ = true;
  const engine::SelectionGrid cells =
      engine::InitialFrameGrid(session_, session_.DialogWindow, index);
  for (int c = 0; c < table->columnCount(); ++c)
    for (int r = 0; r < table->rowCount(); ++r)
      table->setItem(r, c,
                     new QTableWidgetItem(QString::fromStdString(
                         engine::FrameCellText(engine::GridCell(cells, c, r)))));
  filling_ = false;
  table->setUpdatesEnabled(true);
  const int rowHeight = table->rowHeight(0);
  table->setMinimumWidth(table->columnCount() * columnPixels + twipsToPixels(330) +
                         table->verticalHeader()->width());
  table->setMinimumHeight(5 * (rowHeight + 2) + table->horizontalHeader()->height());
}

void FrameOutputDialog::cellChanged(QTableWidgetItem *item) {
  if (filling_ || !item) return;
  const std::string text = item->text().toStdString();
  if (engine::FrameCellShouldBeEmpty(text)) {
    filling_ = true;
    item->setText(QString());
    filling_ = false;
  }
}

void FrameOutputDialog::confirm() {
  // Default-initialised (every text empty): clang 14 crashes on the value
  // initialisation of an array this large of a class type.
  std::array<std::array<std::string, 77>, engine::FrameGridCount> texts;
  for (int g = 0; g < 4; ++g) {
    QTableWidget *table = grids_[std::size_t(g)];
    for (int c = 0; c < std::min(7, table->columnCount()); ++c)
      for (int r = 0; r < std::min(11, table->rowCount()); ++r)
        if (QTableWidgetItem *item = table->item(r, c))
          texts[std::size_t(g)][std::size_t(r * 7 + c)] = item->text().toStdString();
  }
  engine::ConfirmFrameOutput(session_, texts, refresh_);
  accept();
}

} // namespace qora::views
