#include "diagrams/chain_prepare.h"

#include "data/result_loaders.h"
#include "diagrams/chain_window.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::diagrams {
namespace {

using Reader = data::ResultLoadStatus (*)(data::DataSession &, int);

// Reads one result of the current window unless its flag says it is loaded.
bool ensureLoaded(engine::Session &s, platform::MessageBoxes &messages, data::ResultLoadedFlag flag,
                  Reader read) {
  const int w = s.CurrentWindow;
  if (!WindowRecordsValid(s, w)) {
    s.DialogId = 0;
    return false;
  }
  auto &r = s.data.results;
  if (std::size_t(w) >= r.WindowResultLoaded.size()) r.resizeWindows(w + 1);
  if (r.WindowResultLoaded[std::size_t(w)][flag] >= 1) return true;
  const data::ResultLoadStatus status = read(s.data, w);
  if (!status.ok()) {
    messages.show(status.message);
    s.DialogId = 0;
    return false;
  }
  r.WindowResultLoaded[std::size_t(w)][flag] = 1;
  return true;
}

} // namespace

bool PrepareStressDiagram(engine::Session &s, platform::MessageBoxes &messages) {
  return ensureLoaded(s, messages, data::LoadedStresses, &data::LoadStressResults);
}

bool PrepareDeformationDiagram(engine::Session &s, platform::MessageBoxes &messages) {
  return ensureLoaded(s, messages, data::LoadedDisplacements, &data::ReadNodeDisplacements);
}

bool ApplyModeNumber(engine::Session &s, platform::MessageBoxes &messages) {
  if (!ensureLoaded(s, messages, data::LoadedDisplacements, &data::ReadEigenModeFile)) return false;
  if (const engine::ValueOutputOptions *rec =
          ValueOutputRecord(s, ChainId::ModeShape, s.DialogWindow))
    s.ValueOutputWork = *rec;
  SwitchDiagramLayerOn(s, ChainId::ModeShape);
  return true;
}

bool PrepareReactionDiagram(engine::Session &s, platform::MessageBoxes &messages) {
  s.ReactionChainCancelled = 0;
  // Read first: a case that cannot be read leaves the layer as it was.
  if (!ensureLoaded(s, messages, data::LoadedReactions, &data::ReadSupportReactions)) return false;
  engine::WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  if (v.FrameDrawing.Order == engine::LayerState::Off)
    v.FrameDrawing.Order = engine::LayerState::Pending;
  engine::RequestLayer(s, v.Reactions.Order);
  return true;
}

} // namespace qora::diagrams
