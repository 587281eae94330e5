#pragma once
// Range lists (user numbers and ranges) expanded into one flag per table
// item, the window's frame lists and range box turned into the element and
// node flags the frame renderers read, and the fillers of the option dialogs.
#include <cstdint>
#include <vector>

#include "data/model.h"
#include "engine/window_view.h"

namespace qora::engine {

struct Session;

// Item kinds of the expanders.
enum RangeKind : std::int16_t { NodesKind = 0, BeamsKind = 1, TrussesKind = 2, WallsKind = 3 };

using FlagRow = std::vector<std::int16_t>; // positions 1..count, index 0 unused

// The item number an entry of a range list names, whatever its sign (a range
// list writes the end of a range as -n). Item numbers end at 99999; a larger
// magnitude, which only a damaged or hand-made file holds, names no item and
// answers 100000, so that callers can negate it and count on from it.
std::int32_t RangeEntryNumber(std::int32_t entry);

// The number of items of `kind` in the model's tables (0 for no such kind).
int RangeItemCount(const data::ModelTables &m, int kind);
// Whether the table of `kind` holds an item numbered `number`.
bool RangeHasItem(const data::ModelTables &m, int kind, std::int32_t number);

// Expands `list` into flags 1..count of `kind` (the row grows when it is
// shorter than the table). A kind without items flags nothing.
void ExpandRangeList(const data::ModelTables &m, int kind, const RangeList &list, FlagRow &flags);

// As ExpandRangeList for the from/to list of a label layer; normalises slots
// 0 and 1 of `list` in place first.
void ExpandDisplayRangeList(const data::ModelTables &m, int kind, RangeList &list, FlagRow &flags);

// The current window's frame lists and range box into MemberDrawCodes,
// NodeListed and NodeOfDrawnMember (MemberInRange is the scratch row).
void ApplyDrawingRanges(Session &s);

void PackSelectionGrid(const SelectionGrid &grid, RangeList &list);
void PackSelectionGridIfSet(std::int16_t flag, const SelectionGrid &grid, RangeList &list);
void CopySelectionList(const RangeList &source, RangeList &target);
// `source` slots 0 and 1 hold a typed from/to pair (0 = empty).
void NormaliseRangeSelection(const RangeList &source, RangeList &target);

} // namespace qora::engine
