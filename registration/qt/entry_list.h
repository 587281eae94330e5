#pragma once
// The one-column title list both registration dialogs show: rows 1 to 100,
// row k the title of registration k.
#include <QTableWidget>
#include <string>
#include <vector>

namespace qora::registration {

// A 100-row list headed "タイトル"; `editable` lets the user type titles.
QTableWidget *CreateEntryList(QWidget *parent, bool editable);
// Titles into rows 1 to n; the rest empty.
void FillEntryList(QTableWidget *list, const std::vector<std::string> &titles);
// The active row from 1 (row 1 when none is current).
int ActiveEntryRow(const QTableWidget *list);
// The text of a row (from 1), UTF-8.
std::string EntryRowText(const QTableWidget *list, int row);

} // namespace qora::registration
