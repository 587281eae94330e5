#pragma once
// The ten window slots and the per-window option records: each drawing
// window owns one slot in every per-window array of the session. Only the
// operations here (and the opening of a window) change the window dimension
// of those arrays.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/window_view.h"

namespace qora::engine {

struct Session;

constexpr int MaxWindows = 10; // slots 0 to 9
constexpr int NoFreeWindowSlot = 10;
constexpr int DialogIdCount = 51; // dialog ids 0 to 50

struct WindowSlotState {
  std::int16_t InUse = 0;
  std::array<std::int16_t, DialogIdCount> DialogApplied{};
};

// Four grids: nodes, beams, trusses, walls.
using FrameRangeGridSet = std::array<SelectionGrid, 4>;

struct DecorationBlock {
  std::int16_t Shown = 0;
  std::array<std::int32_t, 3> Range{}; // from, to, unused
  std::int16_t Option = 0;
};
// Node, beam, truss and wall numbers, and a fifth block that travels with
// the record.
using DecorationRecord = std::array<DecorationBlock, 5>;

struct SupportOptionRecord {
  std::array<std::int32_t, 3> Range{};
  std::array<std::int16_t, 7> Dof{};
};

using SectionNameRecord = std::array<std::int16_t, 4>;
using MemberRangeRecord = std::array<std::int32_t, 3>; // from, to, unused

struct ValueOutputOptions {
  std::int16_t ShowValues = 0;
  std::int16_t MemberChoice = 0;
  std::int16_t GridFlag = 0;
  std::int16_t ListMode = 0;
  std::array<SelectionGrid, 3> SelectionGrids{};
  std::int16_t ScaleChange = 0;
  float ScaleFactor = 0;
};

using ReactionRangeRecord = std::array<std::int32_t, 3>;
using DecimalRecord = std::array<std::int16_t, 6>; // each -1 to 6

struct CheckOptionRecord {
  std::array<std::int16_t, 3> ShowRatio{};
  std::int16_t MemberMode = 0;
  std::int16_t ListState = 0;
  std::int16_t GridFlag = 0;
  SelectionGrid MemberGridM{};
  SelectionGrid MemberGridQ{};
  float WarningLevel = 0;
};

// Largest M and Q ratio per beam, beams 1 to BeamCount.
using CheckRatioRow = std::array<float, 2>;

// One entry of a calculation-designation list: a beam by its user number
// (1 or more) or the end of a range begun by the previous entry (below 1),
// its group number and its label (six characters).
struct CalcGroupRecord {
  std::int32_t MemberRef = 0;
  std::int32_t GroupNumber = 0;
  std::string Label;
};

// Latitude, longitude, an unread value, base angle (degrees).
using ViewAngleRecord = std::array<float, 4>;
using DrawRangeRecord = std::array<float, 7>;

struct LoadDiagramOptionRecord {
  std::int16_t LoadKind = 0; // 0 to 4
  std::array<std::int16_t, 6> CaseRows{};
  std::array<std::array<std::int32_t, 3>, 6> FromTo{};
};

struct NodalLoadEntry {
  std::int32_t node = 0;
  std::array<float, 6> values{};
};
struct MemberLoadEntry {
  std::int32_t member = 0;
  float value = 0;
  std::int16_t code = 0;
  // As the member-load file holds them: the load type number shown in the
  // label and the direction code 1 to 9 (code mirrors it while it fits).
  std::int32_t loadType = 0;
  std::int32_t direction = 0;
};

// One entry of the load control file: a load case and its load counts.
struct LoadCaseEntry {
  std::int32_t caseNumber = 0;
  std::int32_t nodalCount = 0;
  std::int32_t cmqCount = 0;
  std::int32_t memberCount = 0;
};

// A temperature load: node number and value.
struct TemperatureLoadEntry {
  std::int32_t node = 0;
  float value = 0;
};

// Caption strings: 0 the base caption, 1 the caption shown, 2 spare.
using WindowCaptionStrings = std::array<std::string, 3>;

// Prepares `slot` for a window, growing every per-window array to windows 0
// to `slot` when it is a new highest slot. False when the slot is out of
// range or memory runs out; then InUse and HighestWindowSlot stay as they
// were.
bool GrowWindowArrays(Session &s, int slot);

// After the model (and the load control file) were read again: re-sizes the
// result caches and load caches of windows 0 to `slot`, and the element and
// node flags of every open window, to the new counts.
bool ResizeWindowModelArrays(Session &s, int slot);

// Frees the slot of a closing window: clears it in place below the highest
// slot, cuts the arrays back when it is the highest, and discards everything
// for -1 or the last window. Out-of-range slots are ignored.
void ReleaseWindowSlot(Session &s, int slot);

// Lowest free slot, or HighestWindowSlot + 1, or 10 when all ten are in use.
int FindFreeWindowSlot(const Session &s);

// The arrays that only exist for open windows (view records, fit flags,
// element and node flags), grown when a window opens in a new highest slot
// and cleared for a reused lower slot. Called by the opening of a window.
bool PrepareWindowViewArrays(Session &s, int slot);

// True when `slot` names a window whose per-window arrays exist.
bool WindowSlotValid(const Session &s, int slot);

} // namespace qora::engine
