#pragma once
// Readers of the two files of the section-design calculation: the check
// values (".PLM", data kind 14), reduced per beam to the largest M and Q
// ratio of one check case, and the calculation designation "MCAL.WOK" (data
// kind 11), the G (girder) and C (column) lists. Both files are written by
// other programs of the package and only read here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Layout of the check-value file: a header byte, then 212-byte records; the
// first record is not used.
constexpr std::size_t CheckFileHeaderSize = 1;
constexpr std::size_t CheckValueRecordSize = 212;
constexpr std::size_t CheckFirstMemberRecord = CheckFileHeaderSize + CheckValueRecordSize;
constexpr int CheckValueCount = 42; // seven sections of six values
// Offsets inside a record.
constexpr std::size_t CheckOffsetMember = 1;
constexpr std::size_t CheckOffsetKind = 5;
constexpr std::size_t CheckOffsetDirection = 13;
constexpr std::size_t CheckOffsetValues1 = 41;   // values 1 to 22
constexpr std::size_t CheckOffsetValues23 = 131; // values 23 to 42
constexpr std::int32_t CheckKindBeam = 1;

// Layout of "MCAL.WOK": count, records, count, records.
constexpr std::size_t CalcGroupRecordSize = 14;
constexpr std::size_t CalcGroupLabelSize = 6;
inline constexpr std::string_view CalcDesignationFileName = "MCAL.WOK";

// The check cases of frmMkaju.
enum CheckCaseId : std::int16_t {
  CheckCaseLong = 1,   // L
  CheckCaseShortX = 2, // SX
  CheckCaseShortY = 3, // SY
  CheckCaseShort = 4,  // S
  CheckCaseAll = 5,    // LS
};

inline constexpr std::string_view NoCheckFileText = "検定値ファイルがありません。";
inline constexpr std::string_view EmptyCheckFileText =
    "検定値ファイルに図化用データが出力されていません。";
inline constexpr std::string_view BadCheckDataText = "検定値データが間違っています。";
inline constexpr std::string_view NoCalcDesignationFileText = "計算指定ファイルがありません。";
inline constexpr std::string_view EmptyCalcDesignationFileText =
    "計算指定ファイルに図化用データが出力されていません。";

// The leading number of a text as the case fields hold it ("-1   " gives
// -1, "3" gives 3); 0 when the text starts with no number.
std::int32_t LeadingNumber(std::string_view text);

// DataFolderM / DataNameM ".PLM".
std::string CheckValueFilePath(const engine::Session &s);
// WorkFolder / "MCAL.WOK".
std::string CalcDesignationFilePath(const engine::Session &s);

// Rebuilds CheckRatioTable of CurrentWindow for the case in its CaseId.
// error 0: rebuilt; 1: failed, a message was shown and DialogId is 0. Also
// sets the window's case file number and CheckCase.
void ReadCheckValueFile(engine::Session &s, std::int16_t &error);

// Reads both calculation lists. True when they were read (the window's
// CalcGroups layer is then switched on); false after a message (missing or
// empty file) or after a read error (no message; the lists stay as they
// were).
bool ReadCalcDesignationFile(engine::Session &s);

} // namespace qora::diagrams
