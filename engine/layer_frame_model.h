#pragma once
// Registers the frame-model layers (members, node marks and numbers, support
// codes, member numbers, section names, member-end codes, local and global
// axes, and the DXF title) with the drawing dispatcher.
#include "engine/layer_registry.h"

namespace qora::engine {

void RegisterFrameModelLayers(LayerRegistry &registry);

} // namespace qora::engine
