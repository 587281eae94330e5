#pragma once
// The range dialogs of the support-reaction and load diagrams ("図化範囲"):
// the typed from/to pair is kept per window (reactions) or per window and
// load kind (loads), and copied, normalised, into the diagram layer's pair.
#include <cstdint>
#include <string>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// The stored pair the dialog shows when it opens (0 = blank field).
struct RangePair {
  std::int32_t From = 0;
  std::int32_t To = 0;
};

// A typed pair as the layer reads it: both blank all items (1 to 99999);
// a from alone the items 1 to from; otherwise the pair as typed.
void NormaliseRangePair(const RangePair &typed, std::int32_t &layerFrom, std::int32_t &layerTo);

// --- support reactions (frmSupHani) --------------------------------------------
RangePair LoadReactionRange(const engine::Session &s);
// OK's store step: the pair into ReactionRangeInput of DialogWindow and,
// normalised, into its Reactions layer. False when the window is gone.
bool StoreReactionRange(engine::Session &s, const RangePair &typed);

// --- loads (frmLoadHani) --------------------------------------------------------
// The load kind of DialogWindow's load options (0 nodal, 1 CMQ, 2 member,
// 3 forced displacements, 4 temperature); -1 without options.
int RangeLoadKind(const engine::Session &s);
// The label of a load kind ("節点荷重" ... "温度荷重"); "" for another kind.
std::string LoadKindCaption(int kind);
// The kinds that go on to the direction dialog (nodal, forced, temperature).
bool LoadKindHasDirections(int kind);
RangePair LoadLoadRange(const engine::Session &s, int kind);
// OK's store step for the kind read at opening: entry `kind` of the from/to
// table and its layer. False when the window or the kind has no record.
bool StoreLoadRange(engine::Session &s, int kind, const RangePair &typed);

// Closing either dialog ends its chain.
void CloseRangeDialog(engine::Session &s);

} // namespace qora::diagrams
