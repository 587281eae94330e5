#include "engine/redraw.h"

#include "engine/caption.h"
#include "engine/session.h"
#include "engine/view_fit.h"

namespace qora::engine {

namespace {

bool hasWindow(const Session &s) {
  return s.CurrentWindow >= 0 && std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

Colour backgroundColour(const Session &s) {
  return Colour(std::uint32_t(s.data.settings.BackgroundColor)) & 0xFFFFFF;
}

struct Busy {
  const LayerRegistry &r;
  explicit Busy(const LayerRegistry &reg) : r(reg) {
    if (r.beginBusy) r.beginBusy();
  }
  ~Busy() {
    if (r.endBusy) r.endBusy();
  }
};

// One row of the dispatcher: caption line, renderer, word kept.
void layerRow(Session &s, std::int16_t &word, std::int16_t pass, int sequence, int kind,
              LayerRenderer renderer) {
  if (word != pass) return;
  if (sequence > 0) RegisterCaptionSlot(s, sequence, kind);
  s.layers.draw(renderer, s);
  word = PassKept;
}

// When a layer switch brings an empty picture's frame back: the support
// codes and the global axes may stand on node marks alone; the labels of
// members always need the frame.
enum FrameRule { FrameAlways, FrameUnlessNodeMarks };

void bringFrameBack(WindowView &v, FrameRule rule) {
  if (v.FrameDrawing.Order != LayerState::Off) return;
  if (rule == FrameUnlessNodeMarks && v.NodeMarks.Order != LayerState::Off) return;
  v.FrameDrawing.Order = LayerState::Pending;
}

template <class Layer> void switchLayerOn(Session &s, Layer WindowView::*layer, FrameRule rule) {
  if (!hasWindow(s)) return;
  WindowView &v = s.currentView();
  bringFrameBack(v, rule);
  RequestLayer(s, (v.*layer).Order);
}

} // namespace

void RequestLayer(Session &s, std::int16_t &word) {
  if (word == LayerState::Kept) s.RepaintNeeded = 1;
  word = LayerState::Pending;
}

void RefreshView(Session &s) {
  if (!hasWindow(s)) return;
  const int w = s.CurrentWindow;
  if (s.ViewDirty != 0) {
    {
      Busy busy(s.layers);
      CheckViewPoint(s);
      ComputeModelExtents(s);
      if (std::size_t(w) < s.WindowFitToRange.size() && s.WindowFitToRange[w] == 1)
        ComputeSelectionExtents(s);
      FitViewScale(s, 0);
    }
    s.ViewDirty = 0;
    s.RepaintNeeded = 1;
  }
  if (s.RepaintNeeded == 1) {
    if (s.draw.screen) s.draw.screen->clear(backgroundColour(s));
    {
      Busy busy(s.layers);
      DrawWindowLayers(s, PassKept);
    }
    s.RepaintNeeded = 0;
  }
  Busy busy(s.layers);
  DrawWindowLayers(s, PassNew);
}

void DrawWindowLayers(Session &s, std::int16_t pass) {
  SizeCaptionSlots(s);
  if (!hasWindow(s)) return;
  const int w = s.CurrentWindow;
  WindowView &v = s.WindowViews[w];
  const std::int16_t device = s.draw.OutputDevice;

  if (v.FrameDrawing.Order == pass) {
    s.layers.draw(LayerRenderer::FrameMembers, s);
    if (device == DeviceDxf) s.layers.draw(LayerRenderer::DxfTitle, s);
    v.FrameDrawing.Order = PassKept;
  }
  layerRow(s, v.NodeMarks.Order, pass, 0, 0, LayerRenderer::NodeMarks);
  layerRow(s, v.NodeNumbers.Order, pass, 0, 0, LayerRenderer::NodeNumbers);
  layerRow(s, v.Supports.Order, pass, 1, CaptionSupports, LayerRenderer::SupportConditions);
  {
    auto &o = v.MemberNumbers.Orders;
    if (o[0] == pass || o[1] == pass || o[2] == pass) {
      const bool was[3] = {o[0] == pass, o[1] == pass, o[2] == pass};
      s.layers.draw(LayerRenderer::MemberNumbers, s);
      for (int k = 0; k < 3; ++k)
        if (was[k]) o[k] = PassKept;
    }
  }
  layerRow(s, v.SectionNames.Order, pass, 2, CaptionSectionNames, LayerRenderer::SectionNames);
  layerRow(s, v.EndConditions.Order, pass, 3, CaptionEndConditions,
           LayerRenderer::MemberEndConditions);

  if (device != DeviceDxf) {
    const auto &opt = s.data.settings.StressLabelOptions;
    layerRow(s, v.LocalAxes.Order, pass, 0, 0, LayerRenderer::MemberLocalAxes);
    layerRow(s, v.GlobalAxesLayer, pass, 0, 0, LayerRenderer::GlobalAxes);
    layerRow(s, v.Deformation.Order, pass, 4, CaptionDeformation, LayerRenderer::Deformation);
    layerRow(s, v.Moment.Order, pass, 5, CaptionMoment, LayerRenderer::MomentDiagram);
    layerRow(s, v.Shear.Order, pass, 6, CaptionShear,
             opt[data::ShearDrawArrow] != 0 ? LayerRenderer::ShearForceArrows
                                            : LayerRenderer::ShearForceDiagram);
    layerRow(s, v.Axial.Order, pass, 7, CaptionAxial,
             opt[data::AxialDrawArrow] != 0 ? LayerRenderer::AxialForceArrows
                                            : LayerRenderer::AxialForceDiagram);
    layerRow(s, v.Reactions.Order, pass, 8, CaptionReactions, LayerRenderer::SupportReactions);
    layerRow(s, v.CalcGroups, pass, 0, 0, LayerRenderer::CalcMemberGroups);
    layerRow(s, v.CheckRatios.Order, pass, 0, 0, LayerRenderer::CheckRatios);
    layerRow(s, v.NodalLoads.Order, pass, 9, CaptionNodalLoads, LayerRenderer::NodalLoads);
    layerRow(s, v.CmqLoads.Order, pass, 10, CaptionCmqLoads, LayerRenderer::CmqMarks);
    layerRow(s, v.MemberLoads.Order, pass, 11, CaptionMemberLoads, LayerRenderer::MemberLoads);
    layerRow(s, v.ForcedDisplacements.Order, pass, 12, CaptionForcedDisplacements,
             LayerRenderer::ForcedDisplacements);
    layerRow(s, v.TemperatureLoads.Order, pass, 13, CaptionTemperatureLoads,
             LayerRenderer::TemperatureLoads);
  }

  // Window caption and caption block.
  if (s.layers.setWindowCaption && std::size_t(w) < s.WindowCaptions.size())
    s.layers.setWindowCaption(s, w, s.WindowCaptions[w][1]);
  if (device == DeviceDxf) return;
  if (device == DevicePrinter && v.PrintContent.ContentOption == 2) DrawFigureName(s, 0, 0);
  for (int slot = 1; slot <= CaptionLines; ++slot) {
    for (int kind = FirstCaptionKind; kind <= LastCaptionKind; ++kind) {
      if (v.CaptionTable[slot][kind] != -1) continue;
      DrawFigureName(s, slot, kind);
      if (device == DeviceScreen && kind >= 10) DrawCaseCaption(s, slot, kind);
      if (v.CaseLabel == 1 && s.data.dataKind == data::DataKind::Input3D &&
          device == DevicePrinter && kind >= 33)
        DrawCaseCaption(s, slot, kind);
    }
  }
}

void ClearViewLayers(Session &s) {
  if (!hasWindow(s)) return;
  const int w = s.CurrentWindow;
  WindowView &v = s.WindowViews[w];
  if (s.draw.screen) s.draw.screen->clear(backgroundColour(s));
  for (auto &row : v.CaptionTable)
    row.fill(0);
  SizeCaptionSlots(s);
  if (std::size_t(w) < s.CaptionSlotCount.size()) {
    s.CaptionSlotCount[w] = 0;
    s.CaptionSlotOrder[w].fill(0);
  }
  v.PrintContent.ScreenText = std::string(30, ' ');
  // Every layer off but the node marks, which stay on; the frame is asked
  // for again. Node marks that were on the picture are drawn again with it,
  // so that the cleared picture shows what the layer words say is kept.
  const std::int16_t marks = v.NodeMarks.Order;
  for (std::int16_t *word : LayerWords(v))
    *word = LayerState::Off;
  v.NodeMarks.Order = marks == LayerState::Kept ? LayerState::Pending : marks;
  v.FrameDrawing.Order = LayerState::Pending;
  if (std::size_t(w) < s.WindowCaptions.size()) s.WindowCaptions[w][1] = s.WindowCaptions[w][0];
  RefreshView(s);
}

void EnableSupportConditionLayer(Session &s) {
  switchLayerOn(s, &WindowView::Supports, FrameUnlessNodeMarks);
}

void EnableSectionNameLayer(Session &s) {
  switchLayerOn(s, &WindowView::SectionNames, FrameAlways);
}

void EnableMemberEndLayer(Session &s) {
  switchLayerOn(s, &WindowView::EndConditions, FrameAlways);
}

void EnableMemberAxesLayer(Session &s) {
  switchLayerOn(s, &WindowView::LocalAxes, FrameAlways);
}

void EnableGlobalAxesLayer(Session &s) {
  if (!hasWindow(s)) return;
  WindowView &v = s.currentView();
  bringFrameBack(v, FrameUnlessNodeMarks);
  RequestLayer(s, v.GlobalAxesLayer);
  RefreshView(s);
}

} // namespace qora::engine
