#pragma once
// The kind of the loaded data set, read once at start-up from the settings.
#include <cstdint>

namespace qora::data {

enum class DataKind : std::int16_t {
  Unknown = 0,
  Input3D = 1,       // "3DInput": the input program's work files
  Result3D = 4,      // "3DResult": a static-analysis drawing file (.PLT)
  EigenResult3D = 6, // "3DEResult": an eigen-analysis drawing file (.PLE)
  InputM = 11,       // "MInput"
  ResultM = 14,      // "MResult"
};

inline bool is3DFamily(DataKind k) { return static_cast<int>(k) < 10; }
inline int code(DataKind k) { return static_cast<int>(k); }

// AnalysisKind of the control record: 1 static analysis, 4 eigen analysis.
enum class AnalysisKind : std::int16_t { None = 0, Static = 1, Eigen = 4 };

} // namespace qora::data
