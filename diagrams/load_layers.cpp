#include "diagrams/diagram_layers.h"

#include "diagrams/load_renderers.h"
#include "engine/layer_registry.h"

namespace qora::diagrams {

void RegisterLoadLayers(engine::LayerRegistry &layers) {
  using engine::LayerRenderer;
  layers.set(LayerRenderer::NodalLoads, DrawNodalLoads);
  layers.set(LayerRenderer::CmqMarks, DrawCmqMarks);
  layers.set(LayerRenderer::MemberLoads, DrawMemberLoads);
  layers.set(LayerRenderer::ForcedDisplacements, DrawForcedDisplacements);
  layers.set(LayerRenderer::TemperatureLoads, DrawTemperatureLoads);
}

} // namespace qora::diagrams
