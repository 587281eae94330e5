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
  const float scale = s.dxf.DxfScale;
  const float w = scale != 0 ? float(length) * 10 * 0.7f / scale : 0.0f;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  values.TextFirstPoint = {side == 1 ? x : x - w, z, -y};
  values.TextSecondPoint = {x, z, -y};
  values.TextValue.assign(text, length);
  WriteDxfText(s.dxf);
}

void DrawMemberEndConditions(Session &s) {
  WindowRows rows;
  if (!CurrentWindowRows(s, rows)) return;
  const data::ModelTables &m = s.data.model;
  const std::int16_t device = s.draw.OutputDevice;
  const bool dxf = device == DeviceDxf;
  Surface *surface = DeviceSurface(s, device);
  if (!dxf && !surface) return;
  DrawContext &ctx = s.draw;
  WindowView &view = s.currentView();
  const ModelCounts c = SafeCounts(m);

  // 1, 2.
  if (c.beams == 0) return;
  std::vector<std::int16_t> &flags = *rows.inRange;
  ExpandDisplayRangeList(m, BeamsKind, view.EndConditions.List, flags);
  if (flags.size() < std::size_t(c.beams) + 1) flags.resize(std::size_t(c.beams) + 1, 0);

  // 3. Colour by device.
  const data::DisplayStyle &style = s.data.settings.EndConditionStyle;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  if (dxf) {
    values.TextLayer = s.dxf.DxfLayerNames[DxfLayerMemberEnd];
    values.TextColour = 2;
    values.TextAlignV = 1;
    values.TextExtrusion = {0, -1, 0};
    values.TextHeight = 10.0f;
    values.TextWidthFactor = 0.5f;
    values.TextRotation = 0;
    values.TextOblique = 0;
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
    auto end = [&](bool startsAtPoint, int node, float X, float Y, const std::string &code) {
      if (dxf) {
        values.TextAlignH = startsAtPoint ? 0 : 2;
        const data::NodeEntry &e = m.NodeTable[std::size_t(node)];
        WriteMemberEndDxfText(s, e.x, e.y, e.z, code, startsAtPoint ? 1 : 2);
        return;
      }
      align.set(startsAtPoint ? AlignLeftBottom : AlignRightBottom);
      if (device == DevicePrinter) ctx.TextAlignCode = startsAtPoint ? 1 : 8;
      fonts.select(FontAlongBaseline, style);
      DrawMemberEndText(s, X, Y, code);
    };
    end(rightwards, b.nodeI, Xi, Yi, b.endCodeI);
    end(!rightwards, b.nodeJ, Xj, Yj, b.endCodeJ);
  }
}

} // namespace qora::engine
