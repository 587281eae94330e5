#pragma once
// Loading one case's results from the per-case work files into a window's
// cache. The callers test WindowResultLoaded, call a loader when the flag is
// 0 and set it to 1 only when the loader answered Loaded.
#include <cstdint>
#include <string>

namespace qora::data {

struct DataSession;

enum class ResultLoadCode {
  Loaded = 0,
  NoData = 1,    // the case is not one of the data set's cases (or no window)
  FileError = 2, // the work file is missing or shorter than the model needs
};

struct ResultLoadStatus {
  ResultLoadCode code = ResultLoadCode::Loaded;
  std::string message; // for NoData and FileError: what to tell the user
  bool ok() const { return code == ResultLoadCode::Loaded; }
};

// The k of the per-case work files for a CaseId: "-1" is case 1; "c" m is
// m + the number of basic load cases; otherwise the number itself. A text
// that holds no number gives 0 (no case).
std::int16_t CaseIdToFileNumber(const std::string &caseId, std::int16_t basicLoadCaseCount);

// Each works on window slot `window` and takes its case from
// WindowCaseIds(window); each sets WindowCaseFileNumbers(window) to the k it
// used and sizes the window's cache to the model when needed.
ResultLoadStatus ReadNodeDisplacements(DataSession &s, int window); // DISP k
ResultLoadStatus ReadSupportReactions(DataSession &s, int window);  // DISP k
ResultLoadStatus LoadStressResults(DataSession &s, int window);     // STRS k, STR2 k
ResultLoadStatus ReadEigenModeFile(DataSession &s, int window);     // EIGEN k

// Message of a case outside the data set.
inline constexpr const char *NoCaseDataText = "指定されたケースのデータがありません。";

} // namespace qora::data
