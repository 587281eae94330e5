#pragma once
// The names of the work files in the work folder and their deletion.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qora::data {

struct DataSession;

// Fixed names that the unpackers write.
inline constexpr std::string_view ControlWorkFile = "CONTROL.WOK";
inline constexpr std::string_view NodeWorkFile = "SETTEN.WOK";
inline constexpr std::string_view BeamWorkFile = "BEAM.WOK";
inline constexpr std::string_view TrussWorkFile = "TRUSS.WOK";
inline constexpr std::string_view WallWorkFile = "WALL.WOK";
// The input program's model files (input data kind); never deleted here.
inline constexpr std::string_view ControlInputFile = "CONTROLI.WOK";
inline constexpr std::string_view SectionInputFile = "DANMENI.WOK";
inline constexpr std::string_view NodeInputFile = "SETTENI.WOK";
inline constexpr std::string_view BeamInputFile = "BEAMI.WOK";
inline constexpr std::string_view TrussInputFile = "TRUSSI.WOK";
inline constexpr std::string_view WallInputFile = "WALLI.WOK";

// Per-case names: prefix, k in decimal without leading zeros, ".WOK".
std::string caseWorkFileName(std::string_view prefix, int k); // "DISP", 3 -> "DISP3.WOK"
inline std::string dispFileName(int k) {
  return caseWorkFileName("DISP", k);
}
inline std::string strsFileName(int k) {
  return caseWorkFileName("STRS", k);
}
inline std::string str2FileName(int k) {
  return caseWorkFileName("STR2", k);
}
inline std::string eigenFileName(int k) {
  return caseWorkFileName("EIGEN", k);
}

// The work folder, a separator and the name.
std::string workFilePath(const DataSession &s, std::string_view name);

// How many per-case and per-mode files the unpackers have written into the
// work folder since it was last cleaned. Deletion goes by these (and by the
// counts of the loaded model), so the files of a data set are removed even
// after its counts were cleared or another data set was unpacked over part
// of them.
struct WorkFilesOnDisk {
  std::int32_t caseFiles = 0; // DISP/STRS/STR2 k for k = 1..caseFiles
  std::int32_t modeFiles = 0; // EIGEN k for k = 1..modeFiles
};

// The unpackers' work files (and the few names nothing writes) that
// DeleteWorkFiles would delete, as they are spelt in the work folder.
std::vector<std::string> UnpackedWorkFiles(const DataSession &s);

// Deletes the unpackers' work files (and the few names nothing writes) through
// DeleteFileChecked: one message per file that exists and cannot be deleted;
// the remaining names are still tried. Returns false when any deletion failed.
bool DeleteWorkFiles(DataSession &s);

} // namespace qora::data
