#include "diagrams/chain_window.h"

#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/window_slots.h"

namespace qora::diagrams {

bool WindowRecordsValid(const engine::Session &s, int slot) {
  if (!engine::WindowSlotValid(s, slot)) return false;
  const auto n = std::size_t(slot);
  return n < s.WindowViews.size() && n < s.DeformationOutput.size() && n < s.MomentOutput.size() &&
         n < s.ShearOutput.size() && n < s.AxialOutput.size();
}

std::int16_t *AppliedMark(engine::Session &s, int slot, int dialogId) {
  if (slot < 0 || std::size_t(slot) >= s.WindowSlots.size()) return nullptr;
  if (dialogId < 0 || dialogId >= engine::DialogIdCount) return nullptr;
  return &s.WindowSlots[std::size_t(slot)].DialogApplied[std::size_t(dialogId)];
}

engine::ValueOutputOptions *ValueOutputRecord(engine::Session &s, int dialogId, int slot) {
  if (!WindowRecordsValid(s, slot)) return nullptr;
  const auto n = std::size_t(slot);
  switch (dialogId) {
  case ChainId::Deformation:
  case ChainId::ModeShape:
    return &s.DeformationOutput[n];
  case ChainId::Moment:
    return &s.MomentOutput[n];
  case ChainId::Shear:
    return &s.ShearOutput[n];
  case ChainId::Axial:
    return &s.AxialOutput[n];
  default:
    return nullptr;
  }
}

void SwitchFrameOnIfBare(engine::WindowView &view) {
  if (view.FrameDrawing.Order == engine::LayerState::Off &&
      view.NodeMarks.Order == engine::LayerState::Off)
    view.FrameDrawing.Order = engine::LayerState::Pending;
}

bool SwitchDiagramLayerOn(engine::Session &s, int dialogId) {
  if (!WindowRecordsValid(s, s.CurrentWindow)) return false;
  engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  engine::DiagramLayer *layer = nullptr;
  switch (dialogId) {
  case ChainId::Deformation:
  case ChainId::ModeShape:
    layer = &v.Deformation;
    break;
  case ChainId::Moment:
    layer = &v.Moment;
    break;
  case ChainId::Shear:
    layer = &v.Shear;
    break;
  case ChainId::Axial:
    layer = &v.Axial;
    break;
  default:
    return false;
  }
  SwitchFrameOnIfBare(v);
  engine::RequestLayer(s, layer->Order);
  return true;
}

} // namespace qora::diagrams
