#include "engine/layer_member_labels.h"

#include "engine/draw_font.h"
#include "engine/dxf_entities.h"
#include "engine/layer_common.h"
#include "engine/member_geometry.h"
#include "engine/primitives.h"
#include "engine/ranges.h"

namespace qora::engine {
namespace {

struct Point3 {
  float x, y, z;
};

Point3 nodePoint(const data::ModelTables &m, int n) {
  const data::NodeEntry &e = m.NodeTable[std::size_t(n)];
  return {e.x, e.y, e.z};
}
Point3 mid(Point3 a, Point3 b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// The node indices of member `index` of `kind`; false when one of them is not
// a node of the table.
bool memberNodes(const data::ModelTables &m, int nodeCount, int kind, int index,
                 std::array<int, 4> &nodes, int &count) {
  if (kind == BeamMember) {
    nodes = {m.BeamTable[std::size_t(index)].nodeI, m.BeamTable[std::size_t(index)].nodeJ, 0, 0};
    count = 2;
  } else if (kind == TrussMember) {
    nodes = {m.TrussTable[std::size_t(index)].nodeI, m.TrussTable[std::size_t(index)].nodeJ, 0, 0};
    count = 2;
  } else {
    const auto &c = m.WallTable[std::size_t(index)].corners;
    nodes = {c[0], c[1], c[2], c[3]};
    count = 4;
  }
  for (int k = 0; k < count; ++k)
    if (!ValidNode(m, nodes[std::size_t(k)], nodeCount)) return false;
  return true;
}

// DXF anchor of a label: for a line member the point `towardsJ` of the way
// from node i (3/4 for numbers, 1/4 for names); for a wall halfway between
// the panel centre and the middle of side 3-4 (numbers) or side 1-2 (names).
Point3 dxfAnchor(const data::ModelTables &m, int kind, const std::array<int, 4> &n, bool number) {
  if (kind != WallMember) {
    const Point3 pi = nodePoint(m, n[0]), pj = nodePoint(m, n[1]);
    const Point3 centre = mid(pi, pj);
    return number ? mid(pj, centre) : mid(pi, centre);
  }
  const Point3 c1 = nodePoint(m, n[0]), c2 = nodePoint(m, n[1]), c3 = nodePoint(m, n[2]),
               c4 = nodePoint(m, n[3]);
  const Point3 centre{(c1.x + c2.x + c3.x + c4.x) / 4, (c1.y + c2.y + c3.y + c4.y) / 4,
                      (c1.z + c2.z + c3.z + c4.z) / 4};
  return number ? mid(mid(c4, c3), centre) : mid(mid(c1, c2), centre);
}

// A label justified left and bottom: both points at the anchor. A reader
// places such a text by its second point, so moving that one would shift the
// label off its member.
void writeDxfLabel(Session &s, Point3 p, std::string_view text) {
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  values.TextFirstPoint = DxfObjectXZ(p.x, p.y, p.z);
  values.TextSecondPoint = values.TextFirstPoint;
  values.TextValue.assign(text);
  WriteDxfText(s.dxf);
}

// Models read by the readers: slots 9, 10, 11 of ReaderCounts.
bool kindWasRead(const data::ModelTables &m, int kind) {
  return m.ReaderCounts[8 + kind] > 0;
}

int elementOf(const ModelCounts &c, int kind, int index) {
  return kind == BeamMember    ? index
         : kind == TrussMember ? c.beams + index
                               : c.beams + c.trusses + index;
}

int countOf(const ModelCounts &c, int kind) {
  return kind == BeamMember ? c.beams : kind == TrussMember ? c.trusses : c.walls;
}

} // namespace

void DrawMemberNumbers(Session &s) {
  LayerTarget target;
  if (!OpenLayerTarget(s, target)) return;
  const auto &[rows, device, dxf, surface, c] = target;
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &settings = s.data.settings;
  WindowView &view = s.currentView();
  DrawContext &ctx = s.draw;
  const bool mVariant = s.data.variant == Variant::M;

  // 1. DXF set-up, once for all kinds (the layer follows each kind).
  if (dxf) SetDxfLabelTextValues(s.dxf, s.dxf.DxfEntityParameters.TextLayer, 2, 0, 1);

  TextAlignScope align(dxf ? nullptr : surface, AlignLeftTop);
  static constexpr char Letters[] = {0, 'B', 'T', 'W'};
  static constexpr int DxfLayers[] = {0, DxfLayerBeamNumber, DxfLayerTrussNumber,
                                      DxfLayerWallNumber};
  std::vector<std::int16_t> &flags = *rows.inRange;
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  NumberText number;
  LabelFontRun fonts(s);
  for (int kind = BeamMember; kind <= WallMember; ++kind) {
    const std::size_t k = std::size_t(kind - 1);
    const std::int16_t order = view.MemberNumbers.Orders[k];
    if (order != LayerState::Pending && order != LayerState::Kept) continue;
    if (!kindWasRead(m, kind)) continue;
    const int count = countOf(c, kind);

    // 3.1 Display flags.
    ExpandLabelFlags(m, kind, view.MemberNumbers.Lists[k], flags, count);

    // 3.2 Device set-up.
    const data::DisplayStyle &style = settings.MemberNumberStyles[k];
    if (dxf) {
      s.dxf.DxfEntityParameters.TextLayer = s.dxf.DxfLayerNames[std::size_t(DxfLayers[kind])];
    } else {
      // Wall numbers print in their colour whatever ColorPrint says.
      const Colour colour =
          kind == WallMember ? ToColour(style.Color) : LayerColour(s, device, style.Color);
      surface->setForeColour(colour);
      int flagsAlign = kind == WallMember ? AlignLeftTop : AlignLeftBottom;
      if (kind == BeamMember && mVariant) flagsAlign = AlignCentreBottom;
      align.set(flagsAlign);
      if (device == DevicePrinter) ctx.TextAlignCode = kind == WallMember ? 2 : 1;
    }
    const char letter = view.MemberNumbers.Options[k] == 1 ? Letters[kind] : 0;
    const std::int16_t orientation = kind == WallMember ? FontHorizontal : FontAlongBaseline;

    // 3.3, 4. The numbers.
    for (int i = 1; i <= count; ++i) {
      const int e = elementOf(c, kind, i);
      if (codes[std::size_t(e)] <= 0 || flags[std::size_t(i)] <= 0) continue;
      std::array<int, 4> nodes;
      int nodeCount = 0;
      if (!memberNodes(m, c.nodes, kind, i, nodes, nodeCount)) continue;
      const std::int32_t user = kind == BeamMember    ? m.BeamTable[std::size_t(i)].number
                                : kind == TrussMember ? m.TrussTable[std::size_t(i)].number
                                                      : m.WallTable[std::size_t(i)].number;
      const std::string_view text = number.make(user, letter);
      if (dxf) {
        writeDxfLabel(s, dxfAnchor(m, kind, nodes, true), text);
        continue;
      }
      float X = 0, Y = 0;
      if (!GetMemberNumberPoint(s, X, Y, kind, i)) continue;
      AdjustDrawPoint(X, Y);
      fonts.select(orientation, style);
      DrawTextAt(ctx, device, text, X, Y);
    }
  }
}

void DrawSectionNames(Session &s) {
  LayerTarget target;
  if (!OpenLayerTarget(s, target)) return;
  const auto &[rows, device, dxf, surface, c] = target;
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &settings = s.data.settings;
  WindowView &view = s.currentView();
  DrawContext &ctx = s.draw;
  const bool mVariant = s.data.variant == Variant::M;
  const data::DisplayStyle &style = settings.SectionNameStyle;

  // 1. Colour and DXF set-up, once.
  if (dxf) {
    SetDxfLabelTextValues(s.dxf, s.dxf.DxfLayerNames[DxfLayerSection], 1, 0, 1);
  } else {
    surface->setForeColour(LayerColour(s, device, style.Color));
  }

  TextAlignScope align(dxf ? nullptr : surface, AlignLeftTop);
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  LabelFontRun fonts(s);
  for (int kind = BeamMember; kind <= WallMember; ++kind) {
    const std::size_t k = std::size_t(kind - 1);
    if (view.SectionNames.Shown[k] < 1 || !kindWasRead(m, kind)) continue;
    if (!dxf) {
      int flagsAlign = kind == WallMember ? AlignLeftTop : AlignRightBottom;
      if (kind == BeamMember && mVariant) flagsAlign = AlignCentreBottom;
      align.set(flagsAlign);
      if (device == DevicePrinter) ctx.TextAlignCode = kind == WallMember ? 2 : 8;
    }
    const std::int16_t orientation = kind == WallMember ? FontHorizontal : FontAlongBaseline;
    const int count = countOf(c, kind);
    for (int i = 1; i <= count; ++i) {
      const int e = elementOf(c, kind, i);
      if (codes[std::size_t(e)] <= 0) continue;
      const std::string &raw = kind == BeamMember    ? m.BeamTable[std::size_t(i)].sectionName
                               : kind == TrussMember ? m.TrussTable[std::size_t(i)].sectionName
                                                     : m.WallTable[std::size_t(i)].label;
      const std::string_view text = TrimmedView(raw);
      // An empty name shows nothing; in DXF it writes no entity either.
      if (text.empty()) continue;
      std::array<int, 4> nodes;
      int nodeCount = 0;
      if (!memberNodes(m, c.nodes, kind, i, nodes, nodeCount)) continue;
      if (dxf) {
        writeDxfLabel(s, dxfAnchor(m, kind, nodes, false), text);
        continue;
      }
      float X = 0, Y = 0;
      if (!GetSectionNamePoint(s, X, Y, kind, i)) continue;
      AdjustDrawPoint(X, Y);
      fonts.select(orientation, style);
      DrawTextAt(ctx, device, text, X, Y);
    }
  }
}

} // namespace qora::engine
