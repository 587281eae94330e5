#pragma once
// What the buttons of the register and delete dialog do, without the form:
// register the current window's drawing set-up under the active row's title
// (converting an older file first) and delete the active row's registration.
#include <string>

#include "registration/entry_record.h"

namespace qora::engine {
struct Session;
}

namespace qora::registration {

constexpr int RegisterDialogId = 18;

inline constexpr const char *RegisterDialogCaption = "図化データの登録・抹消";
inline constexpr const char *DeleteQuestionTitle = "登録データ削除の確認";

// "レコード番号 " i " のデータを削除してもよろしいですか？"
std::string DeleteQuestionText(int row);

// The ".ENT" record length as the dialogs derive it: 0 for a missing or
// empty file, the file length over EntryCount (halves to even) otherwise; -1
// (after a message) when no length can be derived: the index lists no
// registration while the file holds some, or the file cannot be measured.
int EntryFileRecordLength(engine::Session &s, const EntryState &state);

// "登録" with row `activeRow` (from 1) active and `title` in its cell.
// Returns the registration number written, 0 when nothing was written (an
// unknown record length, a failed conversion or write: each with a message;
// the files are then as they were).
int RegisterDrawing(engine::Session &s, EntryState &state, int activeRow, const std::string &title);

// "抹消" with row `activeRow` active: asks, then removes the registration and
// moves the later ones down one number. False when nothing was deleted.
bool DeleteDrawingRegistration(engine::Session &s, EntryState &state, int activeRow);

} // namespace qora::registration
