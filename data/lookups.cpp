#include "data/lookups.h"

#include <cstdlib>

namespace qora::data {
namespace {

// One bisection for every entry type: `at(i)` is the number of entry i.
template <class At>
std::int32_t bisect(At at, std::int32_t count, std::int32_t number, std::int16_t mode) {
  if (count < 1) return AbsentIndex;
  const std::int64_t a = std::llabs(std::int64_t(number));
  if (a == LastItem) return count;
  if (a < at(1)) return -1;
  if (a == at(1)) return 1;
  if (a == at(count)) return count;
  if (a > at(count)) {
    if (number < 0) return count;
    return mode == 2 ? -(count + 1) : -count;
  }
  std::int32_t lo = 1, hi = count;
  do {
    std::int32_t mid = lo + (hi - lo) / 2;
    std::int64_t v = at(mid);
    if (v < a)
      lo = mid;
    else if (v == a)
      return mid;
    else
      hi = mid;
  } while (hi - lo >= 2);
  return number > 0 ? -hi : lo;
}

template <class Entry>
void lookUp(std::int32_t &index, std::int32_t &number, std::int16_t direction, std::int32_t count,
            const std::vector<Entry> &table, std::int16_t mode) {
  const std::int32_t size = table.empty() ? 0 : std::int32_t(table.size()) - 1;
  if (count > size) count = size;
  if (direction == 2) {
    number = (index >= 1 && index <= size) ? table[index].number : AbsentNumber;
    return;
  }
  index =
      bisect([&](std::int32_t i) { return std::int64_t(table[i].number); }, count, number, mode);
}

} // namespace

std::int32_t numberToIndex(const std::vector<std::int32_t> &numbers, std::int32_t count,
                           std::int32_t number, std::int16_t mode) {
  const std::int32_t size = numbers.empty() ? 0 : std::int32_t(numbers.size()) - 1;
  if (count > size) count = size;
  return bisect([&](std::int32_t i) { return std::int64_t(numbers[i]); }, count, number, mode);
}

void LookUpNodeIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                     std::int32_t count, const std::vector<NodeEntry> &table, std::int16_t mode) {
  lookUp(index, number, direction, count, table, mode);
}
void LookUpMemberIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                       std::int32_t count, const std::vector<BeamEntry> &table, std::int16_t mode) {
  lookUp(index, number, direction, count, table, mode);
}
void LookUpTrussIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                      std::int32_t count, const std::vector<TrussEntry> &table, std::int16_t mode) {
  lookUp(index, number, direction, count, table, mode);
}
void LookUpWallIndex(std::int32_t &index, std::int32_t &number, std::int16_t direction,
                     std::int32_t count, const std::vector<WallEntry> &table, std::int16_t mode) {
  lookUp(index, number, direction, count, table, mode);
}

} // namespace qora::data
