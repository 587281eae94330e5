// CMQ marks and member-load labels on the beams, and temperature circles at
// the nodes.
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/load_common.h"
#include "diagrams/load_renderers.h"
#include "engine/draw_font.h"
#include "engine/member_geometry.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::diagrams {

using namespace engine;

namespace {

// The set-up the three layers share: colour, alignment and, while printing,
// the stroke-font anchor. The alignment goes back with the scope.
struct LayerSetUp {
  LayerSetUp(Session &s, const LoadLayerDevice &d, const data::DisplayStyle &style, int flags,
             std::int16_t code)
      : colour(LayerColour(s, d.device, style.Color)), align(d.surface, flags) {
    d.surface->setForeColour(colour);
    if (d.device == DevicePrinter) s.draw.TextAlignCode = code;
  }
  Colour colour;
  TextAlignScope align;
};

bool beamDrawn(const LoadLayerDevice &d, int beam) {
  // Beams come first in the global element numbering.
  return RowFlag(*d.rows.drawCodes, beam) > 0 && RowFlag(*d.rows.inRange, beam) > 0;
}

} // namespace

float GetMemberScreenAngle(const DrawContext &ctx) {
  const double dx = double(ctx.TextBaselineEnd[0]) - ctx.TextBaselineStart[0];
  const double dy = double(ctx.TextBaselineEnd[1]) - ctx.TextBaselineStart[1];
  if (dx != 0) return dy != 0 ? float(std::atan(dy / dx)) : 0.0f;
  return 1.570795f;
}

std::string MemberLoadLabel(std::int32_t loadType, std::int32_t direction) {
  std::string text = std::to_string(loadType) + "-";
  if (direction >= 1 && direction <= 9) text += "XYZ"[(direction - 1) % 3];
  text.resize(3, ' ');
  return text;
}

void DrawCmqMarks(Session &s) {
  LoadLayerDevice d = PrepareLoadLayerDevice(s);
  if (!d.ok) return;
  const data::ModelTables &m = s.data.model;
  const data::DisplayStyle &style = s.data.settings.CMQForceStyle;
  LayerSetUp setUp(s, d, style, AlignCentreBottom, 10);
  const LoadLayer &layer = s.currentView().CmqLoads;
  if (!ExpandLoadRange(s, d, BeamsKind, layer.From, layer.To)) return;

  const std::size_t w = std::size_t(s.CurrentWindow);
  if (w >= s.CmqLoadCache.size()) return;
  const std::vector<std::int32_t> &row = s.CmqLoadCache[w];
  const std::int32_t n = WindowCaseCount(s, 1, row.size());
  std::vector<char> marked(std::size_t(SafeCounts(m).beams) + 1, 0);
  LabelFontRun fonts(s);
  for (std::int32_t i = 1; i <= n; ++i) {
    const int b = LoadBeamIndex(m, row[std::size_t(i)]);
    if (b == 0 || !beamDrawn(d, b) || marked[std::size_t(b)]) continue;
    marked[std::size_t(b)] = 1;
    float X = 0, Y = 0;
    if (!GetMemberMidPoint(s, X, Y, BeamMember, b)) continue;
    fonts.select(FontAlongBaseline, style);
    DrawTextAt(s.draw, d.device, "CMQ", X, Y);
  }
}

void DrawMemberLoads(Session &s) {
  LoadLayerDevice d = PrepareLoadLayerDevice(s);
  if (!d.ok) return;
  const data::ModelTables &m = s.data.model;
  DrawContext &ctx = s.draw;
  const data::DisplayStyle &style = s.data.settings.MemberLoadStyle;
  LayerSetUp setUp(s, d, style, AlignCentreTop, 11);
  const LoadLayer &layer = s.currentView().MemberLoads;
  if (!ExpandLoadRange(s, d, BeamsKind, layer.From, layer.To)) return;

  const std::size_t w = std::size_t(s.CurrentWindow);
  if (w >= s.MemberLoadCache.size()) return;
  const std::vector<MemberLoadEntry> &row = s.MemberLoadCache[w];
  const std::int32_t n = WindowCaseCount(s, 2, row.size());
  const int nodes = SafeCounts(m).nodes;
  const bool plotter = d.device == DevicePrinter && ctx.PrintMode == 2;
  const float H = DigitHeightUnits(s, d);
  const float W = DigitWidthUnits(s, d);
  const float a = plotter ? 4.0f / 7.0f * H : 0.5f * W;
  const float bEnd = plotter ? 8.0f / 7.0f * H : 1.5f * W;
  std::vector<int> labels(std::size_t(SafeCounts(m).beams) + 1, 0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const MemberLoadEntry &e = row[std::size_t(i)];
    // Direction codes outside 1 to 9 name no direction: the entry is skipped.
    if (e.direction < 1 || e.direction > 9) continue;
    const int b = LoadBeamIndex(m, e.member);
    if (b == 0 || !beamDrawn(d, b)) continue;
    const data::BeamEntry &beam = m.BeamTable[std::size_t(b)];
    if (!ValidNode(m, beam.nodeI, nodes) || !ValidNode(m, beam.nodeJ, nodes)) continue;
    const int c = ++labels[std::size_t(b)];
    // The member again, in the member-load colour.
    const data::NodeEntry &pi = m.NodeTable[std::size_t(beam.nodeI)];
    const data::NodeEntry &pj = m.NodeTable[std::size_t(beam.nodeJ)];
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ProjectPoint(s, pi.x, pi.y, pi.z, x1, y1);
    ProjectPoint(s, pj.x, pj.y, pj.z, x2, y2);
    AdjustDrawPoint(x1, y1);
    AdjustDrawPoint(x2, y2);
    DrawClippedLine(ctx, d.device, x1, y1, x2, y2, setUp.colour);
    // The label beside the member, each further one a line further out.
    float Xm = 0, Ym = 0;
    if (!GetMemberMidPoint(s, Xm, Ym, BeamMember, b)) continue;
    const float theta = GetMemberScreenAngle(ctx);
    const float dist = (plotter ? 1.3f : 1.0f) * (float(c) - 0.8f) * H;
    const float cs = std::cos(theta), sn = std::sin(theta);
    const float X = Xm + dist * sn, Y = Ym - dist * cs;
    SelectStyleFont(s, FontAlongBaseline, style);
    DrawTextAt(ctx, d.device, MemberLoadLabel(e.loadType, e.direction), X, Y);
    // Codes 1 to 3 carry a bar over their direction letter.
    if (e.direction <= 3)
      DrawClippedLine(ctx, d.device, X + a * cs, Y + a * sn, X + bEnd * cs, Y + bEnd * sn,
                      setUp.colour);
    RestoreDrawFont(ctx);
  }
}

void DrawTemperatureLoads(Session &s) {
  LoadLayerDevice d = PrepareLoadLayerDevice(s);
  if (!d.ok) return;
  const data::ModelTables &m = s.data.model;
  DrawContext &ctx = s.draw;
  const data::DisplayStyle &style = s.data.settings.TempForceStyle;
  LayerSetUp setUp(s, d, style, AlignLeftBottom, 1);
  const ValueLoadLayer &layer = s.currentView().TemperatureLoads;

  // Radius in drawing units on the screen, in the printer's own units there.
  const float r =
      float(std::fabs(d.surface->textWidth("a"))) * (d.device == DeviceScreen ? 0.4f : 0.5f);
  if (!ExpandLoadRange(s, d, NodesKind, layer.From, layer.To)) return;
  const auto &table = s.TemperatureLoadTable;
  const std::int32_t n =
      table.empty()
          ? 0
          : std::max<std::int32_t>(
                0, std::min<std::int32_t>(s.TemperatureLoadCount, std::int32_t(table.size()) - 1));
  const int nodes = SafeCounts(m).nodes;
  const std::int16_t decimals = LoadDecimals(s, 2);
  float shift = 0;
  if (d.device == DevicePrinter && ctx.PrintMode == 2)
    shift = 0.2f * (4.0f / 7.0f) * DigitHeightUnits(s, d);
  std::vector<char> drawn(std::size_t(nodes) + 1, 0);
  LabelFontRun fonts(s);
  for (std::int32_t i = 1; i <= n; ++i) {
    const TemperatureLoadEntry &e = table[std::size_t(i)];
    const int k = LoadNodeIndex(m, e.node);
    if (k == 0) continue;
    if (!NodeLoadVisible(s, d, k) || drawn[std::size_t(k)]) continue;
    drawn[std::size_t(k)] = 1;
    const data::NodeEntry &p = m.NodeTable[std::size_t(k)];
    float X = 0, Y = 0;
    ProjectPoint(s, p.x, p.y, p.z, X, Y);
    AdjustDrawPoint(X, Y);
    DrawPointCircle(ctx, d.device, X, Y, r, setUp.colour);
    if (layer.ShowValues == 1) {
      fonts.select(FontHorizontal, style);
      DrawTextAt(ctx, d.device, FormatFixedDecimals(e.value, decimals), X + shift, Y);
    }
  }
}

} // namespace qora::diagrams
