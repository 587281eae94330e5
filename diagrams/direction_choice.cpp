#include "diagrams/direction_choice.h"

#include "diagrams/chain_window.h"
#include "engine/session.h"

namespace qora::diagrams {
namespace {

bool inputData(const engine::Session &s) {
  return s.data.dataKind == data::DataKind::Input3D;
}

// The layer the dialog edits: directions (null for temperature loads) and
// the value switch; both null when the window has no such layer.
struct Target {
  std::array<std::int16_t, 6> *directions = nullptr;
  std::int16_t *showValues = nullptr;
};

Target targetOf(engine::Session &s) {
  Target t;
  const int w = s.CurrentWindow;
  if (!engine::WindowSlotValid(s, w) || std::size_t(w) >= s.WindowViews.size()) return t;
  engine::WindowView &v = s.WindowViews[std::size_t(w)];
  if (!inputData(s)) {
    t.directions = &v.Reactions.Directions;
    t.showValues = &v.Reactions.ShowValues;
    return t;
  }
  const int kind = std::size_t(w) < s.LoadDiagramOptions.size()
                       ? s.LoadDiagramOptions[std::size_t(w)].LoadKind
                       : -1;
  if (kind == 0) {
    t.directions = &v.NodalLoads.Directions;
    t.showValues = &v.NodalLoads.ShowValues;
  } else if (kind == 3) {
    t.directions = &v.ForcedDisplacements.Directions;
    t.showValues = &v.ForcedDisplacements.ShowValues;
  } else if (kind == 4) {
    t.showValues = &v.TemperatureLoads.ShowValues;
  }
  return t;
}

void cancelChain(engine::Session &s) {
  if (inputData(s))
    s.LoadChainCancelled = 1;
  else
    s.ReactionChainCancelled = 1;
}

void handBack(engine::Session &s) {
  s.DialogId = inputData(s) ? ChainId::LoadChain : ChainId::ReactionChain;
}

} // namespace

DirectionChoice OpenDirectionChoice(engine::Session &s) {
  s.DialogId = ChainId::DirectionChoice;
  DirectionChoice d;
  d.ReactionChain = !inputData(s);
  const Target t = targetOf(s);
  d.HasRecord = t.showValues != nullptr;
  d.HasDirections = !(d.HasRecord && t.directions == nullptr);
  d.FormHeightTwips = d.HasDirections ? 4305 : 2365;
  if (t.directions) d.Checks = *t.directions;
  if (t.showValues) d.ValuesOn = *t.showValues != 0;
  return d;
}

bool ConfirmDirectionChoice(engine::Session &s, const DirectionChoice &d) {
  handBack(s);
  const Target t = targetOf(s);
  if (!t.showValues) {
    // The window went away, or a kind without a layer of its own: nothing to
    // store, and the chain does not draw.
    cancelChain(s);
    return false;
  }
  if (t.directions) {
    int sum = 0;
    for (std::int16_t v : d.Checks)
      sum += v;
    if (sum == 0) {
      cancelChain(s);
      return false;
    }
    *t.directions = d.Checks;
  }
  *t.showValues = d.ValuesOn ? 1 : 0;
  return true;
}

void CancelDirectionChoice(engine::Session &s) {
  cancelChain(s);
  handBack(s);
}

} // namespace qora::diagrams
