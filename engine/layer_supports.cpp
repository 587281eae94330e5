#include "engine/layer_supports.h"

#include "engine/draw_font.h"
#include "engine/dxf_entities.h"
#include "engine/layer_common.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::engine {

std::string ShownSupportCode(const std::string &code, const std::array<std::int16_t, 6> &dofShown,
                             int &fixedCount) {
  std::string shown;
  fixedCount = 0;
  for (std::size_t d = 0; d < 6; ++d) {
    if (dofShown[d] != 1) continue;
    // A short code counts its missing characters as blanks.
    const char ch = d < code.size() ? code[d] : ' ';
    shown += ch;
    if (ch != '0' && ch != ' ') ++fixedCount;
  }
  return shown;
}

void DrawSupportConditions(Session &s) {
  LayerTarget target;
  if (!OpenLayerTarget(s, target)) return;
  const auto &[rows, device, dxf, surface, c] = target;
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &settings = s.data.settings;
  WindowView &view = s.currentView();
  DrawContext &ctx = s.draw;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;

  // 1. Degrees of freedom: none shown means all six, from now on.
  auto &dof = view.Supports.DofShown;
  bool any = false;
  for (std::int16_t f : dof)
    any = any || f == 1;
  if (!any) dof.fill(1);

  // 2. Display flags.
  std::vector<std::int16_t> &flags = *rows.inRange;
  ExpandLabelFlags(m, NodesKind, view.Supports.List, flags, c.nodes);

  // 3. Device set-up.
  TextAlignScope align(dxf ? nullptr : surface, AlignCentreTop);
  SetUpLabelText(s, target, s.dxf.DxfLayerNames[DxfLayerBound], 1, 1, 3,
                 settings.BoundaryConditionStyle, 6);

  // 4, 5. The codes.
  const std::vector<std::int16_t> &listed = *rows.listed;
  const std::vector<std::int16_t> &ofDrawn = *rows.ofDrawnMember;
  const int entries = std::min<int>(c.nodes, int(m.SupportCodeTable.size()) - 1);
  LabelFontRun fonts(s);
  for (int j = 1; j <= entries; ++j) {
    const data::SupportCodeEntry &entry = m.SupportCodeTable[std::size_t(j)];
    int fixed = 0;
    const std::string shown = ShownSupportCode(entry.code, dof, fixed);
    if (shown == "0" || fixed == 0) continue;
    const int n = entry.nodeIndex;
    if (!ValidNode(m, n, c.nodes)) continue;
    if (!(ofDrawn[std::size_t(n)] == 1 || listed[std::size_t(n)] == 1)) continue;
    if (flags[std::size_t(n)] <= 0) continue;
    const data::NodeEntry &e = m.NodeTable[std::size_t(n)];
    if (dxf) {
      // Centred on the node: the second point, by which a reader places a
      // centred text, is the node; the first is the code's estimated left end.
      const float half = DxfTextWidth(s.dxf, shown.size()) / 2;
      values.TextFirstPoint = DxfObjectXZ(e.x - half, e.y, e.z);
      values.TextSecondPoint = DxfObjectXZ(e.x, e.y, e.z);
      values.TextValue = shown;
      WriteDxfText(s.dxf);
      continue;
    }
    float X, Y;
    ProjectPoint(s, e.x, e.y, e.z, X, Y);
    AdjustDrawPoint(X, Y);
    fonts.select(FontHorizontal, settings.BoundaryConditionStyle);
    DrawTextAt(ctx, device, shown, X, Y);
  }
}

} // namespace qora::engine
