#include "engine/layer_frame_model.h"

#include "engine/layer_axes.h"
#include "engine/layer_end_codes.h"
#include "engine/layer_member_labels.h"
#include "engine/layer_members.h"
#include "engine/layer_nodes.h"
#include "engine/layer_supports.h"

namespace qora::engine {

void RegisterFrameModelLayers(LayerRegistry &registry) {
  registry.set(LayerRenderer::FrameMembers, DrawFrameMembers);
  registry.set(LayerRenderer::DxfTitle, WriteDxfTitle);
  registry.set(LayerRenderer::NodeMarks, DrawNodeMarks);
  registry.set(LayerRenderer::NodeNumbers, DrawNodeNumbers);
  registry.set(LayerRenderer::SupportConditions, DrawSupportConditions);
  registry.set(LayerRenderer::MemberNumbers, DrawMemberNumbers);
  registry.set(LayerRenderer::SectionNames, DrawSectionNames);
  registry.set(LayerRenderer::MemberEndConditions, DrawMemberEndConditions);
  registry.set(LayerRenderer::MemberLocalAxes, DrawMemberLocalAxes);
  registry.set(LayerRenderer::GlobalAxes, DrawGlobalAxes);
}

} // namespace qora::engine
