#include "diagrams/curve_render.h"

#include <cmath>

#include "engine/diagram_scale.h"
#include "engine/draw_font.h"
#include "engine/member_geometry.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/projection.h"

namespace qora::diagrams {

const engine::ValueOutputOptions &
WindowOutputRecord(const engine::Session &s,
                   const std::vector<engine::ValueOutputOptions> &records) {
  static const engine::ValueOutputOptions cleared{};
  const int w = s.CurrentWindow;
  return w >= 0 && std::size_t(w) < records.size() ? records[std::size_t(w)] : cleared;
}

std::int16_t WindowDecimals(const engine::Session &s, int slot) {
  const int w = s.CurrentWindow;
  if (w < 0 || std::size_t(w) >= s.DecimalOptions.size() || slot < 0 || slot > 5) return 0;
  return s.DecimalOptions[std::size_t(w)][std::size_t(slot)];
}

float ResultDiagramScale(const engine::Session &s, std::int16_t kind,
                         const engine::ValueOutputOptions &record) {
  float scale = 0;
  engine::ComputeDiagramScale(s, kind, scale);
  if (record.ScaleFactor != 0 || record.ScaleChange == 1) scale *= record.ScaleFactor;
  return scale;
}

float StressValue(const data::MemberStressEntry &e, int n) {
  if (n <= 0) return float(e.element);
  if (n <= 12) return e.forces[std::size_t(n - 1)];
  const int k = n / data::Str2Columns, c = n % data::Str2Columns;
  if (k < 1 || k > data::MaxMemberPoints) return 0;
  return e.points[std::size_t(k - 1)][std::size_t(c)];
}

const data::MemberStressEntry *WindowStressEntry(const engine::Session &s, int element) {
  const auto &cache = s.data.results.StressCache;
  const int w = s.CurrentWindow;
  if (w < 0 || std::size_t(w) >= cache.size()) return nullptr;
  const auto &row = cache[std::size_t(w)];
  if (element < 1 || std::size_t(element) >= row.size()) return nullptr;
  return &row[std::size_t(element)];
}

int WindowPointCount(const engine::Session &s, int element) {
  const auto &r = s.data.results;
  const int w = s.CurrentWindow;
  const int k = w >= 0 && std::size_t(w) < r.WindowCaseFileNumbers.size()
                    ? r.WindowCaseFileNumbers[std::size_t(w)]
                    : 0;
  const int n = r.memberPointCount(k, element);
  // A count outside the record's 21 rows cannot index a point.
  return n < 0 ? 0 : (n > data::MaxMemberPoints ? data::MaxMemberPoints : n);
}

MemberEnds ProjectMemberEnds(const engine::Session &s, int element) {
  MemberEnds e;
  e.ok = engine::GetMemberEndCoordinates(e.i[0], e.i[1], e.i[2], e.j[0], e.j[1], e.j[2], element,
                                         s.data.model);
  if (!e.ok) return e;
  engine::ProjectPoint(s, e.i[0], e.i[1], e.i[2], e.Xi, e.Yi);
  engine::AdjustDrawPoint(e.Xi, e.Yi);
  engine::ProjectPoint(s, e.j[0], e.j[1], e.j[2], e.Xj, e.Yj);
  engine::AdjustDrawPoint(e.Xj, e.Yj);
  return e;
}

void ValueLabelWriter::write(float value, std::int16_t decimals, float x, float y, int alignFlags,
                             std::int16_t alignCode, std::int16_t orientation) {
  if (!surface_) return;
  std::string text;
  engine::FormatFixedDecimals(value, text, decimals);
  surface_->setTextAlign(engine::textAlignFromFlags(alignFlags));
  if (s_.draw.OutputDevice == engine::DevicePrinter) s_.draw.TextAlignCode = alignCode;
  fonts_.select(orientation, style_);
  engine::DrawTextAt(s_.draw, s_.draw.OutputDevice, text, x, y);
}

float PlotterTextShift(const engine::Session &s) {
  const engine::DrawContext &ctx = s.draw;
  if (ctx.OutputDevice != engine::DevicePrinter || ctx.PrintMode != 2 || !ctx.printer ||
      ctx.PrintScale[1] == 0)
    return 0;
  return float(std::fabs(ctx.printer->textHeight("0"))) * 4 / 7 * 0.2f / ctx.PrintScale[1];
}

SavedTextAlign::SavedTextAlign(engine::Session &s, engine::Surface *surface, int flags,
                               std::int16_t printerCode)
    : SavedTextAlign(surface) {
  if (surface_) surface_->setTextAlign(engine::textAlignFromFlags(flags));
  if (s.draw.OutputDevice == engine::DevicePrinter) s.draw.TextAlignCode = printerCode;
}

double MemberModelLength(const MemberEnds &e) {
  return std::sqrt(double(e.j[0] - e.i[0]) * (e.j[0] - e.i[0]) +
                   double(e.j[1] - e.i[1]) * (e.j[1] - e.i[1]) +
                   double(e.j[2] - e.i[2]) * (e.j[2] - e.i[2]));
}

void DrawBandCurve(engine::Session &s, const CurveTables &t, int m, const MemberEnds &ends,
                   engine::Colour colour) {
  engine::DrawContext &ctx = s.draw;
  const std::int16_t device = ctx.OutputDevice;
  const auto &pts = t.CurvePoints;
  engine::DrawClippedLine(ctx, device, ends.Xi, ends.Yi, pts[1][0], pts[1][1], colour);
  for (int p = 2; p <= m; ++p)
    engine::DrawClippedLine(ctx, device, pts[std::size_t(p - 1)][0], pts[std::size_t(p - 1)][1],
                            pts[std::size_t(p)][0], pts[std::size_t(p)][1], colour);
  engine::DrawClippedLine(ctx, device, pts[std::size_t(m)][0], pts[std::size_t(m)][1], ends.Xj,
                          ends.Yj, colour);
}

void SetValueLabelBaseline(engine::Session &s, engine::Surface *surface, const MemberEnds &ends,
                           bool parallel, engine::Colour colour) {
  engine::DrawContext &ctx = s.draw;
  ctx.TextBaselineStart = {ends.Xi, ends.Yi};
  ctx.TextBaselineEnd =
      parallel ? std::array<float, 2>{ends.Xj, ends.Yj}
               : std::array<float, 2>{ends.Xi - (ends.Yj - ends.Yi), ends.Yi + (ends.Xj - ends.Xi)};
  surface->setForeColour(colour);
}

} // namespace qora::diagrams
