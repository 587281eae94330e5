#include "diagrams/deformation_diagram.h"
#include "diagrams/diagram_layers.h"
#include "diagrams/reaction_diagram.h"
#include "engine/layer_registry.h"

namespace qora::diagrams {

void RegisterResultLayers(engine::LayerRegistry &layers) {
  using engine::LayerRenderer;
  layers.set(LayerRenderer::Deformation, DrawDeformation);
  layers.set(LayerRenderer::SupportReactions, DrawSupportReactions);
}

} // namespace qora::diagrams
