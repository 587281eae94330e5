#pragma once
// Result caches: the case maxima and intermediate-point counts that the
// unpackers gather, and the per-window displacement, reaction and stress
// caches that the result loaders fill. Cases, nodes and elements are indexed
// from 1 (index 0 is an unused placeholder); windows by slot from 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"

namespace qora::data {

struct NodeDisplacement {
  std::int32_t node = 0;
  float x = 0, y = 0, z = 0; // translations, or mode-shape components
};

struct NodeReaction {
  std::int32_t node = 0;
  std::array<float, 6> r{};
};

// The 286 values of one element: its number, the twelve end and centre
// forces of its StrsRecord and up to 21 rows of 13 point values.
struct MemberStressEntry {
  std::int32_t element = 0;
  std::array<float, 12> forces{};
  std::array<std::array<float, Str2Columns>, MaxMemberPoints> points{};
};

// Indexes of WindowResultLoaded (index 0 unused).
enum ResultLoadedFlag { LoadedDisplacements = 1, LoadedStresses = 2, LoadedReactions = 3 };

// The case a new window shows: none chosen.
inline const std::string NoCaseId = "-1   ";

struct ResultStore {
  // Per case 1..count, from the unpacking of the current data set.
  std::vector<float> CaseMaxDisplacement, CaseMaxAxial, CaseMaxShear, CaseMaxMoment;
  // Intermediate-point count per case and element: [case][element], both
  // from 1; 0 for trusses, walls and beams without points.
  std::vector<std::vector<std::int16_t>> MemberPointCounts;

  // Per window slot.
  std::vector<std::vector<NodeDisplacement>> DisplacementCache; // nodes 1..NodeCount
  std::vector<std::vector<NodeReaction>> ReactionCache;         // nodes 1..NodeCount
  std::vector<std::vector<MemberStressEntry>> StressCache;      // elements 1..MemberTotal
  std::vector<std::array<std::int16_t, 4>> WindowResultLoaded;  // flags 1..3
  std::vector<std::int16_t> WindowCaseFileNumbers;
  std::vector<std::string> WindowCaseIds; // five characters each

  // --- cases ---------------------------------------------------------------
  int caseCount() const {
    return CaseMaxDisplacement.empty() ? 0 : int(CaseMaxDisplacement.size()) - 1;
  }
  // A case file number outside the data set's cases has no data.
  bool hasCase(int k) const { return k >= 1 && k <= caseCount(); }
  float caseMaxDisplacement(int k) const { return hasCase(k) ? CaseMaxDisplacement[k] : 0.0f; }
  float caseMaxAxial(int k) const { return hasCase(k) ? CaseMaxAxial[k] : 0.0f; }
  float caseMaxShear(int k) const { return hasCase(k) ? CaseMaxShear[k] : 0.0f; }
  float caseMaxMoment(int k) const { return hasCase(k) ? CaseMaxMoment[k] : 0.0f; }
  int memberPointCount(int k, int element) const {
    if (k < 1 || k >= int(MemberPointCounts.size())) return 0;
    const auto &row = MemberPointCounts[k];
    return element >= 1 && element < int(row.size()) ? row[element] : 0;
  }
  // Sets every case maximum to `cases` zeros and drops the point counts.
  void resetCases(int cases) {
    CaseMaxDisplacement.assign(cases + 1, 0.0f);
    CaseMaxAxial.assign(cases + 1, 0.0f);
    CaseMaxShear.assign(cases + 1, 0.0f);
    CaseMaxMoment.assign(cases + 1, 0.0f);
    MemberPointCounts.assign(cases + 1, {});
  }

  // --- windows -------------------------------------------------------------
  int windowSlots() const { return int(WindowCaseIds.size()); }
  // Grows or cuts every per-window container to `windowCount` windows (0..windowCount-1);
  // the entries of the windows that remain are kept.
  void resizeWindows(int windowCount) {
    if (windowCount < 0) windowCount = 0;
    DisplacementCache.resize(windowCount);
    ReactionCache.resize(windowCount);
    StressCache.resize(windowCount);
    WindowResultLoaded.resize(windowCount, std::array<std::int16_t, 4>{});
    WindowCaseFileNumbers.resize(windowCount, 1);
    WindowCaseIds.resize(windowCount, NoCaseId);
  }
  // A model read again: the caches that were read follow its counts.
  void followModel(int nodeCount, int elementCount) {
    followCount(DisplacementCache, nodeCount);
    followCount(ReactionCache, nodeCount);
    followCount(StressCache, elementCount);
  }
  // A new window in `slot`: no case chosen, nothing loaded.
  void startWindow(int slot) {
    if (slot < 0) return;
    if (slot >= windowSlots()) resizeWindows(slot + 1);
    WindowCaseIds[slot] = NoCaseId;
    WindowCaseFileNumbers[slot] = 1;
    WindowResultLoaded[slot] = {};
  }
  // A window below the highest slot closed: its case becomes blanks and its
  // displacement and stress caches zeros, which a cache not yet read stands
  // for, so they are given back; reactions and flags stay.
  void clearWindow(int slot) {
    if (slot < 0 || slot >= windowSlots()) return;
    WindowCaseIds[slot] = "     ";
    std::vector<NodeDisplacement>().swap(DisplacementCache[slot]);
    std::vector<MemberStressEntry>().swap(StressCache[slot]);
  }
  // Every window gone (last window closed, another data set opened).
  void discardWindows() {
    DisplacementCache.clear();
    ReactionCache.clear();
    StressCache.clear();
    WindowCaseIds.clear();
    // The loaded flags and case file numbers are re-set when a window opens.
  }
  bool resultLoaded(int slot, ResultLoadedFlag f) const {
    return slot >= 0 && slot < int(WindowResultLoaded.size()) && WindowResultLoaded[slot][f] == 1;
  }

  // One of the three caches: the row of window `slot` (0 or more) sized to
  // items 1..count, keeping the entries that remain. A diagram sizes its
  // cache when it first reads it, not when the window opens: a window that
  // shows only the frame holds none, and a cache not yet read draws as the
  // zeros a cache sized at the opening would hold.
  template <class Row>
  std::vector<Row> &sizeRow(std::vector<std::vector<Row>> &cache, int slot, int count) {
    if (slot >= windowSlots()) resizeWindows(slot + 1);
    std::vector<Row> &row = cache[std::size_t(slot)];
    row.resize(rows(count));
    return row;
  }

private:
  template <class Row> static void followCount(std::vector<std::vector<Row>> &cache, int count) {
    for (auto &row : cache)
      if (!row.empty()) row.resize(rows(count));
  }
  static std::size_t rows(int count) { return std::size_t(count < 0 ? 0 : count) + 1; }
};

} // namespace qora::data
