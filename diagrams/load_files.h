#pragma once
// The load work files of the 3D input kind, written by the input program and
// only read here: the load control file (cases and their load counts), the
// per-case nodal, CMQ and member loads, and the forced displacements and
// temperature loads that belong to no case. Every reader shows its own
// message and returns false when the file cannot be used.
#include <string_view>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

inline constexpr std::string_view LoadControlFile = "LOADC.WOK";
inline constexpr std::string_view NodalLoadFile = "NODEF.WOK";
inline constexpr std::string_view CmqLoadFile = "CMQF.WOK";
inline constexpr std::string_view MemberLoadFile = "TYPEF.WOK";
inline constexpr std::string_view ForcedDisplacementFile = "DISPF.WOK";
inline constexpr std::string_view TemperatureLoadFile = "TEMPF.WOK";

// Record lengths in bytes.
inline constexpr int LoadCaseEntryBytes = 16;
inline constexpr int NodalLoadRecordBytes = 28;
inline constexpr int CmqLoadRecordBytes = 4;
inline constexpr int MemberLoadRecordBytes = 12;
inline constexpr int TemperatureLoadRecordBytes = 8;

// LOADC.WOK into LoadCaseTotal, the two whole-file counts, LoadCaseTable,
// the start record of every case in the three per-case files, the largest
// count of one case and the number of cases with loads of each kind.
bool ReadLoadControl(engine::Session &s);

// The loads of case row `caseRow` (1 .. LoadCaseTotal) into the current
// window's row of the kind's cache; the row is cleared first.
bool ReadNodalLoads(engine::Session &s, int caseRow);
bool ReadCmqLoads(engine::Session &s, int caseRow);
bool ReadMemberLoads(engine::Session &s, int caseRow);

// The whole file into its shared table; sets the table's read flag.
bool ReadForcedDisplacements(engine::Session &s);
bool ReadTemperatureLoads(engine::Session &s);

// The whole-file tables count as not read (the opening of a data set).
void ClearLoadReadFlags(engine::Session &s);
// Forgets the load control data and the whole-file tables (program end).
void DiscardLoadStartTables(engine::Session &s);
// DDE "Redraw": re-reads every load layer window `slot` shows, in the order
// nodal, CMQ, member, forced displacement, temperature, and leaves the
// window's load kind at the last one read.
void RereadWindowLoads(engine::Session &s, int slot);

} // namespace qora::diagrams
