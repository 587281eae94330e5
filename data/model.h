#pragma once
// The frame model as the drawing layers read it. Tables are indexed from 1
// like the work files number their records; index 0 of each vector is an
// unused placeholder so that `NodeTable[i]` is node index i.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_kind.h"

namespace qora::data {

constexpr int MaxNodeNumber = 99999; // user numbers run 1 to 99999
constexpr int MaxElements = 18000;   // beams + trusses + walls
constexpr int MaxNodeCount = 99999;  // nodes of one model
constexpr int LastItem = 99999;      // "the last item" in lookups and lists
constexpr int MaxCaseCount = 32767;  // case and mode counts are 16-bit

struct NodeEntry {
  std::int32_t number = 0;
  std::int32_t attached = 0; // member ends and wall corners at the node
  float x = 0, y = 0, z = 0;
};

struct SupportCodeEntry {
  std::int32_t nodeIndex = 0;
  std::string code; // six characters, see FormatZeroPadded
};

struct BeamEntry {
  std::int32_t number = 0;
  std::int32_t nodeI = 0, nodeJ = 0; // node indices
  std::string endCodeI, endCodeJ;    // three characters each
  std::string sectionName;
  std::array<float, 3> orientation{};
};

struct TrussEntry {
  std::int32_t number = 0;
  std::string sectionName;
  std::int32_t nodeI = 0, nodeJ = 0;
};

struct WallEntry {
  std::int32_t number = 0;
  std::string label;
  std::array<std::int32_t, 4> corners{}; // node indices
};

// One row of ElementNodeTable: beam (i, j, end code i, end code j), truss
// (i, j, end value i, end value j), wall (four corners).
using ElementNodes = std::array<std::int32_t, 4>;

// A section record as the drawings use it: only the name is drawn, so only
// its five bytes are kept, as stored (code page 932). A file may name
// millions of sections: the table takes less memory than their records.
struct SectionRecord {
  std::array<char, 5> field{};
  std::string name() const; // UTF-8
};
// The section of the SectionRecord bytes at `record` (marker first).
SectionRecord sectionFromRecord(const unsigned char *record);

struct ModelTables {
  data::AnalysisKind AnalysisKind = data::AnalysisKind::None;
  std::int32_t NodeCount = 0;
  std::int32_t BeamCount = 0, TrussCount = 0, WallCount = 0;
  std::int32_t SectionCount = 0;
  std::int16_t ResultCaseCount = 0, CombinationCaseCount = 0;
  std::int16_t BasicLoadCaseCount = 0, EigenModeCount = 0;
  std::int16_t DataUnitCode = 0;
  std::int32_t MemberTotal = 0;
  std::string ModelTitle;

  std::vector<NodeEntry> NodeTable;               // 1..NodeCount
  std::vector<SupportCodeEntry> SupportCodeTable; // 1..NodeCount
  std::vector<BeamEntry> BeamTable;               // 1..BeamCount
  std::vector<TrussEntry> TrussTable;             // 1..TrussCount
  std::vector<WallEntry> WallTable;               // 1..WallCount
  std::vector<SectionRecord> SectionTable;        // 1..SectionCount
  // Global element numbering: beams, then trusses, then walls; rows
  // 1..MemberTotal, as many as the model holds (see sizeElementTables).
  std::vector<ElementNodes> ElementNodeTable;
  std::vector<std::array<float, 3>> ElementAxisTable;
  // x min, x max, y min, y max, z min, z max over all nodes.
  std::array<float, 6> NodeBoundingBox{};
  // Slots 0 (nodes read), 9 (beams), 10 (trusses), 11 (walls).
  std::array<std::int32_t, 16> ReaderCounts{};

  // Gives the element tables rows 0..`elements` (row 0 unused), all zero.
  // Readers test an element against the table's size, never against the
  // element limit.
  void sizeElementTables(std::int32_t elements) {
    const std::size_t rows = std::size_t(elements < 0 ? 0 : elements) + 1;
    ElementNodeTable.assign(rows, ElementNodes{});
    ElementAxisTable.assign(rows, std::array<float, 3>{});
  }

  int firstTrussElement() const { return BeamCount + 1; }
  int firstWallElement() const { return BeamCount + TrussCount + 1; }
};

} // namespace qora::data
