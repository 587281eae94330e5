#pragma once
// Results and messages shared by the two drawing-file unpackers.
//
// An unpacker reads the drawing file through memory of a bounded size and
// checks the whole of it (version, that the file is as long as its counts
// call for, before anything is sized from them, node records, point counts,
// values) before it writes any work file. It then reads the file again,
// checking again all it converts, writes the work files and replaces the
// section table, the case maxima and the point counts of the session. After
// each pass it makes sure the file is still the one it read (length, times,
// control records): a file written meanwhile is refused. A file that fails
// a check of the first pass, or has changed before the second, leaves the
// work folder and the session exactly as they were; one that fails later
// leaves the session's tables and no model in the work folder. Memory that
// runs out is a failure like these, never the end of the program.
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::data {

enum class UnpackCode : std::int16_t {
  Unpacked = 0,
  NoFile = 1,         // no such file, or a file of length 0
  EarlierVersion = 2, // version field other than "WIN= 5.0"
  Damaged = 3,        // shorter than its counts, bad counts or point counts
  WriteFailed = 4,    // a work file could not be written
};

struct UnpackResult {
  UnpackCode code = UnpackCode::Unpacked;
  // For a failure: the path and what is wrong, for logs and tools.
  std::string detail;
  // What the open shows under its fixed text: the path and what is wrong
  // (a bad count, the file's early end, the platform's text of a failed
  // read), or the loader's message naming a bad node, so the user knows
  // which node to mend.
  std::string cause;
  bool ok() const { return code == UnpackCode::Unpacked; }
  std::int16_t value() const { return static_cast<std::int16_t>(code); }
};

// The message that opening a data set shows for a failed unpacking, and its
// title.
inline constexpr std::string_view UnpackFailureTitle = "ファイルオープンエラー";
inline constexpr std::string_view EarlierVersionText =
    "以前のバージョンのファイルですのでオープンできません";
inline constexpr std::string_view CannotOpenText = "指定されたファイルをオープンできません";
inline std::string_view unpackFailureText(UnpackCode code) {
  return code == UnpackCode::EarlierVersion ? EarlierVersionText : CannotOpenText;
}
// `fixedText` and, on the next line, the cause of `result` when it has one.
inline std::string withUnpackCause(std::string_view fixedText, const UnpackResult &result) {
  std::string text(fixedText);
  if (!result.cause.empty()) text += "\r\n" + result.cause;
  return text;
}
// What opening a data set shows for `result`: a work file that could not be
// written is told by its cause (the path, the platform's error text,
// "ﾌｧｲﾙに書けません。"), since the drawing file itself is sound; any other
// failure by its fixed text, with the bad node under it when one is named.
inline std::string unpackFailureMessage(const UnpackResult &result) {
  if (result.code == UnpackCode::WriteFailed) return result.detail;
  return withUnpackCause(unpackFailureText(result.code), result);
}

// The failure of an allocation while a drawing file is opened: the file and
// the platform's text for a lack of memory.
UnpackResult outOfMemory(const std::string &path);

// Reasons given in UnpackResult::detail.
inline constexpr std::string_view ReasonTruncated = "ファイルが途中で終わっています。";
inline constexpr std::string_view ReasonBadCount = "データ数が誤っています。";
inline constexpr std::string_view ReasonBadPointCount = "中間点の数が誤っています。";
inline constexpr std::string_view ReasonBadValue = "数値でない結果の値があります。";
// Node records whose numbers do not run upwards within 1 to 99999: the
// node count is not that of the node records.
inline constexpr std::string_view ReasonNodeRecords = "節点データが節点数と合いません。";
// The file read again for the conversion is no longer the file checked.
inline constexpr std::string_view ReasonChanged = "読み込み中にファイルが変更されました。";

} // namespace qora::data
