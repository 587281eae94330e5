#pragma once
// The renderers of the result and load diagrams, registered into a window
// session's layer table. Each group registers its own layers.
namespace qora::engine {
class LayerRegistry;
}

namespace qora::diagrams {

void RegisterDiagramLayers(engine::LayerRegistry &layers);

// One per group of diagrams; each lives beside its renderers.
void RegisterStressLayers(engine::LayerRegistry &layers); // moment, shear, axial
void RegisterResultLayers(engine::LayerRegistry &layers); // deformation, reactions
void RegisterLoadLayers(engine::LayerRegistry &layers);   // the five load diagrams
void RegisterCheckLayers(engine::LayerRegistry &layers);  // check ratios, groups

} // namespace qora::diagrams
