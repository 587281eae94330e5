#include "engine/window_slots.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::engine {

namespace {

using data::DataKind;

bool isResultKind(DataKind k) {
  return k == DataKind::Result3D || k == DataKind::EigenResult3D;
}

template <class V> void resizeWindows(V &v, int windows) {
  v.resize(static_cast<std::size_t>(windows));
}

template <class V> void clearEntry(V &v, int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < v.size()) v[slot] = typename V::value_type{};
}

// Rows of a two-level cache: every existing window gets `rows` entries.
template <class V> void resizeRows(V &v, int windows, std::size_t rows) {
  v.resize(static_cast<std::size_t>(windows));
  for (auto &w : v)
    w.resize(rows);
}

// The result caches of the data layer follow the window slots: case ids,
// loaded flags and case file numbers. The displacement, stress and reaction
// caches are sized by the result loaders when a diagram first needs them, so
// a model read again re-sizes only those that were read; windows above
// `windows` keep theirs.
void resizeResultCachesToModel(Session &s, int windows) {
  data::ResultStore &r = s.data.results;
  r.resizeWindows(std::max(windows, r.windowSlots()));
  if (s.data.dataKind == DataKind::Input3D) return;
  const auto &m = s.data.model;
  const int elements =
      std::max(0, m.BeamCount) + std::max(0, m.TrussCount) + std::max(0, m.WallCount);
  r.followModel(std::max(0, m.NodeCount), elements);
}
// Rows of one window's element and node flags for the current model: the
// element rows 1..MemberTotal, the node rows 1..NodeCount, and the scratch
// row, which flags elements and nodes in turn, as long as the longer.
struct FlagRowSizes {
  std::size_t elements = 1, nodes = 1;
  std::size_t scratch() const { return std::max(elements, nodes); }
};
FlagRowSizes flagRowSizes(const Session &s) {
  const auto &m = s.data.model;
  FlagRowSizes r;
  r.elements =
      std::size_t(std::max(0, m.BeamCount) + std::max(0, m.TrussCount) + std::max(0, m.WallCount)) +
      1;
  r.nodes = std::size_t(std::max(0, m.NodeCount)) + 1;
  return r;
}

// Every open window's flag rows follow a model that was read again: the
// flags of the items that remain are kept, those of a larger model start 0.
void resizeWindowFlagRows(Session &s) {
  const FlagRowSizes r = flagRowSizes(s);
  auto each = [](std::vector<std::vector<std::int16_t>> &rows, std::size_t size) {
    for (auto &row : rows)
      if (!row.empty()) row.resize(size, 0);
  };
  each(s.MemberInRange, r.scratch());
  each(s.MemberDrawCodes, r.elements);
  each(s.NodeListed, r.nodes);
  each(s.NodeOfDrawnMember, r.nodes);
}

void clearResultCachesOnRelease(Session &s, int slot) {
  s.data.results.clearWindow(slot);
}
void discardResultCaches(Session &s) {
  s.data.results.discardWindows();
}

// Step 2 of the slot growth: every array re-dimensioned to windows 0..slot,
// keeping the entries of the windows that remain.
void redimensionWindowArrays(Session &s, int slot) {
  const int n = slot + 1;
  const DataKind kind = s.data.dataKind;
  const auto &m = s.data.model;
  resizeWindows(s.WindowSlots, n);
  resizeWindows(s.FrameRangeGrids, n);
  resizeWindows(s.DecorationOptions, n);
  resizeWindows(s.SupportOptions, n);
  resizeWindows(s.SectionNameOptions, n);
  resizeWindows(s.EndConditionRange, n);
  resizeWindows(s.LocalAxisRange, n);
  resizeWindows(s.WindowCaptions, n);
  if (isResultKind(kind)) {
    resizeWindows(s.DeformationOutput, n);
    resizeWindows(s.MomentOutput, n);
    resizeWindows(s.ShearOutput, n);
    resizeWindows(s.AxialOutput, n);
    resizeWindows(s.ReactionRangeInput, n);
  }
  if (kind == DataKind::Input3D || kind == DataKind::Result3D) resizeWindows(s.DecimalOptions, n);
  if (kind == DataKind::ResultM) {
    resizeWindows(s.CheckOptions, n);
    resizeRows(s.CheckRatioTable, n, std::size_t(std::max(0, m.BeamCount)) + 1);
  }
  resizeWindows(s.ViewAngles, n);
  resizeWindows(s.DrawRangeInput, n);
  s.data.results.resizeWindows(n);
  if (kind == DataKind::Input3D && s.LoadCaseTotal > 0) {
    resizeWindows(s.LoadDiagramOptions, n);
    if (s.NodalLoadMax > 0) resizeRows(s.NodalLoadCache, n, std::size_t(s.NodalLoadMax) + 1);
    if (s.CmqLoadMax > 0) resizeRows(s.CmqLoadCache, n, std::size_t(s.CmqLoadMax) + 1);
    if (s.MemberLoadMax > 0) resizeRows(s.MemberLoadCache, n, std::size_t(s.MemberLoadMax) + 1);
  }
}

void discardEverything(Session &s) {
  s.WindowSlots.clear();
  s.FrameRangeGrids.clear();
  s.DecorationOptions.clear();
  s.SupportOptions.clear();
  s.SectionNameOptions.clear();
  s.EndConditionRange.clear();
  s.LocalAxisRange.clear();
  s.DeformationOutput.clear();
  s.MomentOutput.clear();
  s.ShearOutput.clear();
  s.AxialOutput.clear();
  s.DecimalOptions.clear();
  s.ViewAngles.clear();
  s.DrawRangeInput.clear();
  discardResultCaches(s);
  s.CaptionSlotCount.clear();
  s.CaptionSlotOrder.clear();
  s.LoadDiagramOptions.clear();
  s.NodalLoadCache.clear();
  s.CmqLoadCache.clear();
  s.MemberLoadCache.clear();
  s.CheckOptions.clear();
  s.CheckRatioTable.clear();
  s.WindowCaptions.clear();
  s.HighestWindowSlot = -1;
}

template <class V> void zeroRows(V &v, int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < v.size())
    std::fill(v[slot].begin(), v[slot].end(), typename V::value_type::value_type{});
}

// Clears the entries of a slot below the highest one in place.
void clearSlotInPlace(Session &s, int slot) {
  const DataKind kind = s.data.dataKind;
  if (static_cast<std::size_t>(slot) < s.WindowSlots.size()) {
    s.WindowSlots[slot].InUse = 0;
    s.WindowSlots[slot].DialogApplied.fill(0);
  }
  clearEntry(s.FrameRangeGrids, slot);
  clearEntry(s.DecorationOptions, slot);
  clearEntry(s.SupportOptions, slot);
  clearEntry(s.SectionNameOptions, slot);
  clearEntry(s.EndConditionRange, slot);
  clearEntry(s.LocalAxisRange, slot);
  if (static_cast<std::size_t>(slot) < s.WindowCaptions.size()) s.WindowCaptions[slot][0].clear();
  // The value-output records: the deformation record is cleared and the
  // three stress records become copies of it.
  clearEntry(s.DeformationOutput, slot);
  if (static_cast<std::size_t>(slot) < s.DeformationOutput.size()) {
    for (auto *v : {&s.MomentOutput, &s.ShearOutput, &s.AxialOutput})
      if (static_cast<std::size_t>(slot) < v->size()) (*v)[slot] = s.DeformationOutput[slot];
  }
  clearEntry(s.DecimalOptions, slot);
  zeroRows(s.CheckRatioTable, slot);
  clearEntry(s.ViewAngles, slot);
  clearEntry(s.DrawRangeInput, slot);
  if (isResultKind(kind)) clearResultCachesOnRelease(s, slot);
  clearEntry(s.LoadDiagramOptions, slot);
  zeroRows(s.NodalLoadCache, slot);
  zeroRows(s.CmqLoadCache, slot);
  zeroRows(s.MemberLoadCache, slot);
}

// Runs a re-dimensioning step. Running out of memory makes it fail
// silently; any other error is shown with its text first. What was
// re-dimensioned before the failure stays so.
template <class F> bool trapArrayErrors(Session &s, F &&step) {
  try {
    step();
  } catch (const std::bad_alloc &) {
    return false;
  } catch (const std::length_error &) {
    return false;
  } catch (const std::exception &e) {
    if (s.data.messages) s.data.messages->show(e.what(), {}, platform::Buttons::Ok);
    return false;
  }
  return true;
}

} // namespace

bool WindowSlotValid(const Session &s, int slot) {
  return slot >= 0 && slot < MaxWindows && slot <= s.HighestWindowSlot &&
         static_cast<std::size_t>(slot) < s.WindowSlots.size();
}

bool GrowWindowArrays(Session &s, int slot) {
  if (slot < 0 || slot >= MaxWindows) return false;
  if (slot <= s.HighestWindowSlot && static_cast<std::size_t>(slot) < s.WindowSlots.size()) {
    s.WindowSlots[slot].InUse = 1;
    return true;
  }
  if (!trapArrayErrors(s, [&] { redimensionWindowArrays(s, slot); })) return false;
  s.WindowSlots[slot].InUse = 1;
  s.HighestWindowSlot = static_cast<std::int16_t>(slot);
  return true;
}

bool ResizeWindowModelArrays(Session &s, int slot) {
  if (slot < 0 || slot >= MaxWindows) return false;
  const int n = slot + 1;
  const bool done = trapArrayErrors(s, [&] {
    if (s.data.dataKind != DataKind::Input3D) {
      resizeResultCachesToModel(s, n);
      // The check ratios are kept per beam as well; a reloaded model with
      // more beams must not leave the rows short.
      if (s.data.dataKind == DataKind::ResultM)
        resizeRows(s.CheckRatioTable, int(s.CheckRatioTable.size()),
                   std::size_t(std::max(0, s.data.model.BeamCount)) + 1);
    } else {
      // A changed largest count discards the cache of every window and
      // creates it anew for windows 0..slot.
      auto renew = [n](auto &cache, std::int32_t now, std::int32_t before, std::size_t rows) {
        if (now > 0 && now != before) {
          cache.clear();
          resizeRows(cache, n, rows);
        }
      };
      renew(s.NodalLoadCache, s.NodalLoadMax, s.PreviousNodalLoadMax,
            std::size_t(std::max(0, s.NodalLoadMax)) + 1);
      renew(s.CmqLoadCache, s.CmqLoadMax, s.PreviousCmqLoadMax,
            std::size_t(std::max(0, s.CmqLoadMax)) + 1);
      renew(s.MemberLoadCache, s.MemberLoadMax, s.PreviousMemberLoadMax,
            std::size_t(std::max(0, s.MemberLoadMax)) + 1);
      // A load control file that names load cases for the first time needs
      // the load-diagram options of the open windows.
      if (s.LoadCaseTotal > 0 && s.LoadDiagramOptions.size() < std::size_t(n))
        resizeWindows(s.LoadDiagramOptions, n);
    }
    resizeWindowFlagRows(s);
    // The slot must exist in every array before it is marked in use.
    if (s.WindowSlots.size() < static_cast<std::size_t>(n)) redimensionWindowArrays(s, slot);
  });
  if (!done) return false;
  s.WindowSlots[slot].InUse = 1;
  s.HighestWindowSlot = static_cast<std::int16_t>(slot);
  return true;
}

void ReleaseWindowSlot(Session &s, int slot) {
  if (slot == -1) {
    discardEverything(s);
    return;
  }
  if (!WindowSlotValid(s, slot)) return;
  if (slot == s.HighestWindowSlot) {
    for (int i = slot - 1; i >= 0; --i) {
      if (s.WindowSlots[i].InUse == 1) {
        s.HighestWindowSlot = static_cast<std::int16_t>(i - 1);
        try {
          redimensionWindowArrays(s, i);
        } catch (const std::bad_alloc &) {
          // Shrinking cannot really fail; keep the arrays as they are.
        }
        s.WindowSlots[i].InUse = 1;
        s.HighestWindowSlot = static_cast<std::int16_t>(i);
        return;
      }
    }
    discardEverything(s);
    return;
  }
  clearSlotInPlace(s, slot);
}

int FindFreeWindowSlot(const Session &s) {
  for (int i = 0; i <= s.HighestWindowSlot && static_cast<std::size_t>(i) < s.WindowSlots.size();
       ++i)
    if (s.WindowSlots[i].InUse == 0) return i;
  if (s.HighestWindowSlot >= MaxWindows - 1) return NoFreeWindowSlot;
  return s.HighestWindowSlot + 1;
}

bool PrepareWindowViewArrays(Session &s, int slot) {
  if (slot < 0 || slot >= MaxWindows) return false;
  // Flags as many as the model has elements and nodes; a model read again
  // re-sizes them (ResizeWindowModelArrays, and CurrentWindowRows grows them).
  const FlagRowSizes rows = flagRowSizes(s);
  try {
    const std::size_t n = std::size_t(slot) + 1;
    if (slot == s.HighestWindowSlot || s.WindowViews.size() < n) {
      s.WindowViews.resize(n);
      s.WindowFitToRange.resize(n);
      s.WindowViewAdjusted.resize(n);
      s.MemberInRange.resize(n);
      s.MemberDrawCodes.resize(n);
      s.NodeListed.resize(n);
      s.NodeOfDrawnMember.resize(n);
    }
    // A new window starts with every element and node flag 0, and is fitted
    // when it is first drawn.
    s.WindowViewAdjusted[slot] = 0;
    // The scratch row flags elements and, for the node layers, nodes.
    s.MemberInRange[slot].assign(rows.scratch(), 0);
    s.MemberDrawCodes[slot].assign(rows.elements, 0);
    s.NodeListed[slot].assign(rows.nodes, 0);
    s.NodeOfDrawnMember[slot].assign(rows.nodes, 0);
  } catch (const std::bad_alloc &) {
    return false;
  }
  return true;
}

} // namespace qora::engine
