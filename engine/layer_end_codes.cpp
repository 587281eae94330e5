#include "engine/layer_end_codes.h"

#include "engine/draw_font.h"
#include "engine/dxf_entities.h"
#include "engine/layer_common.h"
#include "engine/primitives.h"
#include "engine/ranges.h"

namespace qora::engine {

void DrawMemberEndText(Session &s, float x, float y, std::string_view code) {
  DrawTextAt(s.draw, s.draw.OutputDevice, code.substr(0, 3), x, y);
}

void WriteMemberEndDxfText(Session &s, float x, float y, float z, std::string_view code,
                           std::int16_t side) {
  char text[3];
  std::size_t length = 0;
  for (std::size_t i = 0; i < code.size() && i < 3; ++i)
    if (code[i] == '1') text[length++] = '1';
  // The second point is where a reader places the text by its justification,
  // so it stays at the end's point; the first point is the text's left end,
  // one estimated text width before the point when the text ends there.
  const float w = DxfTextWidth(s.dxf, length);
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  values.TextFirstPoint = DxfObjectXZ(side == 1 ? x : x - w, y, z);
  values.TextSecondPoint = DxfObjectXZ(x, y, z);
  values.TextValue.assign(text, length);
  WriteDxfText(s.dxf);
}

void DrawMemberEndConditions(Session &s) {
  LayerTarget target;
  if (!OpenLayerTarget(s, target)) return;
  const auto &[rows, device, dxf, surface, c] = target;
  const data::ModelTables &m = s.data.model;
  DrawContext &ctx = s.draw;
  WindowView &view = s.currentView();

  // 1, 2.
  if (c.beams == 0) return;
  std::vector<std::int16_t> &flags = *rows.inRange;
  ExpandLabelFlags(m, BeamsKind, view.EndConditions.List, flags, c.beams);
  if (RangeDrawsNothing(m, BeamsKind, view.EndConditions.List, flags, c.beams)) return;

  // 3. Colour by device.
  const data::DisplayStyle &style = s.data.settings.EndConditionStyle;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  if (dxf) {
    // The horizontal justification follows each end.
    SetDxfLabelTextValues(s.dxf, s.dxf.DxfLayerNames[DxfLayerMemberEnd], 2, values.TextAlignH, 1);
  } else {
    surface->setForeColour(LayerColour(s, device, style.Color));
  }

  // 4. The beams.
  TextAlignScope align(dxf ? nullptr : surface, AlignLeftBottom);
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  ProjectedNodes projected;
  projected.build(s, c.nodes);
  LabelFontRun fonts(s);
  for (int j = 1; j <= c.beams; ++j) {
    if (codes[std::size_t(j)] <= 0 || flags[std::size_t(j)] <= 0) continue;
    const data::BeamEntry &b = m.BeamTable[std::size_t(j)];
    if (!ValidNode(m, b.nodeI, c.nodes) || !ValidNode(m, b.nodeJ, c.nodes)) continue;
    const float Xi = projected.x(b.nodeI), Yi = projected.y(b.nodeI);
    const float Xj = projected.x(b.nodeJ), Yj = projected.y(b.nodeJ);
    const float dx = Xj - Xi;
    ctx.TextBaselineStart = {Xi, Yi};
    ctx.TextBaselineEnd = {Xj, Yj};
    const bool rightwards = dx > 0;
    // The lambda reads the target itself: a structured binding cannot be
    // captured by every compiler the project builds with.
    auto end = [&](bool startsAtPoint, int node, float X, float Y, const std::string &code) {
      if (target.dxf) {
        values.TextAlignH = startsAtPoint ? 0 : 2;
        const data::NodeEntry &e = m.NodeTable[std::size_t(node)];
        WriteMemberEndDxfText(s, e.x, e.y, e.z, code, startsAtPoint ? 1 : 2);
        return;
      }
      align.set(startsAtPoint ? AlignLeftBottom : AlignRightBottom);
      if (target.device == DevicePrinter) ctx.TextAlignCode = startsAtPoint ? 1 : 8;
      fonts.select(FontAlongBaseline, style);
      DrawMemberEndText(s, X, Y, code);
    };
    end(rightwards, b.nodeI, Xi, Yi, b.endCodeI);
    end(!rightwards, b.nodeJ, Xj, Yj, b.endCodeJ);
  }
}

} // namespace qora::engine
