#pragma once
// The renderers the drawing dispatcher calls, registered by the code that
// draws each layer (the frame-model layers, the diagrams), and the few
// window services the redraw needs from the drawing window. A renderer that
// is not registered draws nothing.
#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace qora::engine {

struct Session;

enum class LayerRenderer : int {
  FrameMembers,        // DrawFrameMembers
  DxfTitle,            // WriteDxfTitle (DXF output only)
  NodeMarks,           // DrawNodeMarks
  NodeNumbers,         // DrawNodeNumbers
  SupportConditions,   // DrawSupportConditions
  MemberNumbers,       // DrawMemberNumbers
  SectionNames,        // DrawSectionNames
  MemberEndConditions, // DrawMemberEndConditions
  MemberLocalAxes,     // DrawMemberLocalAxes
  GlobalAxes,          // DrawGlobalAxes
  Deformation,         // DrawDeformation
  MomentDiagram,       // DrawMomentDiagram
  ShearForceArrows,    // DrawShearForceArrows
  ShearForceDiagram,   // DrawShearForceDiagram
  AxialForceArrows,    // DrawAxialForceArrows
  AxialForceDiagram,   // DrawAxialForceDiagram
  SupportReactions,    // DrawSupportReactions
  CalcMemberGroups,    // DrawCalcMemberGroups
  CheckRatios,         // DrawCheckRatios
  NodalLoads,          // DrawNodalLoads
  CmqMarks,            // DrawCmqMarks
  MemberLoads,         // DrawMemberLoads
  ForcedDisplacements, // DrawForcedDisplacements
  TemperatureLoads,    // DrawTemperatureLoads
  Count
};

using Renderer = std::function<void(Session &)>;

class LayerRegistry {
public:
  void set(LayerRenderer which, Renderer r) { renderers_[index(which)] = std::move(r); }
  bool has(LayerRenderer which) const { return bool(renderers_[index(which)]); }
  // Calls the renderer when one is registered.
  void draw(LayerRenderer which, Session &s) const {
    const Renderer &r = renderers_[index(which)];
    if (r) r(s);
  }

  // Window services. setWindowCaption(slot, text) puts the caption on the
  // drawing window; beginBusy/endBusy show and restore the busy pointer.
  std::function<void(Session &, int, const std::string &)> setWindowCaption;
  std::function<void()> beginBusy;
  std::function<void()> endBusy;

private:
  static std::size_t index(LayerRenderer w) { return static_cast<std::size_t>(w); }
  std::array<Renderer, static_cast<std::size_t>(LayerRenderer::Count)> renderers_;
};

} // namespace qora::engine
