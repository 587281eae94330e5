#pragma once
// The names of the option dialogs and command chains by dialog id, and the
// text that refuses to end the program while one of them is open.
#include <array>
#include <string>

namespace qora::shell {

// DialogNameTable: index DialogId - 1, 40 entries; unnamed ids stay empty.
using DialogNameTable = std::array<std::string, 40>;

// frm_WNameSet: fills the table.
void frm_WNameSet(DialogNameTable &table);

// The name of a dialog id (empty for ids without a name or out of range).
std::string dialogName(const DialogNameTable &table, int dialogId);

// The message shown when the main window is closed while `dialogId` is open.
std::string shutdownRefusalText(const DialogNameTable &table, int dialogId);

} // namespace qora::shell
