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
    SavedTextAlign keepAlign(s_, surface_, engine::AlignRightBottom, 8);
    ForEachShearDirection(
        s_, *rows.drawCodes, pass_.record->ListMode,
        [this](int e, int n, const data::MemberStressEntry &entry, const ShearElement &el) {
          return drawDirection(e, n, entry, n == 1 ? el.axis1 : el.axis2);
        });
    labels_.end();
  }

private:
  // False when the element is skipped.
  bool drawDirection(int e, int n, const data::MemberStressEntry &entry, const Vec3 &axis) {
    const ShearColumns &col = ShearDirection[n];
    ShearDirectionEnds d;
    if (!ProjectShearDirection(s_, e, col, entry, d)) return false;
    const float Qi = d.Qi, Qj = d.Qj;
    const MemberEnds &ends = d.ends;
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
      const double L = MemberModelLength(ends);
      const float last = entry.points[std::size_t(P - 1)][0];
      tables_.CurveStations[std::size_t(2 * P + 2)] = {std::max(last, float(L)), B};
    }
    if (projected <= 0.0001f) return false;

    const int m = ComputeAxialCurvePoints(s_, tables_, A, B, 2 * P + 2, ends.i, ends.j, axis);
    DrawBandCurve(s_, tables_, m, ends, pass_.colour);

    if (pass_.record->ShowValues != 0) writeLabels(entry, col, Qi, Qj, storedPoints, ends);
    return true;
  }

  void label(float value, Pt p, int align, std::int16_t code) {
    labels_.write(value, pass_.decimals, p.x, p.y, align, code, engine::FontAlongBaseline);
  }

  void writeLabels(const data::MemberStressEntry &entry, const ShearColumns &col, float Qi,
                   float Qj, int P, const MemberEnds &ends) {
    SetValueLabelBaseline(s_, surface_, ends, pass_.parallel, pass_.colour);
    const Pt pi{ends.Xi, ends.Yi}, pj{ends.Xj, ends.Yj};
    if (pass_.automatic || pass_.posEnd) {
      if (Qi != 0) label(Qi, {pi.x + (pj.x - pi.x) / 8, pi.y + (pj.y - pi.y) / 8}, 10, 8);
      if (Qj != 0) label(Qj, {pj.x - (pj.x - pi.x) / 8, pj.y - (pj.y - pi.y) / 8}, 10, 8);
    }
    if (!pass_.automatic && pass_.posCentre && Qj != 0)
      label(Qj, {(pi.x + pj.x) / 2, (pi.y + pj.y) / 2}, pass_.parallel ? 14 : 10,
            pass_.parallel ? 10 : 8);
    if (!pass_.automatic && pass_.posSpot && P > 1) {
      const double L = MemberModelLength(ends);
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
};

} // namespace

void DrawShearForceDiagram(engine::Session &s) {
  RunOnDeviceSurface<ShearBand>(s);
}

} // namespace qora::diagrams
