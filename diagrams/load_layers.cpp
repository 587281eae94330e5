#include "diagrams/diagram_layers.h"

#include "engine/layer_registry.h"

namespace qora::diagrams {

void RegisterLoadLayers(engine::LayerRegistry &layers) {
  (void)layers;
}

} // namespace qora::diagrams
