#include "diagrams/moment_diagram.h"

#include <cmath>

#include "diagrams/curve_geometry.h"
#include "diagrams/curve_marks.h"
#include "diagrams/curve_render.h"
#include "engine/diagram_scale.h"
#include "engine/draw_font.h"
#include "engine/primitives.h"
#include "engine/projection.h"

namespace qora::diagrams {

namespace {

using engine::Session;

// Stored positions of the moments of one bending direction.
struct MomentColumns {
  int endI, endJ, centre; // values of the end and centre forces
  int first, second;      // columns of a point's first and second group
};
constexpr MomentColumns Direction[3] = {{0, 0, 0, 0, 0}, {4, 9, 11, 4, 9}, {5, 10, 12, 5, 10}};

struct Pt {
  float x = 0, y = 0;
};

// The largest absolute point moment of a direction.
struct MaxPoint {
  float value = 0, magnitude = 0;
  int point = 0, group = 0; // group 1 first, 2 second; point 0: none
};

class MomentRenderer {
public:
  MomentRenderer(Session &s, engine::Surface *surface)
      : s_(s), surface_(surface), labels_(s, surface, s.data.settings.MomentStyle) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    const engine::ValueOutputOptions &rec = WindowOutputRecord(s_, s_.MomentOutput);
    listMode_ = rec.ListMode;
    showValues_ = rec.ShowValues;
    if (listMode_ == 2) MarkStressDiagramMembers(s_, MomentMarks);
    scale_ = ResultDiagramScale(s_, engine::MomentDiagramKind, rec);
    colour_ = engine::LayerColour(s_, s_.draw.OutputDevice, s_.data.settings.MomentStyle.Color);
    decimals_ = WindowDecimals(s_, 1);
    const auto &opt = s_.data.settings.StressLabelOptions;
    automatic_ = opt[data::MomCharAutoDisp] == data::SettingTrue;
    posEnd_ = opt[data::MomCharPosiEnd] == data::SettingTrue;
    posCentre_ = opt[data::MomCharPosiCent] == data::SettingTrue;
    posSpot_ = opt[data::MomCharPosiSpot] == data::SettingTrue;
    posMax_ = opt[data::MomCharPosiMax] == data::SettingTrue;
    direction_ = opt[data::MomCharDirct];
    plotterShift_ = PlotterTextShift(s_);

    const engine::ModelCounts c = engine::SafeCounts(s_.data.model);
    beams_ = c.beams;
    const int trussEnd = c.beams + c.trusses;
    const int total = c.beams + c.trusses + c.walls;
    const std::vector<std::int16_t> &codes = *rows.drawCodes;
    SavedTextAlign keepAlign(surface_);
    for (int e = 1; e <= total; ++e) {
      if (e > beams_ && e <= trussEnd) continue;
      const std::int16_t code = codes[std::size_t(e)];
      if (code <= 0) continue;
      drawElement(e, code);
    }
    labels_.end();
  }

private:
  void drawElement(int e, std::int16_t code) {
    const data::MemberStressEntry *entry = WindowStressEntry(s_, e);
    if (!entry) return;
    Vec3 x, v, w;
    ComputeMemberDirection(s_, e, x, v, w);
    int t = 0;
    if (listMode_ == 2) {
      t = code / 10;
      if (t == 0) return;
    } else if (listMode_ == 3) {
      t = CompareProjectedLengths(s_, v, w);
    }
    if (t == 1)
      t = 2;
    else if (t == 2)
      t = 1;
    const bool wall = e > beams_;
    const int m = WindowPointCount(s_, e);
    for (int k = 1; k <= 2; ++k) {
      if (k == 1 && wall) continue;
      if ((t == 1 && k != 1) || (t == 2 && k != 2)) continue;
      if (!drawDirection(e, k, *entry, m, x, k == 1 ? w : v)) return;
    }
  }

  // One bending direction; false when the rest of the element is skipped.
  bool drawDirection(int e, int k, const data::MemberStressEntry &entry, int m, const Vec3 &x,
                     const Vec3 &offset) {
    const MomentColumns &col = Direction[k];
    const MemberEnds ends = ProjectMemberEnds(s_, e);
    if (!ends.ok) return false;
    const float A = StressValue(entry, col.endI), B = StressValue(entry, col.endJ);
    const float C = StressValue(entry, col.centre);
    const float sc = scale_;
    const float Ap = k == 1 ? -sc * A : sc * A;
    const float Bp = k == 1 ? sc * B : -sc * B;
    const float Cp = -sc * C;

    // Stations of the intermediate points: the first group belongs to the
    // start of the stretch ending at the point, the second to the point.
    const int mp = m < 1 ? 1 : m;
    const int n = 2 * mp + 3;
    tables_.sizeStations(n);
    MaxPoint max;
    const float sign1 = k == 1 ? -1.0f : 1.0f, sign2 = -sign1;
    if (m >= 2) {
      int station = 2;
      for (int p = 1; p <= m; ++p) {
        const auto &row = entry.points[std::size_t(p - 1)];
        const float from = p == 1 ? 0.0f : entry.points[std::size_t(p - 2)][0];
        const float first = row[std::size_t(col.first)], second = row[std::size_t(col.second)];
        tables_.CurveStations[std::size_t(station++)] = {from, sc * sign1 * first};
        tables_.CurveStations[std::size_t(station++)] = {row[0], sc * sign2 * second};
        if (std::fabs(first) > max.magnitude) max = {first, std::fabs(first), p, 1};
        if (std::fabs(second) > max.magnitude) max = {second, std::fabs(second), p, 2};
      }
    }
    if (std::fabs(Ap) + std::fabs(Bp) + std::fabs(Cp) < 1e-6f) return true;

    // Label orientation from the model's ends.
    const float H = std::max(std::fabs(ends.i[0] - ends.j[0]), std::fabs(ends.i[1] - ends.j[1]));
    std::int16_t orientation = engine::FontAlongBaseline;
    engine::DrawContext &ctx = s_.draw;
    ctx.TextBaselineStart = {ends.Xi, ends.Yi};
    ctx.TextBaselineEnd = {ends.Xj, ends.Yj};
    if (direction_ == 0) {
      if (!(0.3f * H > std::fabs(ends.i[2] - ends.j[2]))) orientation = engine::FontHorizontal;
    } else if (direction_ == 2) {
      ctx.TextBaselineEnd = {ends.Xi - (ends.Yj - ends.Yi), ends.Yi + (ends.Xj - ends.Xi)};
    }

    const float dX = ends.Xj - ends.Xi, dY = ends.Yj - ends.Yi;
    if (std::sqrt(dX * dX + dY * dY) <= 0.001f) return false;

    const int r = ComputeMomentCurvePoints(s_, tables_, Ap, Bp, Cp, n, ends.i, ends.j, offset, 11);
    const std::int16_t device = ctx.OutputDevice;
    const auto &pts = tables_.CurvePoints;
    engine::DrawClippedLine(ctx, device, ends.Xi, ends.Yi, pts[1][0], pts[1][1], colour_);
    for (int p = 2; p <= r; ++p)
      engine::DrawClippedLine(ctx, device, pts[std::size_t(p - 1)][0], pts[std::size_t(p - 1)][1],
                              pts[std::size_t(p)][0], pts[std::size_t(p)][1], colour_);
    engine::DrawClippedLine(ctx, device, pts[std::size_t(r)][0], pts[std::size_t(r)][1], ends.Xj,
                            ends.Yj, colour_);

    if (showValues_ == 0) return true;
    if (surface_) surface_->setForeColour(colour_);
    return writeLabels(entry, col, A, B, C, m, x, ends, orientation, max);
  }

  void label(float value, Pt p, int align, std::int16_t code, std::int16_t orientation,
             float shift = 0) {
    labels_.write(value, decimals_, p.x + shift, p.y, align, code, orientation);
  }

  bool writeLabels(const data::MemberStressEntry &entry, const MomentColumns &col, float A, float B,
                   float C, int m, const Vec3 &x, const MemberEnds &ends, std::int16_t orientation,
                   const MaxPoint &max) {
    const Pt pi{ends.Xi, ends.Yi}, pj{ends.Xj, ends.Yj};
    const bool manual = !automatic_;
    const bool steep = std::fabs(x[2]) > 1.0f / std::sqrt(2.0f);
    const bool perpendicular = direction_ == 2;
    const int innerAlign = steep ? 14 : (perpendicular ? 10 : 14);
    const std::int16_t innerCode = steep ? 10 : (perpendicular ? 8 : 10);
    const float d = plotterShift_;

    if (steep) {
      const bool iUpper = ends.i[2] > ends.j[2];
      const Pt upper = iUpper ? pi : pj, lower = iUpper ? pj : pi;
      const float upperValue = iUpper ? A : B, lowerValue = iUpper ? B : A;
      const bool ends_ = automatic_ || posEnd_;
      if (std::fabs(upperValue) >= 1e-6f && ends_)
        label(upperValue,
              {lower.x + 7.0f / 8 * (upper.x - lower.x), lower.y + 7.0f / 8 * (upper.y - lower.y)},
              0, 2, orientation, d);
      if (std::fabs(lowerValue) >= 1e-6f && ends_)
        label(lowerValue, {lower.x + (upper.x - lower.x) / 8, lower.y + (upper.y - lower.y) / 8},
              10, 3, orientation, -d);
      if (std::fabs(C) >= 1e-6f && manual && posCentre_)
        label(C, {(lower.x + upper.x) / 2, (lower.y + upper.y) / 2}, 10, 3, orientation, -d);
    } else {
      const bool leftI = ends.Xi < ends.Xj;
      const bool ends_ = automatic_ || posEnd_;
      if (std::fabs(A) >= 1e-6f && ends_)
        label(A, {pi.x + (pj.x - pi.x) / 8, pi.y + (pj.y - pi.y) / 8}, leftI ? 8 : 2, leftI ? 1 : 9,
              orientation);
      if (std::fabs(B) >= 1e-6f && ends_)
        label(B, {pj.x - (pj.x - pi.x) / 8, pj.y - (pj.y - pi.y) / 8}, leftI ? 2 : 8, leftI ? 9 : 1,
              orientation);
      if (std::fabs(C) >= 1e-6f && (automatic_ || posCentre_))
        label(C, {(pi.x + pj.x) / 2, (pi.y + pj.y) / 2}, innerAlign, innerCode, orientation);
    }

    if (!manual || m < 2 || !(posSpot_ || posMax_)) return true;
    const float L3 = float(std::sqrt(double(ends.j[0] - ends.i[0]) * (ends.j[0] - ends.i[0]) +
                                     double(ends.j[1] - ends.i[1]) * (ends.j[1] - ends.i[1]) +
                                     double(ends.j[2] - ends.i[2]) * (ends.j[2] - ends.i[2])));
    if (L3 <= 1e-7f) return false;
    auto along = [&](float position) {
      const float t = position / L3;
      return Pt{pi.x + (pj.x - pi.x) * t, pi.y + (pj.y - pi.y) * t};
    };
    if (posSpot_) {
      Pt prev = pi;
      for (int p = 1; p <= m; ++p) {
        const auto &row = entry.points[std::size_t(p - 1)];
        const Pt P = along(row[0]);
        const Pt o{0.1f * std::fabs(P.x - prev.x), 0.1f * std::fabs(P.y - prev.y)};
        const float first = row[std::size_t(col.first)], second = row[std::size_t(col.second)];
        label(first, {prev.x + o.x, prev.y + o.y}, innerAlign, innerCode, orientation);
        if (!steep || std::fabs(second - first) >= 1e-6f)
          label(second, {P.x - o.x, P.y - o.y}, innerAlign, innerCode, orientation);
        prev = P;
      }
    }
    if (posMax_ && max.point > 0) {
      auto member = [&](float position) {
        const float t = position / L3;
        Pt out;
        engine::ProjectPoint(s_, ends.i[0] + (ends.j[0] - ends.i[0]) * t,
                             ends.i[1] + (ends.j[1] - ends.i[1]) * t,
                             ends.i[2] + (ends.j[2] - ends.i[2]) * t, out.x, out.y);
        engine::AdjustDrawPoint(out.x, out.y);
        return out;
      };
      const int q = max.point;
      const Pt prev = q == 1 ? pi : member(entry.points[std::size_t(q - 2)][0]);
      const Pt P = member(entry.points[std::size_t(q - 1)][0]);
      const Pt o{0.1f * std::fabs(P.x - prev.x), 0.1f * std::fabs(P.y - prev.y)};
      if (max.group == 1)
        label(max.value, {prev.x + o.x, prev.y + o.y}, innerAlign, innerCode, orientation);
      else
        label(max.value, {P.x - o.x, P.y - o.y}, innerAlign, innerCode, orientation);
    }
    return true;
  }

  Session &s_;
  engine::Surface *surface_;
  ValueLabelWriter labels_;
  CurveTables tables_;
  std::int16_t listMode_ = 0, showValues_ = 0, decimals_ = 0, direction_ = 0;
  float scale_ = 0, plotterShift_ = 0;
  engine::Colour colour_ = 0;
  bool automatic_ = false, posEnd_ = false, posCentre_ = false, posSpot_ = false, posMax_ = false;
  int beams_ = 0;
};

} // namespace

void DrawMomentDiagram(engine::Session &s) {
  engine::Surface *surface = engine::DeviceSurface(s, s.draw.OutputDevice);
  if (!surface) return;
  MomentRenderer(s, surface).run();
}

} // namespace qora::diagrams
