#include "diagrams/shear_diagram.h"

#include <algorithm>
#include <cmath>

#include "diagrams/shear_members.h"
#include "engine/draw_font.h"
#include "engine/primitives.h"

namespace qora::diagrams {

namespace {

using engine::Session;

struct Pt {
  float x = 0, y = 0;
};

class ShearBand {
public:
  ShearBand(Session &s, engine::Surface *surface)
      : s_(s), surface_(surface), labels_(s, surface, s.data.settings.ShearForceStyle) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    pass_ = PrepareShearPass(s_);
    SavedTextAlign keepAlign(surface_);
    surface_->setTextAlign(engine::textAlignFromFlags(engine::AlignRightBottom));
    if (s_.draw.OutputDevice == engine::DevicePrinter) s_.draw.TextAlignCode = 8;
    const auto &opt = s_.data.settings.StressLabelOptions;
    automatic_ = opt[data::ShearCharAutoDisp] == data::SettingTrue;
    posEnd_ = opt[data::ShearCharPosiEnd] == data::SettingTrue;
    posCentre_ = opt[data::ShearCharPosiCent] == data::SettingTrue;
    posSpot_ = opt[data::ShearCharPosiSpot] == data::SettingTrue;
    parallel_ = opt[data::ShearCharDirctPara] == data::SettingTrue;

    const engine::ModelCounts c = engine::SafeCounts(s_.data.model);
    const int trussEnd = c.beams + c.trusses, total = trussEnd + c.walls;
    const std::vector<std::int16_t> &codes = *rows.drawCodes;
    for (int e = 1; e <= total; ++e) {
      const ShearElement el = ShearElementDirections(s_, e, codes[std::size_t(e)],
                                                     pass_.record->ListMode, c.beams, trussEnd);
      if (el.directions == 0) continue;
      const data::MemberStressEntry *entry = WindowStressEntry(s_, e);
      if (!entry) continue;
      for (int n = 1; n <= 2; ++n) {
        if (n == 1 && !(el.directions == 1 || el.directions == 3)) continue;
        if (n == 2 && !(el.directions == 2 || el.directions == 3)) continue;
        if (!drawDirection(e, n, *entry, n == 1 ? el.axis1 : el.axis2)) break;
      }
    }
    labels_.end();
  }

private:
  // False when the element is skipped.
  bool drawDirection(int e, int n, const data::MemberStressEntry &entry, const Vec3 &axis) {
    const ShearColumns &col = ShearDirection[n];
    const float Qi = ShearZeroed(StressValue(entry, col.endI));
    const float Qj = ShearZeroed(StressValue(entry, col.endJ));
    MemberEnds ends = ProjectMemberEnds(s_, e);
    if (!ends.ok) return false;
    ends.Xi = ShearCoordinate(ends.Xi), ends.Yi = ShearCoordinate(ends.Yi);
    ends.Xj = ShearCoordinate(ends.Xj), ends.Yj = ShearCoordinate(ends.Yj);
    const float dX = ends.Xj - ends.Xi, dY = ends.Yj - ends.Yi;
    const float projected = std::sqrt(dX * dX + dY * dY);
    if (projected < 0.001f && std::fabs(ends.i[2] - ends.j[2]) < 0.001f) return false;
    const float scale = pass_.scale;
    float A = scale * Qi, B = scale * Qj;
    if (std::fabs(A) + std::fabs(B) < 0.000001f) return true;
    if (n == 1)
      B = -B;
    else
      A = -A;

    int P = WindowPointCount(s_, e);
    const int storedPoints = P;
    if (P == 0) P = 1;
    tables_.sizeStations(2 * P + 2);
    if (P > 1) {
      const float s1 = n == 1 ? 1.0f : -1.0f, s2 = -s1;
      float prev = 0;
      for (int k = 1; k <= P; ++k) {
        const auto &row = entry.points[std::size_t(k - 1)];
        tables_.CurveStations[std::size_t(2 * k)] = {prev,
                                                     s1 * scale * row[std::size_t(col.start)]};
        tables_.CurveStations[std::size_t(2 * k + 1)] = {row[0],
                                                         s2 * scale * row[std::size_t(col.end)]};
        prev = row[0];
      }
      // The band returns to the j-end value at the member's end: placing it
      // at the last station would draw a false step there and a slope back
      // to the member when the stations stop short of end j.
      const double L = std::sqrt(double(ends.j[0] - ends.i[0]) * (ends.j[0] - ends.i[0]) +
                                 double(ends.j[1] - ends.i[1]) * (ends.j[1] - ends.i[1]) +
                                 double(ends.j[2] - ends.i[2]) * (ends.j[2] - ends.i[2]));
      const float last = entry.points[std::size_t(P - 1)][0];
      tables_.CurveStations[std::size_t(2 * P + 2)] = {std::max(last, float(L)), B};
    }
    if (projected <= 0.0001f) return false;

    const int m = ComputeAxialCurvePoints(s_, tables_, A, B, 2 * P + 2, ends.i, ends.j, axis);
    engine::DrawContext &ctx = s_.draw;
    const std::int16_t device = ctx.OutputDevice;
    const auto &pts = tables_.CurvePoints;
    const engine::Colour colour = pass_.colour;
    engine::DrawClippedLine(ctx, device, ends.Xi, ends.Yi, pts[1][0], pts[1][1], colour);
    for (int p = 2; p <= m; ++p)
      engine::DrawClippedLine(ctx, device, pts[std::size_t(p - 1)][0], pts[std::size_t(p - 1)][1],
                              pts[std::size_t(p)][0], pts[std::size_t(p)][1], colour);
    engine::DrawClippedLine(ctx, device, pts[std::size_t(m)][0], pts[std::size_t(m)][1], ends.Xj,
                            ends.Yj, colour);

    if (pass_.record->ShowValues != 0) writeLabels(entry, col, Qi, Qj, storedPoints, ends);
    return true;
  }

  void label(float value, Pt p, int align, std::int16_t code) {
    labels_.write(value, pass_.decimals, p.x, p.y, align, code, engine::FontAlongBaseline);
  }

  void writeLabels(const data::MemberStressEntry &entry, const ShearColumns &col, float Qi,
                   float Qj, int P, const MemberEnds &ends) {
    engine::DrawContext &ctx = s_.draw;
    ctx.TextBaselineStart = {ends.Xi, ends.Yi};
    ctx.TextBaselineEnd = parallel_ ? std::array<float, 2>{ends.Xj, ends.Yj}
                                    : std::array<float, 2>{ends.Xi - (ends.Yj - ends.Yi),
                                                           ends.Yi + (ends.Xj - ends.Xi)};
    surface_->setForeColour(pass_.colour);
    const Pt pi{ends.Xi, ends.Yi}, pj{ends.Xj, ends.Yj};
    if (automatic_ || posEnd_) {
      if (Qi != 0) label(Qi, {pi.x + (pj.x - pi.x) / 8, pi.y + (pj.y - pi.y) / 8}, 10, 8);
      if (Qj != 0) label(Qj, {pj.x - (pj.x - pi.x) / 8, pj.y - (pj.y - pi.y) / 8}, 10, 8);
    }
    if (!automatic_ && posCentre_ && Qj != 0)
      label(Qj, {(pi.x + pj.x) / 2, (pi.y + pj.y) / 2}, parallel_ ? 14 : 10, parallel_ ? 10 : 8);
    if (!automatic_ && posSpot_ && P > 1) {
      const double L = std::sqrt(double(ends.j[0] - ends.i[0]) * (ends.j[0] - ends.i[0]) +
                                 double(ends.j[1] - ends.i[1]) * (ends.j[1] - ends.i[1]) +
                                 double(ends.j[2] - ends.i[2]) * (ends.j[2] - ends.i[2]));
      if (L <= 0) return;
      Pt R = pi;
      for (int k = 1; k <= P; ++k) {
        const auto &row = entry.points[std::size_t(k - 1)];
        const float t = float(row[0] / L);
        const Pt S{pi.x + (pj.x - pi.x) * t, pi.y + (pj.y - pi.y) * t};
        const float dx = 0.1f * std::fabs(S.x - R.x), dy = 0.1f * std::fabs(S.y - R.y);
        const bool left = R.x > S.x;
        const int align = left ? 8 : 10;
        const std::int16_t code = left ? 1 : 8;
        const float start = row[std::size_t(col.start)];
        label(k == 1 ? start : -start, {R.x + dx, R.y + dy}, align, code);
        label(row[std::size_t(col.end)], {S.x - dx, S.y - dy}, align, code);
        R = S;
      }
    }
  }

  Session &s_;
  engine::Surface *surface_;
  ValueLabelWriter labels_;
  CurveTables tables_;
  ShearPass pass_;
  bool automatic_ = false, posEnd_ = false, posCentre_ = false, posSpot_ = false, parallel_ = false;
};

} // namespace

void DrawShearForceDiagram(engine::Session &s) {
  engine::Surface *surface = engine::DeviceSurface(s, s.draw.OutputDevice);
  if (!surface) return;
  ShearBand(s, surface).run();
}

} // namespace qora::diagrams
