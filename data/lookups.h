#pragma once
// User number <-> table index for nodes, beams, trusses and walls. The tables
// are ascending by number (the model loader refuses any other order), so the
// number-to-index direction bisects. 99999 (or -99999) means the last item.
#include <cstdint>
#include <vector>

#include "data/model.h"

namespace qora::data {

// Answer for a number in an empty table, and for an index outside the table
// in direction 2: absent.
constexpr std::int32_t AbsentIndex = -1;
constexpr std::int32_t AbsentNumber = 0;

// Number to index over the numbers of entries 1..count (`numbers[0]` unused).
// Positive answers are exact hits, except for a negative `number` (the end of
// a range), which answers the last item below it; a negative answer -i names
// the first item above the number, -1 also "below the first item"; mode 2
// answers -(count + 1) for a positive number above the last item.
std::int32_t numberToIndex(const std::vector<std::int32_t> &numbers, std::int32_t count,
                           std::int32_t number, std::int16_t mode);

// The four lookups with the original's arguments: direction 2 turns `index`
// into `number`; any other direction turns `number` into `index`. `count` is
// clamped to the table.
void LookUpNodeIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                     std::int32_t count, const std::vector<NodeEntry> &table, std::int16_t mode);
void LookUpMemberIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                       std::int32_t count, const std::vector<BeamEntry> &table, std::int16_t mode);
void LookUpTrussIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                      std::int32_t count, const std::vector<TrussEntry> &table, std::int16_t mode);
void LookUpWallIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                     std::int32_t count, const std::vector<WallEntry> &table, std::int16_t mode);

} // namespace qora::data
