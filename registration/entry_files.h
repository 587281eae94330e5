#pragma once
// Where the registration files of the loaded data set lie, how the record
// length of a ".ENT" file is derived, and the safe replacement of a file:
// new contents go to a temporary file in the same folder that is then
// renamed over the old one, so a failed step never loses a registration.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "registration/entry_codec.h"

namespace qora::engine {
struct Session;
}

namespace qora::registration {

struct EntryPaths {
  std::string ent;   // the registrations
  std::string en2;   // the index
  std::string temp1; // "DUMMY1" beside them (for the ".ENT")
  std::string temp2; // "DUMMY2" beside them (for the ".EN2")
};

// The 3D pair of folder and name for data kinds up to 9, the M pair above.
EntryPaths RegistrationPaths(const engine::Session &s);

// Nearest whole number, halves to the even neighbour (NaN gives 0; values
// beyond the range of T are held at its ends).
std::int32_t RoundHalfEven32(double value);
std::int16_t RoundHalfEven16(double value);

// Size of a file, nothing when it cannot be measured (missing).
std::optional<std::int64_t> FileSize(const std::string &path);

// The record length of a ".ENT" of `fileLength` bytes holding `entryCount`
// registrations; 0 when the count is not positive.
int DerivedRecordLength(std::int64_t fileLength, int entryCount);

// Messages of the registration files.
inline constexpr std::string_view TextCannotRead = "登録ファイルが読み込めません。";
inline constexpr std::string_view TextOldFormat =
    "この登録ファイルは旧バージョンの形式なので、新しい形式に変更します。";

// A file of the pair that could not be given its old contents back after
// the other one failed to change.
inline constexpr std::string_view TextCannotRestore =
    "ﾌｧｲﾙを元に戻せません。索引ﾌｧｲﾙ(.EN2)は次に登録を開くときに登録ﾌｧｲﾙ(.ENT)に合わせます。";

// A file of the pair given its old contents back (or, had it not existed,
// removed again) after the other one failed to change, whose folder could
// not be flushed: a power cut might yet bring the new contents back.
inline constexpr std::string_view TextRestoredUnconfirmed =
    "ﾌｧｲﾙは元の内容に戻しましたが、ディスクに確実に保存されたか確認できません。";
inline constexpr std::string_view TextRestoredByDeletionUnconfirmed =
    "新しく作ったﾌｧｲﾙは削除して元に戻しましたが、ディスクに確実に反映されたか確認できません。";

// An index that disagreed with its registrations and was set right from them.
inline constexpr std::string_view TextIndexReconciled =
    "索引ﾌｧｲﾙが登録ﾌｧｲﾙと合わなかったので、登録ﾌｧｲﾙに合わせて直しました。";

// Shows path, the platform's error text and `fixedText` in the usual form.
void ShowFileError(engine::Session &s, const std::string &path, const std::string &error,
                   std::string_view fixedText);
// Shows path and `text` on two lines.
void ShowFileProblem(engine::Session &s, const std::string &path, std::string_view text);

// Whole file into `out`; false (with a message) when it cannot be read.
bool ReadWholeFile(engine::Session &s, const std::string &path, Bytes &out);

// A file to be replaced and its new contents.
struct FileReplacement {
  std::string path;
  std::string temp;
  const Bytes *contents; // nullptr: the file is deleted
};

// Replaces each file in turn (temporary file, then rename; or a delete).
// Every file is flushed to the disk before it is renamed into place, and the
// folder after. When one step fails the files already replaced get their old
// contents back (or are removed again when they did not exist), a message
// names the file and false is returned; a file that cannot be put back is
// named as well. A folder that cannot be flushed once every file is in place
// is told (the files written, their safety on the disk not confirmed) and
// the replacement counts as done.
bool ReplaceFiles(engine::Session &s, const FileReplacement *files, int count);

} // namespace qora::registration
