#include "diagrams/diagram_layers.h"

#include "engine/layer_registry.h"

namespace qora::diagrams {

void RegisterStressLayers(engine::LayerRegistry &layers) {
  (void)layers;
}

} // namespace qora::diagrams
