#include "registration/qt/entry_list.h"

#include <QHeaderView>

#include "registration/entry_record.h"

namespace qora::registration {

QTableWidget *CreateEntryList(QWidget *parent, bool editable) {
  auto *list = new QTableWidget(MaxEntries, 1, parent);
  list->setObjectName(QStringLiteral("spr1"));
  list->setHorizontalHeaderLabels({QString::fromUtf8("タイトル")});
  list->horizontalHeader()->setStretchLastSection(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers
                                 : QAbstractItemView::NoEditTriggers);
  list->setMinimumWidth(480);
  list->setMinimumHeight(320);
  for (int r = 0; r < MaxEntries; ++r)
    list->setItem(r, 0, new QTableWidgetItem);
  list->setCurrentCell(0, 0);
  return list;
}

void FillEntryList(QTableWidget *list, const std::vector<std::string> &titles) {
  for (int r = 0; r < list->rowCount(); ++r) {
    const QString text =
        std::size_t(r) < titles.size() ? QString::fromStdString(titles[std::size_t(r)]) : QString();
    if (QTableWidgetItem *item = list->item(r, 0))
      item->setText(text);
    else
      list->setItem(r, 0, new QTableWidgetItem(text));
  }
}

int ActiveEntryRow(const QTableWidget *list) {
  const int r = list->currentRow();
  return r < 0 ? 1 : r + 1;
}

std::string EntryRowText(const QTableWidget *list, int row) {
  const QTableWidgetItem *item = list->item(row - 1, 0);
  return item ? item->text().toStdString() : std::string();
}

} // namespace qora::registration
