#include "engine/layer_nodes.h"

#include "engine/draw_font.h"
#include "engine/dxf_entities.h"
#include "engine/layer_common.h"
#include "engine/primitives.h"
#include "engine/ranges.h"

namespace qora::engine {

void DrawNodeMarks(Session &s) {
  LayerTarget target;
  if (!OpenLayerTarget(s, target)) return;
  const auto &[rows, device, dxf, surface, c] = target;
  const data::ModelTables &m = s.data.model;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;

  // 1. Device set-up. On paper a white colour stays white.
  const Colour colour = LayerColour(s, device, s.data.settings.IndipendentNodeColor);
  float r = 0;
  if (dxf) {
    values.CircleColour = 7;
    values.CircleRadius = 5.0f;
    values.CircleLayer = s.dxf.DxfLayerNames[DxfLayerIndependentNode];
  } else {
    r = float(surface->textWidth("a")) * (device == DeviceScreen ? 0.4f : 0.5f);
  }

  // 2, 3. The marked nodes.
  const bool independentOnly = s.currentView().NodeMarks.Option == 1;
  const std::vector<std::int16_t> &listed = *rows.listed;
  ProjectedNodes projected;
  if (!dxf) projected.build(s, c.nodes);
  for (int n = 1; n <= c.nodes; ++n) {
    const data::NodeEntry &e = m.NodeTable[std::size_t(n)];
    if (independentOnly && !(listed[std::size_t(n)] != 0 && e.attached == 0)) continue;
    if (dxf) {
      WriteDxfNodeCircles(s.dxf, e.x, e.y, e.z);
      continue;
    }
    float X = projected.x(n), Y = projected.y(n);
    AdjustDrawPoint(X, Y);
    DrawPointCircle(s.draw, device, X, Y, r, colour);
  }
}

void DrawNodeNumbers(Session &s) {
  LayerTarget target;
  if (!OpenLayerTarget(s, target)) return;
  const auto &[rows, device, dxf, surface, c] = target;
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &settings = s.data.settings;
  WindowView &view = s.currentView();
  DrawContext &ctx = s.draw;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;

  // 1. Display flags.
  std::vector<std::int16_t> &flags = *rows.inRange;
  ExpandLabelFlags(m, NodesKind, view.NodeNumbers.List, flags, c.nodes);

  // 2. Device set-up.
  TextAlignScope align(dxf ? nullptr : surface, AlignRightBottom);
  SetUpLabelText(s, target, s.dxf.DxfLayerNames[DxfLayerNodeNumber], 1, 2, 1, settings.NodeStyle,
                 3);
  // The plotter writes numbers a little lower on paper.
  float plotterDrop = 0;
  if (device == DevicePrinter && ctx.PrintMode == 2 && ctx.PrintScale[1] > 0)
    plotterDrop = float(surface->textHeight("0")) * 4 / 7 * 0.2f / ctx.PrintScale[1];

  // 3, 4. The numbers.
  std::vector<std::int16_t> &listed = *rows.listed;
  const std::vector<std::int16_t> &ofDrawn = *rows.ofDrawnMember;
  const auto &box = view.FrameDrawing.RangeBox;
  const bool marksOn = view.NodeMarks.Order != 0;
  const bool noMembers = m.MemberTotal == 0;
  NumberText number;
  LabelFontRun fonts(s);
  ProjectedNodes projected;
  if (!dxf) projected.build(s, c.nodes);
  for (int n = 1; n <= c.nodes; ++n) {
    const std::int16_t f = flags[std::size_t(n)];
    const data::NodeEntry &e = m.NodeTable[std::size_t(n)];
    if (f > 0 && marksOn && e.attached == 0) {
      listed[std::size_t(n)] = 1;
      if (e.x < box[0] || e.x > box[1] || e.y < box[2] || e.y > box[3] || e.z < box[4] ||
          e.z > box[5])
        listed[std::size_t(n)] = 0;
    }
    const bool candidate = listed[std::size_t(n)] > 0 || ofDrawn[std::size_t(n)] > 0 || noMembers;
    if (!candidate || f <= 0) continue;
    const std::string_view text = number.make(e.number);
    if (dxf) {
      const float shift = DxfTextWidth(s.dxf, text.size());
      values.TextSecondPoint = DxfObjectXZ(e.x, e.y, e.z);
      values.TextFirstPoint = DxfObjectXZ(e.x - shift, e.y, e.z);
      values.TextValue.assign(text);
      WriteDxfText(s.dxf);
      continue;
    }
    float X = projected.x(n), Y = projected.y(n);
    AdjustDrawPoint(X, Y);
    Y -= plotterDrop;
    fonts.select(FontHorizontal, settings.NodeStyle);
    DrawTextAt(ctx, device, text, X, Y);
  }
}

} // namespace qora::engine
