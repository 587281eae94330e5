#include "diagrams/deformation_diagram.h"

#include <algorithm>
#include <cmath>

#include "diagrams/curve_render.h"
#include "engine/diagram_scale.h"
#include "engine/draw_font.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::diagrams {

namespace {

using engine::Session;

class DeformationRenderer {
public:
  DeformationRenderer(Session &s, engine::Surface *surface) : s_(s), surface_(surface) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    const data::ModelTables &m = s_.data.model;
    const data::DrawingSettings &st = s_.data.settings;
    const int w = s_.CurrentWindow;
    const engine::ValueOutputOptions &rec = WindowOutputRecord(s_, s_.DeformationOutput);
    scale_ = ResultDiagramScale(s_, engine::DisplacementDiagram, rec);
    const bool eigen = s_.data.dataKind == data::DataKind::EigenResult3D;
    const bool staticResult = s_.data.dataKind == data::DataKind::Result3D;
    const std::int16_t decimals = WindowDecimals(s_, 0);
    const bool valuesWanted = staticResult && rec.GridFlag == 1;

    const auto &cache = s_.data.results.DisplacementCache;
    if (w < 0 || std::size_t(w) >= cache.size()) return;
    displacements_ = &cache[std::size_t(w)];

    const std::int16_t device = s_.draw.OutputDevice;
    const engine::Colour colour =
        engine::LayerColour(s_, device, eigen ? st.EigenVectorColor : st.DisplacementStyle.Color);
    surface_->setForeColour(colour);
    const int style = std::clamp<int>(st.DeformationLineType, 0, 4);
    surface_->setLineStyle(engine::LineStyle(style));

    // Displaced nodes, each projected once.
    const engine::ModelCounts c = engine::SafeCounts(m);
    nodes_ = c.nodes;
    px_.assign(std::size_t(c.nodes) + 1, 0.0f);
    py_.assign(std::size_t(c.nodes) + 1, 0.0f);
    for (int n = 1; n <= c.nodes; ++n)
      displacedPoint(n, px_[std::size_t(n)], py_[std::size_t(n)]);

    const std::vector<std::int16_t> &codes = *rows.drawCodes;
    auto line = [&](int a, int b) {
      if (a < 1 || a > c.nodes || b < 1 || b > c.nodes) return;
      engine::DrawClippedLine(s_.draw, device, px_[std::size_t(a)], py_[std::size_t(a)],
                              px_[std::size_t(b)], py_[std::size_t(b)], colour);
    };
    for (int b = 1; b <= c.beams; ++b)
      if (codes[std::size_t(b)] != 0)
        line(m.BeamTable[std::size_t(b)].nodeI, m.BeamTable[std::size_t(b)].nodeJ);
    for (int t = 1; t <= c.trusses; ++t)
      if (codes[std::size_t(c.beams + t)] != 0)
        line(m.TrussTable[std::size_t(t)].nodeI, m.TrussTable[std::size_t(t)].nodeJ);
    for (int p = 1; p <= c.walls; ++p)
      if (codes[std::size_t(c.beams + c.trusses + p)] != 0) {
        const auto &k = m.WallTable[std::size_t(p)].corners;
        line(k[0], k[1]);
        line(k[2], k[3]);
      }
    surface_->setLineStyle(engine::LineStyle::Solid);

    if (eigen || !valuesWanted) return;
    writeValues(decimals, *rows.ofDrawnMember);
  }

private:
  const data::NodeDisplacement *displacement(int n) const {
    return std::size_t(n) < displacements_->size() ? &(*displacements_)[std::size_t(n)] : nullptr;
  }

  void displacedPoint(int n, float &X, float &Y) const {
    const data::NodeEntry &e = s_.data.model.NodeTable[std::size_t(n)];
    const data::NodeDisplacement *d = displacement(n);
    const float dx = d ? d->x : 0, dy = d ? d->y : 0, dz = d ? d->z : 0;
    engine::ProjectPoint(s_, e.x + scale_ * dx, e.y + scale_ * dy, e.z + scale_ * dz, X, Y);
  }

  void writeValues(std::int16_t decimals, const std::vector<std::int16_t> &ofDrawn) {
    const data::DrawingSettings &st = s_.data.settings;
    engine::DrawContext &ctx = s_.draw;
    const std::int16_t device = ctx.OutputDevice;
    // Values that the format would write as zero are left out.
    const float threshold = float(0.499 / std::pow(10.0, double(decimals)));
    surface_->setForeColour(engine::LayerColour(s_, device, st.DisplacementStyle.Color));
    SavedTextAlign keepAlign(surface_);
    surface_->setTextAlign(engine::textAlignFromFlags(engine::AlignLeftBottom));
    const bool printer = device == engine::DevicePrinter;
    const bool plotter = printer && ctx.PrintMode == 2;
    if (printer) ctx.TextAlignCode = 1;
    const float unit = s_.data.model.DataUnitCode == 3 ? 100.0f : 1.0f;

    const engine::WindowView &view = s_.currentView();
    for (int k = 0; k < 3; ++k) {
      forEachListedNode(view.Deformation.Lists[std::size_t(k)], [&](int n) {
        if (std::size_t(n) >= ofDrawn.size() || ofDrawn[std::size_t(n)] == 0) return;
        const data::NodeDisplacement *d = displacement(n);
        const float raw = d ? (k == 0 ? d->x : (k == 1 ? d->y : d->z)) : 0.0f;
        const float v = raw * unit;
        if (!(std::fabs(v) > threshold)) return;
        std::string text;
        std::int16_t places = decimals;
        engine::FormatFixedDecimals(v, text, places);
        engine::DrawFontGuard font(
            ctx, engine::FontHorizontal, st.DisplacementStyle.FontName,
            st.DisplacementStyle.FontSize, st.DisplacementStyle.FontBold != 0,
            st.DisplacementStyle.FontItalic != 0, st.DisplacementStyle.FontStrikethru != 0,
            st.DisplacementStyle.FontUnderline != 0);
        float h = float(std::fabs(surface_->textHeight("0")));
        float x = px_[std::size_t(n)];
        if (printer && ctx.PrintScale[1] != 0) {
          h /= ctx.PrintScale[1];
          if (plotter) {
            x += 0.2f * (4.0f / 7.0f) * float(std::fabs(surface_->textHeight("0"))) /
                 ctx.PrintScale[1];
            h *= 1.2f;
          }
        }
        const float py = py_[std::size_t(n)];
        const float y = k == 0 ? py + 0.5f * h : (k == 1 ? py - 0.5f * h : py - 1.5f * h);
        engine::DrawTextAt(ctx, device, text, x, y);
      });
    }
  }

  // The nodes a value list names, in list order.
  template <class F> void forEachListedNode(const engine::RangeList &list, F name) const {
    const auto &table = s_.data.model.NodeTable;
    const int count = nodes_;
    if (count < 1) return;
    const std::int32_t firstNumber = table[1].number, lastNumber = table[std::size_t(count)].number;
    // First node numbered at or after `number`, last at or before it.
    auto atOrAfter = [&](std::int32_t number) {
      int lo = 1, hi = count + 1;
      while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (table[std::size_t(mid)].number < number)
          lo = mid + 1;
        else
          hi = mid;
      }
      return lo;
    };
    auto atOrBefore = [&](std::int32_t number) { return atOrAfter(number + 1) - 1; };
    std::int32_t previous = 0;
    for (int slot = 0; slot < engine::RangeListSlots - 1; ++slot) {
      const std::int32_t entry = list[std::size_t(slot)];
      if (entry == 0) continue;
      if (entry > 0) {
        const int index = entry == data::LastItem ? count : atOrAfter(entry);
        if (index <= count &&
            (entry == data::LastItem || table[std::size_t(index)].number == entry))
          name(index);
        previous = engine::RangeEntryNumber(entry);
        continue;
      }
      const std::int32_t m = engine::RangeEntryNumber(entry);
      const std::int32_t end = m == data::LastItem ? lastNumber : m;
      const std::int32_t start = previous + 1;
      if (end < firstNumber || (start > lastNumber && end > lastNumber)) continue;
      if (end >= start)
        for (int i = atOrAfter(start), last = atOrBefore(end); i <= last; ++i)
          name(i);
      previous = m;
    }
  }

  Session &s_;
  engine::Surface *surface_;
  const std::vector<data::NodeDisplacement> *displacements_ = nullptr;
  float scale_ = 0;
  int nodes_ = 0;
  std::vector<float> px_, py_;
};

} // namespace

void DrawDeformation(engine::Session &s) {
  engine::Surface *surface = engine::DeviceSurface(s, s.draw.OutputDevice);
  if (!surface) return;
  DeformationRenderer(s, surface).run();
}

} // namespace qora::diagrams
