#include "diagrams/calc_groups.h"
#include "diagrams/check_ratios.h"
#include "diagrams/diagram_layers.h"
#include "engine/layer_registry.h"

namespace qora::diagrams {

void RegisterCheckLayers(engine::LayerRegistry &layers) {
  layers.set(engine::LayerRenderer::CheckRatios, [](engine::Session &s) { DrawCheckRatios(s); });
  layers.set(engine::LayerRenderer::CalcMemberGroups,
             [](engine::Session &s) { DrawCalcMemberGroups(s); });
}

} // namespace qora::diagrams
