// Nodal loads and forced displacements: one method for both layers, which
// differ only in their data, style, decimals, label side and legend line.
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/load_common.h"
#include "diagrams/load_renderers.h"
#include "engine/draw_font.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::diagrams {

using namespace engine;

namespace {

constexpr float MomentArcStart = 5.4977825f; // 7 pi / 4
constexpr float MomentArcEnd = 3.9269875f;   // 5 pi / 4
constexpr const char *LegendFont = "ＭＳ ゴシック";

struct NodeLayerTraits {
  const DirectedLayer *layer = nullptr;
  const NodalLoadEntry *entries = nullptr; // entries 1..count
  std::int32_t count = 0;
  const data::DisplayStyle *style = nullptr;
  int decimalsEntry = 0;
  int alignFlags = 0;         // GDI alignment of the value labels
  std::int16_t alignCode = 0; // stroke-font anchor while printing
  float plotterShiftSign = 1; // label x offset in plotter mode
  bool nodal = true;          // the upper legend line
};

void drawLegend(Session &s, const LoadLayerDevice &d, const NodeLayerTraits &traits,
                const std::string &text, Colour colour) {
  Surface &surface = *d.surface;
  DrawContext &ctx = s.draw;
  if (d.device == DeviceScreen) {
    surface.setTextAlign(textAlignFromFlags(AlignLeftTop));
    surface.setForeColour(colour);
    const UserScale us = surface.userScale();
    const float U = ctx.DigitWidth[DeviceScreen];
    const float h = float(std::fabs(surface.textHeight("あ")));
    const float x = float(us.left) + 15 * U;
    float y = float(us.top + us.height) + 5 * U;
    if (traits.nodal) y += 1.1f * h;
    DrawTextAt(ctx, DeviceScreen, text, x, y);
    return;
  }
  // Printer: in page units, with the printer's own text output.
  surface.setTextAlign(textAlignFromFlags(AlignLeftTop));
  const double sizeBefore = surface.baseFontSize();
  float h = 0;
  if (traits.nodal) h = float(std::fabs(surface.textHeight("あ")));
  surface.setBaseFont(surface.baseFontName(), 10);
  if (!traits.nodal) h = float(std::fabs(surface.textHeight("あ")));
  float x = 0, y = 0;
  if (ctx.PageSize[0] > 70 || ctx.PageSize[1] > 70) {
    x = ctx.LegendAnchor[0];
    y = ctx.LegendAnchor[1] + (traits.nodal ? 0 : 1.1f * h);
  } else {
    const auto &area = ctx.PrintAreaBox; // left, right, top, bottom
    x = area[0] + 0.2f * (area[1] - area[0]);
    y = area[3] - 0.05f * (area[3] - area[2]);
    if (traits.nodal) y -= 1.1f * h;
  }
  if (traits.nodal) SelectDrawFont(ctx, FontHorizontal, LegendFont, 10, false, false, false, false);
  surface.setCurrentPosition(x, y);
  surface.print(text);
  if (traits.nodal) {
    RestoreDrawFont(ctx);
    surface.setBaseFont(surface.baseFontName(), sizeBefore);
  }
}

void drawNodeLoadLayer(Session &s, const NodeLayerTraits &traits) {
  LoadLayerDevice d = PrepareLoadLayerDevice(s);
  if (!d.ok || !traits.layer || !traits.style) return;
  const data::ModelTables &m = s.data.model;
  DrawContext &ctx = s.draw;
  Surface &surface = *d.surface;
  const bool printer = d.device == DevicePrinter;

  // 1. Colour, alignment and, on paper, the font size of the labels.
  const Colour colour = LayerColour(s, d.device, traits.style->Color);
  surface.setForeColour(colour);
  TextAlignScope align(&surface, traits.alignFlags);
  const double sizeBefore = surface.baseFontSize();
  if (printer) {
    ctx.TextAlignCode = traits.alignCode;
    surface.setBaseFont(surface.baseFontName(), 8);
  }

  // 2. Symbol unit and axis arrows of the pass.
  const float L = 0.8f * ctx.DigitWidth[std::size_t(d.device)];
  std::array<float, 3> lengths{}, angles{};
  ProjectGlobalAxes(s, 5 * L, lengths, angles);

  // 3. Range flags; a range wholly inside a gap draws nothing.
  if (ExpandLoadRange(s, d, NodesKind, traits.layer->From, traits.layer->To)) {
    const int nodes = SafeCounts(m).nodes;
    const float H = DigitHeightUnits(s, d);
    const std::int16_t decimals = LoadDecimals(s, traits.decimalsEntry);
    const float shift = traits.plotterShiftSign * 0.2f * (4.0f / 7.0f) * H;
    std::vector<char> drawn(std::size_t(nodes) + 1, 0);
    LabelFontRun fonts(s);
    // 4. The loaded nodes, each once, with its first entry.
    for (std::int32_t i = 1; i <= traits.count; ++i) {
      const NodalLoadEntry &e = traits.entries[i];
      const int n = LoadNodeIndex(m, e.node);
      if (n == 0) continue; // not a node of the model
      if (!NodeLoadVisible(s, d, n) || drawn[std::size_t(n)]) continue;
      drawn[std::size_t(n)] = 1;
      const data::NodeEntry &p = m.NodeTable[std::size_t(n)];
      float X = 0, Y = 0;
      ProjectPoint(s, p.x, p.y, p.z, X, Y);
      AdjustDrawPoint(X, Y);
      int k = 0;
      for (int j = 0; j < 6; ++j) {
        if (traits.layer->Directions[std::size_t(j)] != 1) continue;
        const float v = e.values[std::size_t(j)];
        if (v != 0) {
          if (j < 3)
            DrawLabelledArrow(ctx, d.device, lengths[std::size_t(j)], L, X, Y,
                              angles[std::size_t(j)], 0, colour, {}, 0);
          else
            DrawMomentCircle(ctx, d.device, X, Y, L, MomentArcStart, MomentArcEnd, 1, colour);
          if (traits.layer->ShowValues == 1) {
            // 5. The k-th label line below the node.
            float lx = X, ly = Y;
            if (!printer) {
              ly = Y - (0.2f + 0.8f * float(k)) * H;
            } else if (ctx.PrintMode == 2) {
              lx = X + shift;
              ly = Y - 1.1f * (float(k) + 0.2f) * H;
            } else {
              ly = Y - (float(k) + 0.2f) * H;
            }
            fonts.select(FontHorizontal, *traits.style);
            DrawTextAt(ctx, d.device, FormatFixedDecimals(v, decimals), lx, ly);
          }
        }
        ++k;
      }
    }
    fonts.end();
    // 6. One legend line naming the ticked directions.
    const std::string legend = DirectionLegend(traits.layer->Directions);
    if (!legend.empty()) drawLegend(s, d, traits, legend, colour);
  }
  // 7. The printer's font size; the alignment goes back with the scope.
  if (printer) surface.setBaseFont(surface.baseFontName(), sizeBefore);
}

} // namespace

void ProjectGlobalAxes(const Session &s, float size, std::array<float, 3> &lengths,
                       std::array<float, 3> &angles) {
  lengths = {};
  angles = {};
  if (std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return;
  const WindowView &v = s.WindowViews[std::size_t(s.CurrentWindow)];
  const double S = v.ViewSinCos[4], C = v.ViewSinCos[5];
  float X0 = 0, Y0 = 0;
  ProjectPoint(s, 0, 0, 0, X0, Y0);
  std::array<double, 3> dx{}, dy{}, q{};
  double total = 0;
  for (int k = 0; k < 3; ++k) {
    float X = 0, Y = 0;
    ProjectPoint(s, k == 0 ? size : 0, k == 1 ? size : 0, k == 2 ? size : 0, X, Y);
    const double x = Y * S + X * C, y = Y * C - X * S;
    dx[std::size_t(k)] = x - X0;
    dy[std::size_t(k)] = y - Y0;
    q[std::size_t(k)] =
        dx[std::size_t(k)] * dx[std::size_t(k)] + dy[std::size_t(k)] * dy[std::size_t(k)];
    total += q[std::size_t(k)];
  }
  const double R = std::sqrt(total);
  for (int k = 0; k < 3; ++k) {
    const std::size_t u = std::size_t(k);
    double a = 0;
    if (std::fabs(dx[u]) < 1e-8) {
      a = dy[u] < 0 ? -1.570795 : 1.570795;
    } else {
      a = std::atan(dy[u] / dx[u]);
      if (dx[u] < 0) a += LoadPi;
    }
    angles[u] = float(a);
    // A symbol unit of 0 gives no arrows rather than a division by zero.
    lengths[u] = R > 0 ? float(std::sqrt(q[u]) * size / R) : 0.0f;
  }
}

std::string DirectionLegend(const std::array<std::int16_t, 6> &directions) {
  static const char *const names[6] = {"，Ｘ", "，Ｙ", "，Ｚ", "，θｘ", "，θｙ", "，θｚ"};
  std::string text;
  for (int j = 0; j < 6; ++j)
    if (directions[std::size_t(j)] == 1) text += names[j];
  // Drop the leading comma (one character, three bytes in UTF-8).
  if (!text.empty()) text.erase(0, std::string("，").size());
  return text;
}

void DrawNodalLoads(Session &s) {
  if (std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return;
  NodeLayerTraits traits;
  traits.layer = &s.currentView().NodalLoads;
  const std::size_t w = std::size_t(s.CurrentWindow);
  if (w < s.NodalLoadCache.size()) {
    const auto &row = s.NodalLoadCache[w];
    traits.entries = row.data();
    traits.count = WindowCaseCount(s, 0, row.size());
  }
  traits.style = &s.data.settings.NodeForceStyle;
  traits.decimalsEntry = 0;
  traits.alignFlags = AlignLeftTop;
  traits.alignCode = 2;
  traits.plotterShiftSign = 1;
  traits.nodal = true;
  drawNodeLoadLayer(s, traits);
}

void DrawForcedDisplacements(Session &s) {
  if (std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return;
  NodeLayerTraits traits;
  traits.layer = &s.currentView().ForcedDisplacements;
  const auto &table = s.ForcedDisplacementTable;
  traits.entries = table.data();
  traits.count =
      table.empty()
          ? 0
          : std::max<std::int32_t>(0, std::min<std::int32_t>(s.ForcedDisplacementCount,
                                                             std::int32_t(table.size()) - 1));
  traits.style = &s.data.settings.DispForceStyle;
  traits.decimalsEntry = 1;
  traits.alignFlags = 2; // right top
  traits.alignCode = 4;
  traits.plotterShiftSign = -1;
  traits.nodal = false;
  drawNodeLoadLayer(s, traits);
}

} // namespace qora::diagrams
