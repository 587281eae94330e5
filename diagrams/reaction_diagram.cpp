#include "diagrams/reaction_diagram.h"

#include <cmath>

#include "diagrams/curve_render.h"
#include "engine/draw_font.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::diagrams {

namespace {

using engine::Session;

const char *const LegendLabels[6] = {"，Ｘ", "，Ｙ", "，Ｚ", "，θｘ", "，θｙ", "，θｚ"};

class ReactionRenderer {
public:
  ReactionRenderer(Session &s, engine::Surface *surface) : s_(s), surface_(surface) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    engine::DrawContext &ctx = s_.draw;
    const std::int16_t device = ctx.OutputDevice;
    const bool printer = device == engine::DevicePrinter;
    const bool plotter = printer && ctx.PrintMode == 2;
    const float printScale = ctx.PrintScale[1] != 0 ? ctx.PrintScale[1] : 1.0f;
    const data::DrawingSettings &st = s_.data.settings;
    const data::ModelTables &m = s_.data.model;
    engine::WindowView &view = s_.currentView();
    const std::int16_t decimals = WindowDecimals(s_, 4);

    const engine::Colour colour = engine::LayerColour(s_, device, st.SupportReactionStyle.Color);
    surface_->setForeColour(colour);
    SavedTextAlign keepAlign(surface_);
    surface_->setTextAlign(engine::textAlignFromFlags(2));
    const std::string baseName = surface_->baseFontName();
    const double baseSize = surface_->baseFontSize();
    if (printer) {
      ctx.TextAlignCode = 4;
      surface_->setBaseFont(baseName, 8);
    }

    // Symbol sizes from the width of a digit.
    const float u = device >= 0 && device < 4 ? ctx.DigitWidth[std::size_t(device)] : 0.0f;
    const float r = 0.8f * u, L = 5 * r;
    std::array<float, 6> len{}, ang{};
    {
      const float pts[6][3] = {{L, 0, 0}, {0, L, 0}, {0, 0, L}, {-L, 0, 0}, {0, -L, 0}, {0, 0, -L}};
      float ox, oy;
      engine::ProjectPoint(s_, 0, 0, 0, ox, oy);
      std::array<float, 6> vx{}, vy{}, q{};
      float sum = 0;
      for (int k = 0; k < 6; ++k) {
        float X, Y;
        engine::ProjectPoint(s_, pts[k][0], pts[k][1], pts[k][2], X, Y);
        vx[k] = X - ox, vy[k] = Y - oy;
        q[k] = vx[k] * vx[k] + vy[k] * vy[k];
        sum += q[k];
      }
      const float N = std::sqrt(sum);
      for (int k = 0; k < 6; ++k) {
        len[k] = N > 0 ? std::sqrt(q[k]) * L / N : 0.0f;
        if (std::fabs(vx[k]) < 0.01f)
          ang[k] = vy[k] < 0 ? -1.570795f : 1.570795f;
        else
          ang[k] = std::atan(vy[k] / vx[k]) + (vx[k] < 0 ? 3.14159f : 0.0f);
      }
    }

    // The node range, by the rules of the load diagrams; a range wholly
    // inside a gap of the numbering draws nothing at all.
    const engine::ModelCounts c = engine::SafeCounts(m);
    std::vector<std::int16_t> &inRange = *rows.inRange;
    if (engine::ExpandFromToRange(m, engine::NodesKind, view.Reactions.From, view.Reactions.To,
                                  inRange)) {
      drawNodes(rows, inRange, c.nodes, r, len, ang, colour, decimals, printer, plotter,
                printScale);
      writeLegend(printer, baseName, colour);
    }
    if (printer) surface_->setBaseFont(baseName, baseSize);
  }

private:
  void drawNodes(engine::WindowRows &rows, const std::vector<std::int16_t> &inRange, int nodes,
                 float r, const std::array<float, 6> &len, const std::array<float, 6> &ang,
                 engine::Colour colour, std::int16_t decimals, bool printer, bool plotter,
                 float printScale) {
    engine::DrawContext &ctx = s_.draw;
    const std::int16_t device = ctx.OutputDevice;
    const data::ModelTables &m = s_.data.model;
    const data::DisplayStyle &style = s_.data.settings.SupportReactionStyle;
    const engine::WindowView &view = s_.currentView();
    const auto &box = view.FrameDrawing.RangeBox;
    const bool marksOn = view.NodeMarks.Order != 0;
    std::vector<std::int16_t> &listed = *rows.listed;
    const std::vector<std::int16_t> &ofDrawn = *rows.ofDrawnMember;
    const auto &cacheRows = s_.data.results.ReactionCache;
    const int w = s_.CurrentWindow;
    const std::vector<data::NodeReaction> *cache =
        w >= 0 && std::size_t(w) < cacheRows.size() ? &cacheRows[std::size_t(w)] : nullptr;
    const auto &directions = view.Reactions.Directions;
    std::vector<char> done(std::size_t(nodes) + 1, 0);

    for (int i = 1; i <= nodes; ++i) {
      const data::NodeEntry &e = m.NodeTable[std::size_t(i)];
      const bool in = inRange[std::size_t(i)] > 0;
      if (in && marksOn && e.attached == 0) {
        listed[std::size_t(i)] = 1;
        if (e.x < box[0] || e.x > box[1] || e.y < box[2] || e.y > box[3] || e.z < box[4] ||
            e.z > box[5])
          listed[std::size_t(i)] = 0;
      }
      if (!in || done[std::size_t(i)]) continue;
      if (!(listed[std::size_t(i)] >= 1 || ofDrawn[std::size_t(i)] >= 1 || m.MemberTotal == 0))
        continue;
      done[std::size_t(i)] = 1;
      float X0, Y0, X1, Y1;
      engine::ProjectPoint(s_, e.x, e.y, e.z, X0, Y0);
      // Below the node by the length worked out for -X, so the Z arrow ends at the node.
      engine::ProjectPoint(s_, e.x, e.y, e.z - len[3], X1, Y1);
      std::array<float, 6> rv{};
      if (cache && std::size_t(i) < cache->size()) rv = (*cache)[std::size_t(i)].r;
      int n = 0;
      for (int j = 0; j < 6; ++j) {
        if (directions[std::size_t(j)] != 1 || !(std::fabs(rv[std::size_t(j)]) >= 1e-8f)) continue;
        const float value = rv[std::size_t(j)];
        if (j >= 3) {
          engine::DrawMomentCircle(ctx, device, X0, Y0, r, 3.14159f * 1.75f, 3.14159f * 1.25f, 1,
                                   colour);
        } else if (value > 0) {
          if (j < 2)
            engine::DrawLabelledArrow(ctx, device, len[std::size_t(j)], r, X0, Y0,
                                      ang[std::size_t(j)], 0, colour, "", 0);
          else
            engine::DrawLabelledArrow(ctx, device, len[2], r, X1, Y1, ang[2], 0, colour, "", 0);
        } else {
          engine::DrawLabelledArrow(ctx, device, len[std::size_t(j + 3)], r, X0, Y0,
                                    ang[std::size_t(j + 3)], 0, colour, "", 0);
        }
        if (s_.currentView().Reactions.ShowValues == 1) {
          const float th = float(std::fabs(surface_->textHeight("0")));
          const float h = printer ? th / printScale : th;
          float x = X0;
          float y;
          if (plotter) {
            x -= 0.2f * (4.0f / 7.0f) * th / printScale;
            y = Y0 - 1.1f * (float(n) + 0.2f) * h;
          } else if (printer) {
            y = Y0 - (float(n) + 0.2f) * h;
          } else {
            y = Y0 - (0.8f * float(n) + 0.2f) * h;
          }
          std::string text;
          std::int16_t places = decimals;
          engine::FormatFixedDecimals(value, text, places);
          engine::DrawFontGuard font(ctx, engine::FontHorizontal, style.FontName, style.FontSize,
                                     style.FontBold != 0, style.FontItalic != 0,
                                     style.FontStrikethru != 0, style.FontUnderline != 0);
          engine::DrawTextAt(ctx, device, text, x, y);
        }
        ++n;
      }
    }
  }

  void writeLegend(bool printer, const std::string &baseName, engine::Colour colour) {
    const std::string legend = ReactionLegend(s_.currentView().Reactions.Directions);
    // A record without any direction has nothing to name.
    if (legend.empty()) return;
    engine::DrawContext &ctx = s_.draw;
    surface_->setTextAlign(engine::textAlignFromFlags(engine::AlignLeftTop));
    surface_->setForeColour(colour);
    if (!printer) {
      // The picture keeps the legend's size after the layer.
      surface_->setBaseFont(baseName, 15);
      const engine::UserScale sc = surface_->userScale();
      const float x = float(sc.left + 5 * std::fabs(surface_->textWidth("0")));
      const float y = float(sc.top + sc.height + 2 * std::fabs(surface_->textHeight("あ")));
      engine::DrawTextAt(ctx, engine::DeviceScreen, legend, x, y);
      return;
    }
    surface_->setBaseFont(baseName, 10);
    float x, y;
    if (ctx.PageSize[0] > 70 || ctx.PageSize[1] > 70) {
      x = ctx.LegendAnchor[0];
      y = ctx.LegendAnchor[1] + 1.1f * float(std::fabs(surface_->textHeight("あ")));
    } else {
      const auto &f = ctx.PrintAreaBox; // left, right, top, bottom
      x = f[0] + 0.2f * (f[1] - f[0]);
      y = f[3] - 0.05f * (f[3] - f[2]);
    }
    surface_->setCurrentPosition(x, y);
    surface_->print(legend);
  }

  Session &s_;
  engine::Surface *surface_;
};

} // namespace

std::string ReactionLegend(const std::array<std::int16_t, 6> &directions) {
  std::string joined;
  for (int j = 0; j < 6; ++j)
    if (directions[std::size_t(j)] == 1) joined += LegendLabels[j];
  // Without the leading separator (one character of three bytes).
  return joined.empty() ? joined : joined.substr(3);
}

void DrawSupportReactions(engine::Session &s) {
  engine::Surface *surface = engine::DeviceSurface(s, s.draw.OutputDevice);
  if (!surface) return;
  ReactionRenderer(s, surface).run();
}

} // namespace qora::diagrams
