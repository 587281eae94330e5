#pragma once
// The registration records: one drawing set-up of a window (EntryRecord) and
// its index entry (EntryIndexRecord), held field by field in memory. Their
// disk layout is fixed and written by entry_codec.h, never by copying these
// structs.
#include <array>
#include <cstdint>
#include <string>

namespace qora::registration {

// Record lengths of the ".ENT" file by generation, and of the ".EN2" index.
constexpr int EntryRecordLength = 4918;
constexpr int EntryRecordLength2600 = 2600;
constexpr int EntryRecordLength2522 = 2522;
constexpr int EntryRecordLength2222 = 2222;
constexpr int EntryIndexRecordLength = 52;
// Registrations a data set can hold (rows of the dialogs' lists).
constexpr int MaxEntries = 100;
constexpr int TitleBytes = 50;
// Entries 0 to 60 of each list travel with a registration; entry 61 never.
constexpr int StoredListEntries = 61;

using EntryList = std::array<std::int32_t, 62>;

// Title: 50 bytes of code page 932, padded with blanks (kept as bytes so a
// title survives a conversion byte for byte).
using EntryTitle = std::string;

struct EntryIndexRecord {
  std::int16_t Number = 0;
  EntryTitle Title = EntryTitle(TitleBytes, ' ');

  bool operator==(const EntryIndexRecord &) const = default;
};

struct EntryDiagramBlock {
  std::array<std::int16_t, 4> Settings{}; // words 1 to 4 at [0] to [3]
  std::int32_t Spare = 0;
  std::array<EntryList, 3> Lists{};

  bool operator==(const EntryDiagramBlock &) const = default;
};

// Support reactions, nodal loads, forced displacements.
struct EntryDirectedBlock {
  std::array<std::int32_t, 3> Range{}; // from, to, spare
  std::array<std::int16_t, 7> Directions{};
  std::int16_t ShowValues = 0;

  bool operator==(const EntryDirectedBlock &) const = default;
};

// CMQ loads, member loads.
struct EntryRangeBlock {
  std::array<std::int32_t, 3> Range{};

  bool operator==(const EntryRangeBlock &) const = default;
};

struct EntryTemperatureBlock {
  std::array<std::int32_t, 3> Range{};
  std::int16_t ShowValues = 0;

  bool operator==(const EntryTemperatureBlock &) const = default;
};

struct EntryViewBlock {
  std::int16_t Projection = 0;
  std::array<float, 3> ViewAngles{}; // latitude, longitude, base angle (degrees)
  std::array<float, 3> Eye{};

  bool operator==(const EntryViewBlock &) const = default;
};

struct EntryCheckBlock {
  std::array<std::int16_t, 4> CheckSettings{};
  EntryList CheckListM{};
  EntryList CheckListQ{};

  bool operator==(const EntryCheckBlock &) const = default;
};

struct EntryRecord {
  std::int16_t Number = 0;
  EntryTitle Title = EntryTitle(TitleBytes, ' ');
  std::array<std::int16_t, 41> LayerOrders{}; // slots 1 to 40; [0] unused
  std::int16_t GlobalAxesOrder = 0;
  std::array<float, 6> RangeLimits{}; // X from, X to, Y from, Y to, Z from, Z to
  EntryList NodeList{}, BeamList{}, TrussList{}, WallList{};
  std::array<std::int16_t, 4> NumberOrders{};        // nodes, beams, trusses, walls
  std::array<std::int32_t, 2> NodeNumberRange{};     // from, to
  std::array<std::int32_t, 6> MemberNumberRanges{};  // (from, to) of beams, trusses, walls
  std::array<std::int16_t, 3> MemberNumberOptions{}; // beams, trusses, walls
  std::array<std::int32_t, 2> SupportRange{};        // from, to
  std::array<std::int16_t, 6> SupportDofs{};         // six degrees of freedom
  std::array<std::int16_t, 3> SectionNameFlags{};    // beams, trusses, walls
  std::array<std::int32_t, 2> EndConditionRange{};   // from, to
  std::array<std::int32_t, 2> LocalAxisRange{};      // from, to
  EntryDiagramBlock DeformationBlock, MomentBlock, ShearBlock, AxialBlock;
  EntryDirectedBlock ReactionBlock;
  EntryViewBlock ViewBlock;
  EntryDirectedBlock NodalLoadBlock;
  EntryRangeBlock CmqLoadBlock;
  EntryRangeBlock MemberLoadBlock;
  EntryDirectedBlock ForcedDisplacementBlock;
  EntryTemperatureBlock TemperatureLoadBlock;
  EntryCheckBlock CheckBlock;
  std::array<std::int16_t, 2> CalcLabelModes{}; // beams, columns

  bool operator==(const EntryRecord &) const = default;
};

// Slots of LayerOrders.
namespace LayerSlot {
constexpr int Frame = 1, NodeMarks = 2, NodeNumbers = 3, Supports = 4, BeamNumbers = 5,
              TrussNumbers = 6, WallNumbers = 7, SectionNames = 8, EndConditions = 9,
              LocalAxes = 10, Deformation = 11, Moment = 12, Shear = 13, Axial = 14,
              NodalLoads = 15, CmqLoads = 16, MemberLoads = 17, ForcedDisplacements = 18,
              TemperatureLoads = 19, Reactions = 20, CalcGroups = 31, CheckRatios = 32;
}

// The generation of a ".ENT" file, told by its record length.
enum class EntryGeneration { Unknown, Current, G2600, G2522, G2222 };
EntryGeneration GenerationOfLength(int recordLength);
int RecordLengthOf(EntryGeneration g);

// What the open registration dialog holds: the record and index record being
// moved and the number of registrations it read from the index.
struct EntryState {
  EntryRecord EntryBuffer;
  EntryIndexRecord EntryIndexBuffer;
  std::int16_t EntryCount = 0;
};

// EntryBuffer and EntryIndexBuffer back to zeros and blank titles.
void ClearEntryRecord(EntryState &state);

} // namespace qora::registration
