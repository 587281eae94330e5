#pragma once
// Loading the frame model from the work files into the model tables.
//
// The model is read into a fresh ModelTables and replaces the session's model
// only when every check passed, so a failed load (for example a DDE redraw of
// a model that the input program left half written) keeps the model in use.
// A failed check shows its message and returns; ending the program is the
// caller's decision.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/model.h"
#include "data/records.h"

namespace qora::data {

struct DataSession;

struct ModelLoadResult {
  bool ok = true;
  std::vector<std::string> messages; // as shown, in order
};

// The print margins every model load sets (cm): left, right, upper, under.
inline constexpr std::array<float, 4> ModelLoadPrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};

// The messages of the checks.
inline constexpr std::string_view NoNodesText = "節点データがありません。";
inline constexpr std::string_view NodeCountText = "* 節点数が制限範囲にありません";
inline constexpr std::string_view NodeNumberText = "* 節点番号が制限範囲にありません";
inline constexpr std::string_view NodeOrderText = "* 節点番号が昇順ではありません";
inline constexpr std::string_view MemberCountText = "* 部材数が制限範囲にありません";
inline constexpr std::string_view SectionCountText = "* 断面数が制限範囲にありません";
inline constexpr std::string_view CaseCountText = "* 荷重ケース数が制限範囲にありません";
inline constexpr std::string_view ModeCountText = "* 固有モード数が制限範囲にありません";
inline constexpr std::string_view BeamErrorText = "骨組み材データが誤っています。　データ番号＝";
inline constexpr std::string_view TrussErrorText = "トラスデータが誤っています。　データ番号＝";
inline constexpr std::string_view WallErrorText = "壁データが誤っています。　データ番号＝";
inline constexpr std::string_view NodeDataText = "節点データが誤っています。　節点番号＝";

// Reads the model of the session's data kind from its work folder. On
// success replaces `s.model` (keeping its section table for the kinds whose
// sections the unpacker read), sets `s.UnitSystem` and the print margins.
// On failure shows each message through `s.messages` and changes nothing.
ModelLoadResult LoadModelFromWorkFiles(DataSession &s);

// The same reading into `out`, without touching the session or showing
// anything (tools, tests, a check before the model in use is given up).
// Memory that runs out fails the load with a message naming the file read
// and the platform's text.
ModelLoadResult ReadModelFromWorkFiles(const DataSession &s, ModelTables &out);

// The message of the first failed check of the counts of a control record,
// or an empty text when they are all in range. `sectionsRead`: whether the
// data kind has section records at all (an eigen drawing file has none).
// The unpackers make the same checks before they write any work file.
std::string CheckControlCounts(const ControlRecord &c, bool sectionsRead);

// The message naming the first of `count` node records at `records` whose
// coordinates are not finite numbers, or an empty text. A coordinate that is
// not a number would leave members out of the drawing and every fit of the
// frame undefined.
std::string CheckNodeCoordinates(const unsigned char *records, std::int32_t count, bool shortForm);

// `value` with zeros on the left up to `width` digits; 0 gives `width`
// blanks; a value of `width` digits or more is never cut.
std::string FormatZeroPadded(std::int16_t width, std::int32_t value);

// Title and subtitle (CP932 field bytes) joined as drawn in captions.
std::string BuildModelTitle(const std::string &titleField, const std::string &subtitleField);

// A wall label field (CP932 bytes) cleaned for drawing: every character
// outside the printable single-byte range becomes one blank; trimmed.
std::string CleanWallLabel(const std::string &labelField);

} // namespace qora::data
