#include "engine/ranges.h"

#include <algorithm>
#include <cstdlib>

#include "engine/session.h"

namespace qora::engine {

namespace {

constexpr std::int32_t EndMark = 99999;

// The numbers of the kind's table, in table order (ascending), through one
// accessor so that the expansion does not copy the table.
struct ItemNumbers {
  const data::ModelTables &m;
  int kind;
  int count() const {
    switch (kind) {
    case NodesKind:
      return std::min<int>(m.NodeCount, int(m.NodeTable.size()) - 1);
    case BeamsKind:
      return std::min<int>(m.BeamCount, int(m.BeamTable.size()) - 1);
    case TrussesKind:
      return std::min<int>(m.TrussCount, int(m.TrussTable.size()) - 1);
    case WallsKind:
      return std::min<int>(m.WallCount, int(m.WallTable.size()) - 1);
    default:
      return 0;
    }
  }
  std::int32_t number(int pos) const {
    switch (kind) {
    case NodesKind:
      return m.NodeTable[pos].number;
    case BeamsKind:
      return m.BeamTable[pos].number;
    case TrussesKind:
      return m.TrussTable[pos].number;
    default:
      return m.WallTable[pos].number;
    }
  }
  // Position of the last item numbered `n` or less (0 when none): one
  // bisection over positions 1..count.
  int lastAtMost(std::int32_t n, int count) const {
    int lo = 1, hi = count, found = 0;
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      if (number(mid) <= n) {
        found = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return found;
  }
};

void prepareFlags(FlagRow &flags, int count) {
  if (flags.size() < std::size_t(count) + 1) flags.resize(std::size_t(count) + 1, 0);
  std::fill(flags.begin() + 1, flags.begin() + 1 + count, std::int16_t(0));
}

// The expansion shared by both expanders. `display` adds the early stops of
// the label lists.
void expand(const data::ModelTables &m, int kind, const RangeList &list, FlagRow &flags,
            bool display) {
  ItemNumbers items{m, kind};
  const int count = std::max(0, items.count());
  prepareFlags(flags, count);
  if (count == 0) return;
  const std::int32_t lastNumber = items.number(count);
  int p = 0;
  for (int slot = 0; slot < RangeListSlots; ++slot) {
    const std::int32_t e = list[slot];
    if (e == 0 || e == EndMark) break;
    if (e > 0) {
      if (display && slot == 0 && e > lastNumber) break;
      const int k = items.lastAtMost(e, count);
      const bool exists = k > 0 && items.number(k) == e;
      if (display && slot == 1 && !(exists && k > p)) break;
      if (exists) {
        flags[k] = 1;
        p = k;
      } else {
        p = k; // just before the first item numbered above e
      }
    } else {
      const std::int32_t mEnd = e <= -EndMark ? EndMark : -e;
      const int q = (mEnd == EndMark || mEnd >= lastNumber) ? count : items.lastAtMost(mEnd, count);
      if (display && slot == 1 && !(q > p)) break;
      for (int i = p + 1; i <= q; ++i)
        flags[i] = 1;
      p = q;
    }
  }
}

bool inside(const std::array<float, 6> &box, float x, float y, float z) {
  return !(x < box[0] || x > box[1] || y < box[2] || y > box[3] || z < box[4] || z > box[5]);
}

} // namespace

std::int32_t RangeEntryNumber(std::int32_t entry) {
  const std::int64_t magnitude = std::llabs(std::int64_t(entry));
  return magnitude > EndMark ? EndMark + 1 : std::int32_t(magnitude);
}

int RangeItemCount(const data::ModelTables &m, int kind) {
  return std::max(0, ItemNumbers{m, kind}.count());
}

bool RangeHasItem(const data::ModelTables &m, int kind, std::int32_t number) {
  const ItemNumbers items{m, kind};
  const int pos = items.lastAtMost(number, std::max(0, items.count()));
  return pos > 0 && items.number(pos) == number;
}

void ExpandRangeList(const data::ModelTables &m, int kind, const RangeList &list, FlagRow &flags) {
  expand(m, kind, list, flags, false);
}

void ExpandDisplayRangeList(const data::ModelTables &m, int kind, RangeList &list, FlagRow &flags) {
  // Magnitudes in 64 bits: the most negative entry has no 32-bit magnitude.
  if (list[1] != 0 && std::llabs(list[0]) > std::llabs(list[1])) {
    // The from number exceeds the to number: nothing is flagged.
    ItemNumbers items{m, kind};
    prepareFlags(flags, std::max(0, items.count()));
    return;
  }
  if (list[0] > 0 && list[1] == 0)
    list[0] = -list[0];
  else if (list[0] > 0 && list[1] > 0)
    list[1] = -list[1];
  expand(m, kind, list, flags, true);
}

void ApplyDrawingRanges(Session &s) {
  const int w = s.CurrentWindow;
  const std::size_t uw = std::size_t(w);
  if (w < 0 || uw >= s.WindowViews.size() || uw >= s.MemberDrawCodes.size() ||
      uw >= s.MemberInRange.size() || uw >= s.NodeListed.size() || uw >= s.NodeOfDrawnMember.size())
    return;
  const data::ModelTables &m = s.data.model;
  WindowView &view = s.WindowViews[w];
  const auto &box = view.FrameDrawing.RangeBox;
  FlagRow &inRange = s.MemberInRange[w];
  FlagRow &codes = s.MemberDrawCodes[w];
  FlagRow &listed = s.NodeListed[w];
  FlagRow &ofDrawn = s.NodeOfDrawnMember[w];

  const int nodeCount = std::max(0, std::min<int>(m.NodeCount, int(m.NodeTable.size()) - 1));
  const int beams = std::max(0, std::min<int>(m.BeamCount, int(m.BeamTable.size()) - 1));
  const int trusses = std::max(0, std::min<int>(m.TrussCount, int(m.TrussTable.size()) - 1));
  const int walls = std::max(0, std::min<int>(m.WallCount, int(m.WallTable.size()) - 1));
  const std::size_t elements = std::size_t(beams + trusses + walls) + 1;
  if (codes.size() < elements) codes.resize(elements, 0);
  if (listed.size() < std::size_t(nodeCount) + 1) listed.resize(std::size_t(nodeCount) + 1, 0);
  if (ofDrawn.size() < std::size_t(nodeCount) + 1) ofDrawn.resize(std::size_t(nodeCount) + 1, 0);

  std::fill(listed.begin() + 1, listed.begin() + 1 + nodeCount, std::int16_t(0));
  std::fill(ofDrawn.begin() + 1, ofDrawn.begin() + 1 + nodeCount, std::int16_t(0));

  auto node = [&](int index) -> const data::NodeEntry * {
    return index >= 1 && index <= nodeCount ? &m.NodeTable[index] : nullptr;
  };
  auto markNode = [&](int index) {
    if (index >= 1 && index <= nodeCount) ofDrawn[index] = 1;
  };
  // Line members: drawn when listed and their midpoint lies in the box.
  auto lineMember = [&](int j, int element, int ni, int nj) {
    std::int16_t code = 1;
    if (inRange[j] == 0) {
      code = 0;
    } else {
      const data::NodeEntry *a = node(ni), *b = node(nj);
      if (!a || !b ||
          !inside(box, (a->x + b->x) * 0.5f, (a->y + b->y) * 0.5f, (a->z + b->z) * 0.5f))
        code = 0;
    }
    codes[element] = code;
    if (code == 1) {
      markNode(ni);
      markNode(nj);
    }
  };

  if (beams > 0) {
    ExpandRangeList(m, BeamsKind, view.FrameDrawing.BeamList, inRange);
    for (int j = 1; j <= beams; ++j)
      lineMember(j, j, m.BeamTable[j].nodeI, m.BeamTable[j].nodeJ);
  }
  if (trusses > 0) {
    ExpandRangeList(m, TrussesKind, view.FrameDrawing.TrussList, inRange);
    for (int j = 1; j <= trusses; ++j)
      lineMember(j, beams + j, m.TrussTable[j].nodeI, m.TrussTable[j].nodeJ);
  }
  if (walls > 0) {
    ExpandRangeList(m, WallsKind, view.FrameDrawing.WallList, inRange);
    for (int j = 1; j <= walls; ++j) {
      const int element = beams + trusses + j;
      const auto &c = m.WallTable[j].corners;
      std::int16_t code = inRange[j] == 0 ? 0 : 1;
      if (code == 1) {
        float sx = 0, sy = 0, sz = 0;
        for (int k = 0; k < 4; ++k) {
          const data::NodeEntry *n = node(c[k]);
          if (!n) {
            code = 0;
            break;
          }
          sx += n->x;
          sy += n->y;
          sz += n->z;
        }
        if (code == 1 && !inside(box, sx * 0.25f, sy * 0.25f, sz * 0.25f)) code = 0;
      }
      codes[element] = code;
      if (code == 1)
        for (int k = 0; k < 4; ++k)
          markNode(c[k]);
    }
  }
  if (nodeCount > 0) {
    ExpandRangeList(m, NodesKind, view.FrameDrawing.NodeList, inRange);
    for (int n = 1; n <= nodeCount; ++n) {
      const data::NodeEntry &e = m.NodeTable[n];
      bool isListed = inRange[n] != 0;
      if (e.attached == 0) isListed = view.NodeMarks.Option != 0;
      if (!isListed)
        listed[n] = 0;
      else if (ofDrawn[n] == 1)
        listed[n] = 1;
      else
        listed[n] = inside(box, e.x, e.y, e.z) ? 1 : 0;
    }
  }
}

void PackSelectionGrid(const SelectionGrid &grid, RangeList &list) {
  int slot = 0;
  for (int row = 0; row <= 9; ++row) {
    for (int col = 0; col <= 5; ++col) {
      const std::int32_t v = grid[row * 7 + col];
      if (v == 0) {
        for (int k = slot; k <= 60; ++k)
          list[k] = 0;
        return;
      }
      list[slot++] = v;
    }
  }
}

void PackSelectionGridIfSet(std::int16_t flag, const SelectionGrid &grid, RangeList &list) {
  if (flag != 0) PackSelectionGrid(grid, list);
}

void CopySelectionList(const RangeList &source, RangeList &target) {
  int k = 0;
  while (k <= 60 && source[k] != 0) {
    target[k] = source[k];
    ++k;
  }
  for (; k <= 60; ++k)
    target[k] = 0;
}

void NormaliseRangeSelection(const RangeList &source, RangeList &target) {
  const std::int32_t from = source[0], to = source[1];
  target[0] = from;
  target[1] = to;
  if (from == 0 && to == 0) {
    target[0] = 1;
    target[1] = EndMark;
  } else if (from != 0 && to == 0) {
    target[0] = 1;
    target[1] = from;
  } else if (from == 0) {
    return; // (0, to) selects nothing
  }
  for (int k = 2; k <= 60; ++k)
    target[k] = 0;
}

} // namespace qora::engine
