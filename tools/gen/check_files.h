#pragma once
// Section-check files of a generated frame, as the package's section-design
// program would leave them for the M data kinds: the check values (".PLM")
// and the calculation designation ("MCAL.WOK").
//
// Ratios come from the generated member forces against simple allowable
// stresses (bending on a section modulus estimated from A and I, shear on a
// web area of A/3; short-term allowables 1.5 times the long-term ones). The
// allowables are then scaled by one factor per frame so that the largest M
// ratio is `peakRatio`: every picture has members over 1.0, members at the
// warning level and members well below it, whatever the frame's size.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gen/frame_gen.h"

namespace qora::gen {

constexpr std::size_t PlmRecordSize = 212;
constexpr int PlmValueCount = 42; // seven sections of six values
constexpr std::int32_t PlmKindGirder = 1;
constexpr std::int32_t PlmKindColumn = 2;

// One record of the check-value file. values[6 (s-1) + t - 1] for section s
// (1 to 7) and t: 1 M long, 2 M short, 3 Q1 long, 4 Q1 short, 5 Q2 long,
// 6 Q2 short.
struct PlmRecord {
  std::int32_t member = 0;
  std::int32_t kind = PlmKindGirder;
  std::int32_t direction = 0; // girders: 0 along x, 1 along y
  std::array<float, PlmValueCount> values{};
};

struct CalcEntry {
  std::int32_t member = 0; // user number, or -m: up to member m
  std::int32_t group = 0;
  std::string label; // up to 6 bytes of code page 932
};

struct CalcDesignation {
  std::vector<CalcEntry> girders; // G list
  std::vector<CalcEntry> columns; // C list
};

// Check records of every beam element of `frame` (girders and columns).
std::vector<PlmRecord> checkRecords(const Frame &frame, float peakRatio = 1.12f);

// Calculation designation of `frame`: per floor one range of its girders
// (group = floor, label "G<floor>"), and the first girder of floor 1 once
// more in group storeys + 1 (so it carries two groups); per storey one range
// of its columns (label "C<storey>").
CalcDesignation calcDesignation(const Frame &frame);

// Raw writers (tests craft their own records with them). `records` follow
// the header byte and the unused first record. Through a temporary file, as
// the other writers.
GenResult writePlmRecords(const std::string &path, const std::vector<PlmRecord> &records);
GenResult writeCalcDesignationFile(const std::string &path, const CalcDesignation &designation);

} // namespace qora::gen
