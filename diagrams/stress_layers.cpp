#include "diagrams/axial_diagram.h"
#include "diagrams/diagram_layers.h"
#include "diagrams/moment_diagram.h"
#include "diagrams/shear_diagram.h"
#include "engine/layer_registry.h"

namespace qora::diagrams {

void RegisterStressLayers(engine::LayerRegistry &layers) {
  using engine::LayerRenderer;
  layers.set(LayerRenderer::MomentDiagram, DrawMomentDiagram);
  layers.set(LayerRenderer::ShearForceArrows, DrawShearForceArrows);
  layers.set(LayerRenderer::ShearForceDiagram, DrawShearForceDiagram);
  layers.set(LayerRenderer::AxialForceArrows, DrawAxialForceArrows);
  layers.set(LayerRenderer::AxialForceDiagram, DrawAxialForceDiagram);
}

} // namespace qora::diagrams
