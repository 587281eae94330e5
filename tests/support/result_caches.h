#pragma once
// For tests and benchmarks that fill a window's result caches themselves
// rather than through the loaders: the program sizes each cache when a
// diagram first reads it.
#include "data/results.h"

namespace qora::test_support {

// Sizes window `slot`'s displacement, reaction and stress caches at once to
// nodes 1..nodeCount and elements 1..elementCount, keeping the entries that
// remain.
inline void sizeWindowCaches(data::ResultStore &r, int slot, int nodeCount, int elementCount) {
  if (slot < 0) return;
  r.sizeRow(r.DisplacementCache, slot, nodeCount);
  r.sizeRow(r.ReactionCache, slot, nodeCount);
  r.sizeRow(r.StressCache, slot, elementCount);
}

} // namespace qora::test_support
