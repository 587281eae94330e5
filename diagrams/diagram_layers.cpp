#include "diagrams/diagram_layers.h"

namespace qora::diagrams {

void RegisterDiagramLayers(engine::LayerRegistry &layers) {
  RegisterStressLayers(layers);
  RegisterResultLayers(layers);
  RegisterLoadLayers(layers);
  RegisterCheckLayers(layers);
}

} // namespace qora::diagrams
