#include "diagrams/range_choice.h"

#include "engine/session.h"
#include "engine/window_slots.h"

namespace qora::diagrams {
namespace {

constexpr std::int32_t LastItemNumber = 99999;

bool hasView(const engine::Session &s, int slot) {
  return engine::WindowSlotValid(s, slot) && std::size_t(slot) < s.WindowViews.size();
}

bool hasLoadOptions(const engine::Session &s, int slot) {
  return hasView(s, slot) && std::size_t(slot) < s.LoadDiagramOptions.size();
}

} // namespace

void NormaliseRangePair(const RangePair &typed, std::int32_t &layerFrom, std::int32_t &layerTo) {
  layerFrom = typed.From;
  layerTo = typed.To;
  if (typed.From == 0 && typed.To == 0) {
    layerFrom = 1;
    layerTo = LastItemNumber;
  } else if (typed.To == 0) {
    layerFrom = 1;
    layerTo = typed.From;
  }
}

RangePair LoadReactionRange(const engine::Session &s) {
  const int w = s.DialogWindow;
  if (w < 0 || std::size_t(w) >= s.ReactionRangeInput.size()) return {};
  const auto &r = s.ReactionRangeInput[std::size_t(w)];
  return {r[0], r[1]};
}

bool StoreReactionRange(engine::Session &s, const RangePair &typed) {
  const int w = s.DialogWindow;
  if (!hasView(s, w) || std::size_t(w) >= s.ReactionRangeInput.size()) return false;
  auto &r = s.ReactionRangeInput[std::size_t(w)];
  r[0] = typed.From;
  r[1] = typed.To;
  auto &layer = s.WindowViews[std::size_t(w)].Reactions;
  NormaliseRangePair(typed, layer.From, layer.To);
  return true;
}

int RangeLoadKind(const engine::Session &s) {
  const int w = s.DialogWindow;
  if (w < 0 || std::size_t(w) >= s.LoadDiagramOptions.size()) return -1;
  return s.LoadDiagramOptions[std::size_t(w)].LoadKind;
}

std::string LoadKindCaption(int kind) {
  switch (kind) {
  case 0:
    return "節点荷重";
  case 1:
    return "ＣＭＱ荷重";
  case 2:
    return "部材荷重";
  case 3:
    return "強制変位";
  case 4:
    return "温度荷重";
  default:
    return {};
  }
}

bool LoadKindHasDirections(int kind) {
  return kind == 0 || kind == 3 || kind == 4;
}

RangePair LoadLoadRange(const engine::Session &s, int kind) {
  const int w = s.DialogWindow;
  if (kind < 0 || kind >= 6 || w < 0 || std::size_t(w) >= s.LoadDiagramOptions.size()) return {};
  const auto &e = s.LoadDiagramOptions[std::size_t(w)].FromTo[std::size_t(kind)];
  return {e[0], e[1]};
}

bool StoreLoadRange(engine::Session &s, int kind, const RangePair &typed) {
  const int w = s.DialogWindow;
  if (kind < 0 || kind >= 6 || !hasLoadOptions(s, w)) return false;
  auto &e = s.LoadDiagramOptions[std::size_t(w)].FromTo[std::size_t(kind)];
  e[0] = typed.From;
  e[1] = typed.To;
  engine::WindowView &v = s.WindowViews[std::size_t(w)];
  switch (kind) {
  case 0:
    NormaliseRangePair(typed, v.NodalLoads.From, v.NodalLoads.To);
    break;
  case 1:
    NormaliseRangePair(typed, v.CmqLoads.From, v.CmqLoads.To);
    break;
  case 2:
    NormaliseRangePair(typed, v.MemberLoads.From, v.MemberLoads.To);
    break;
  case 3:
    NormaliseRangePair(typed, v.ForcedDisplacements.From, v.ForcedDisplacements.To);
    break;
  case 4:
    NormaliseRangePair(typed, v.TemperatureLoads.From, v.TemperatureLoads.To);
    break;
  default:
    break;
  }
  return true;
}

void CloseRangeDialog(engine::Session &s) {
  s.DialogId = 0;
}

} // namespace qora::diagrams
