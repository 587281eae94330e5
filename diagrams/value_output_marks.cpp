// The marking of the listed members of the moment, shear and axial
// diagrams in MemberDrawCodes: the renderers read a mark as the tens digit of
// an element's code, so every marking first brings the codes back to 0 or 1.
#include "data/lookups.h"
#include "diagrams/value_output.h"
#include "engine/ranges.h"
#include "engine/session.h"

#include <cstdlib>

namespace qora::diagrams {
namespace {

enum class ItemKind { Beams, Trusses, Walls };

// Number-to-index lookup of one item kind, mode 2 (a positive number beyond
// the last item answers absent rather than the last item).
std::int32_t lookUp(const data::ModelTables &m, ItemKind kind, std::int32_t number) {
  std::int32_t index = 0;
  switch (kind) {
  case ItemKind::Beams:
    data::LookUpMemberIndex(index, number, 0, m.BeamCount, m.BeamTable, 2);
    break;
  case ItemKind::Trusses:
    data::LookUpTrussIndex(index, number, 0, m.TrussCount, m.TrussTable, 2);
    break;
  case ItemKind::Walls:
    data::LookUpWallIndex(index, number, 0, m.WallCount, m.WallTable, 2);
    break;
  }
  return index;
}

int itemCount(const data::ModelTables &m, ItemKind kind) {
  switch (kind) {
  case ItemKind::Beams:
    return m.BeamCount;
  case ItemKind::Trusses:
    return m.TrussCount;
  default:
    return m.WallCount;
  }
}

int elementOf(const data::ModelTables &m, ItemKind kind, int index) {
  switch (kind) {
  case ItemKind::Beams:
    return index;
  case ItemKind::Trusses:
    return index + m.BeamCount;
  default:
    return index + m.BeamCount + m.TrussCount;
  }
}

// Walks one list and calls mark(element) for every item it names. The
// walk stops at 9999, and at 99999 when `stopAtLast` (the moment and shear
// lists); in the axial lists 99999 names the last item.
template <class Mark>
void walkList(const data::ModelTables &m, ItemKind kind, const engine::RangeList &list,
              bool stopAtLast, Mark mark) {
  const int count = itemCount(m, kind);
  std::int32_t previous = 0;
  for (int slot = 0; slot < engine::RangeListSlots - 1; ++slot) {
    const std::int32_t entry = list[std::size_t(slot)];
    if (entry == 9999 || (stopAtLast && entry == 99999)) break;
    if (entry == 0) continue;
    if (entry > 0) {
      const std::int32_t index = lookUp(m, kind, entry);
      if (index >= 1 && index <= count) mark(elementOf(m, kind, index));
    } else {
      const std::int32_t n = engine::RangeEntryNumber(entry);
      if (n >= previous + 1) {
        const std::int32_t startAnswer = lookUp(m, kind, previous + 1);
        const std::int32_t endAnswer = lookUp(m, kind, entry);
        // A start beyond the last item, or an end below the first, names
        // nothing (the look-up would answer the nearest end item).
        if (startAnswer >= -count && endAnswer != -1) {
          const std::int32_t start = std::abs(startAnswer);
          const std::int32_t end = std::abs(endAnswer);
          for (std::int32_t i = start; i <= end && i <= count; ++i)
            mark(elementOf(m, kind, i));
        }
      }
    }
    previous = engine::RangeEntryNumber(entry);
  }
}

// Codes of 10 or more back to code mod 10; false when the window has no row.
bool resetMarks(engine::Session &s, std::vector<std::int16_t> *&codes) {
  const int w = s.CurrentWindow;
  if (w < 0 || std::size_t(w) >= s.MemberDrawCodes.size() || std::size_t(w) >= s.WindowViews.size())
    return false;
  codes = &s.MemberDrawCodes[std::size_t(w)];
  const int total = s.data.model.BeamCount + s.data.model.TrussCount + s.data.model.WallCount;
  for (int e = 1; e <= total && std::size_t(e) < codes->size(); ++e) {
    std::int16_t &c = (*codes)[std::size_t(e)];
    if (c >= 10) c = std::int16_t(c % 10);
  }
  return true;
}

} // namespace

void MarkListedDiagramMembers(engine::Session &s, int kind) {
  std::vector<std::int16_t> *codes = nullptr;
  if (!resetMarks(s, codes)) return;
  const data::ModelTables &m = s.data.model;
  const engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  const engine::DiagramLayer &layer = kind == 2 ? v.Shear : v.Moment;
  auto codeOf = [&](int e) -> std::int16_t * {
    return e >= 1 && std::size_t(e) < codes->size() ? &(*codes)[std::size_t(e)] : nullptr;
  };
  if (m.BeamCount > 0) {
    walkList(m, ItemKind::Beams, layer.Lists[0], true, [&](int e) {
      if (std::int16_t *c = codeOf(e); c && *c != 0) *c = 21;
    });
    walkList(m, ItemKind::Beams, layer.Lists[1], true, [&](int e) {
      if (std::int16_t *c = codeOf(e)) {
        if (*c == 1)
          *c = 11;
        else if (*c == 21)
          *c = 31;
      }
    });
  }
  if (m.WallCount > 0)
    walkList(m, ItemKind::Walls, layer.Lists[2], true, [&](int e) {
      if (std::int16_t *c = codeOf(e); c && *c != 0) *c = 11;
    });
}

void MarkAxialDiagramMembers(engine::Session &s) {
  std::vector<std::int16_t> *codes = nullptr;
  if (!resetMarks(s, codes)) return;
  const data::ModelTables &m = s.data.model;
  const engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  auto mark = [&](int e) {
    if (e >= 1 && std::size_t(e) < codes->size() && (*codes)[std::size_t(e)] == 1)
      (*codes)[std::size_t(e)] = 11;
  };
  const ItemKind kinds[3] = {ItemKind::Beams, ItemKind::Trusses, ItemKind::Walls};
  for (int k = 0; k < 3; ++k)
    if (itemCount(m, kinds[k]) > 0)
      walkList(m, kinds[k], v.Axial.Lists[std::size_t(k)], false, mark);
}

} // namespace qora::diagrams
