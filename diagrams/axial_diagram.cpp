#include "diagrams/axial_diagram.h"

#include <cmath>

#include "diagrams/curve_geometry.h"
#include "diagrams/curve_marks.h"
#include "diagrams/curve_render.h"
#include "diagrams/force_arrow.h"
#include "engine/diagram_scale.h"
#include "engine/draw_font.h"
#include "engine/primitives.h"

namespace qora::diagrams {

namespace {

using engine::Session;

struct Pt {
  float x = 0, y = 0;
};

// Stored positions of the axial force.
constexpr int AxialEndI = 1, AxialEndJ = 6, AxialFirst = 1, AxialSecond = 6;

// What both forms share.
struct AxialPass {
  const engine::ValueOutputOptions *record = nullptr;
  std::int16_t decimals = 0;
  float scale = 0;
  engine::Colour colour = 0;
  bool automatic = false, posEnd = false, posCentre = false, posSpot = false, parallel = false;
};

AxialPass prepare(Session &s) {
  AxialPass p;
  p.record = &WindowOutputRecord(s, s.AxialOutput);
  p.decimals = WindowDecimals(s, 3);
  p.scale = ResultDiagramScale(s, engine::AxialDiagram, *p.record);
  if (p.record->ListMode != 4) MarkStressDiagramMembers(s, AxialMarks);
  p.colour = engine::LayerColour(s, s.draw.OutputDevice, s.data.settings.AxialForceStyle.Color);
  const auto &opt = s.data.settings.StressLabelOptions;
  p.automatic = opt[data::AxialCharAutoDisp] == data::SettingTrue;
  p.posEnd = opt[data::AxialCharPosiEnd] == data::SettingTrue;
  p.posCentre = opt[data::AxialCharPosiCent] == data::SettingTrue;
  p.posSpot = opt[data::AxialCharPosiSpot] == data::SettingTrue;
  p.parallel = opt[data::AxialCharDirctPara] == data::SettingTrue;
  return p;
}

bool drawn(std::int16_t code, std::int16_t listMode) {
  return code != 0 && (code > 9 || listMode == 4);
}

float modelLength(const MemberEnds &e) {
  return float(MemberModelLength(e));
}

// The stored stations of a member drawn from `pi` to `pj` of model length
// `L`, in order: `visit(row, prev, P, dx, dy)` with the station's values,
// the projected previous station (end i first) and this one, and a tenth of
// the step between them.
template <class Visit>
void forEachStation(const data::MemberStressEntry &entry, int stations, float L, Pt pi, Pt pj,
                    Visit &&visit) {
  Pt prev = pi;
  for (int k = 1; k <= stations; ++k) {
    const auto &row = entry.points[std::size_t(k - 1)];
    const float t = row[0] / L;
    const Pt P{pi.x + (pj.x - pi.x) * t, pi.y + (pj.y - pi.y) * t};
    const float dx = 0.1f * std::fabs(P.x - prev.x), dy = 0.1f * std::fabs(P.y - prev.y);
    visit(row, prev, P, dx, dy);
    prev = P;
  }
}

// Each element of the window the axial diagram draws, with its stress entry.
template <class Draw>
void forEachDrawnElement(Session &s, const engine::WindowRows &rows, std::int16_t listMode,
                         Draw &&draw) {
  const engine::ModelCounts c = engine::SafeCounts(s.data.model);
  const int total = c.beams + c.trusses + c.walls;
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  for (int e = 1; e <= total; ++e) {
    if (!drawn(codes[std::size_t(e)], listMode)) continue;
    const data::MemberStressEntry *entry = WindowStressEntry(s, e);
    if (entry) draw(e, *entry);
  }
}

// The band and its labels.
class AxialBand {
public:
  AxialBand(Session &s, engine::Surface *surface)
      : s_(s), surface_(surface), labels_(s, surface, s.data.settings.AxialForceStyle) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    pass_ = prepare(s_);
    SavedTextAlign keepAlign(s_, surface_, engine::AlignCentreBottom, 10);
    forEachDrawnElement(
        s_, rows, pass_.record->ListMode,
        [this](int e, const data::MemberStressEntry &entry) { drawElement(e, entry); });
    labels_.end();
  }

private:
  void drawElement(int e, const data::MemberStressEntry &entry) {
    Vec3 x, v, w;
    ComputeMemberDirection(s_, e, x, v, w);
    int axis = CompareProjectedLengths(s_, v, w);
    if (axis == 3) axis = 1;
    const MemberEnds ends = ProjectMemberEnds(s_, e);
    if (!ends.ok) return;
    const float Ni = StressValue(entry, AxialEndI), Nj = StressValue(entry, AxialEndJ);
    const float scale = pass_.scale;
    float A = scale * Ni, B = scale * Nj;
    Vec3 D;
    if (axis == 1) {
      A = -A;
      D = v;
    } else {
      B = -B;
      D = w;
    }
    if (std::fabs(A * B) < 1e-11f) return;
    const int stored = WindowPointCount(s_, e);
    const int n = stored < 1 ? 1 : stored;
    const float L = modelLength(ends);
    tables_.sizeStations(2 * n + 2);
    if (n >= 2) {
      auto &st = tables_.CurveStations;
      st[1] = {0.0f, -scale * Ni};
      float prev = 0;
      for (int k = 1; k <= n; ++k) {
        const auto &row = entry.points[std::size_t(k - 1)];
        st[std::size_t(2 * k)] = {prev, -scale * row[AxialFirst]};
        st[std::size_t(2 * k + 1)] = {row[0], scale * row[AxialSecond]};
        prev = row[0];
      }
      st[std::size_t(2 * n + 2)] = {L, scale * Nj};
    }
    const float dX = ends.Xj - ends.Xi, dY = ends.Yj - ends.Yi;
    if (std::sqrt(dX * dX + dY * dY) <= 0.0001f) return;
    const int m = ComputeAxialCurvePoints(s_, tables_, A, B, 2 * n + 2, ends.i, ends.j, D);
    DrawBandCurve(s_, tables_, m, ends, pass_.colour);
    if (pass_.record->ShowValues != 0) writeLabels(entry, Ni, Nj, stored, L, ends);
  }

  void writeLabels(const data::MemberStressEntry &entry, float Ni, float Nj, int stations, float L,
                   const MemberEnds &ends) {
    SetValueLabelBaseline(s_, surface_, ends, pass_.parallel, pass_.colour);
    const bool printer = s_.draw.OutputDevice == engine::DevicePrinter;
    const Pt pi{ends.Xi, ends.Yi}, pj{ends.Xj, ends.Yj};
    const bool iRight = ends.Xi >= ends.Xj;
    const bool automatic = pass_.automatic;
    const float sum = std::fabs(Ni + Nj);
    auto label = [&](float value, Pt p, int align, std::int16_t code) {
      labels_.write(value, pass_.decimals, p.x, p.y, align, code, engine::FontAlongBaseline);
    };
    if ((!automatic && pass_.posEnd && std::fabs(Ni) >= 1e-6f) || (automatic && sum >= 1e-6f))
      label(-Ni, {pi.x + (pj.x - pi.x) / 8, pi.y + (pj.y - pi.y) / 8}, iRight ? 8 : 10,
            iRight ? 1 : 3);
    if ((!automatic && pass_.posEnd && std::fabs(Nj) >= 1e-6f) || (automatic && sum >= 1e-6f))
      label(Nj, {pj.x - (pj.x - pi.x) / 8, pj.y - (pj.y - pi.y) / 8},
            iRight ? (printer ? 0 : 8) : 10, iRight ? 1 : 8);
    const int innerAlign = pass_.parallel ? 14 : 8;
    const std::int16_t innerCode = pass_.parallel ? 10 : 1;
    if (std::fabs(Nj) >= 1e-6f && ((automatic && sum <= 1e-6f) || (!automatic && pass_.posCentre)))
      label(Nj, {(pi.x + pj.x) / 2, (pi.y + pj.y) / 2}, innerAlign, innerCode);
    if (!automatic && pass_.posSpot && stations >= 2 && L > 0)
      forEachStation(entry, stations, L, pi, pj,
                     [&](const auto &row, Pt prev, Pt P, float dx, float dy) {
                       label(-row[AxialFirst], {prev.x + dx, prev.y + dy}, innerAlign, innerCode);
                       label(row[AxialSecond], {P.x - dx, P.y - dy}, innerAlign, innerCode);
                     });
  }

  Session &s_;
  engine::Surface *surface_;
  ValueLabelWriter labels_;
  CurveTables tables_;
  AxialPass pass_;
};

// Double-headed arrows beside the member.
class AxialArrows {
public:
  AxialArrows(Session &s, engine::Surface *surface) : s_(s), surface_(surface) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    pass_ = prepare(s_);
    if (pass_.record->ShowValues != 1) pass_.decimals = -9999;
    SavedTextAlign keepAlign(s_, surface_, engine::AlignCentreBottom, 10);
    // The offset follows the window's picture, also on paper.
    offset_ = s_.draw.screen ? 0.015f * float(s_.draw.screen->userScale().width) : 0.0f;
    forEachDrawnElement(
        s_, rows, pass_.record->ListMode,
        [this](int e, const data::MemberStressEntry &entry) { drawElement(e, entry); });
  }

private:
  void drawElement(int e, const data::MemberStressEntry &entry) {
    const MemberEnds ends = ProjectMemberEnds(s_, e);
    if (!ends.ok) return;
    const float dX = std::fabs(ends.Xj - ends.Xi), dY = std::fabs(ends.Yj - ends.Yi);
    if (!(std::sqrt(dX * dX + dY * dY) > 0.0001f || std::fabs(ends.i[2] - ends.j[2]) > 1.0f))
      return;
    float a;
    if (dY < 0.0001f)
      a = ends.Xj - ends.Xi < 0 ? 3.14159f : 0.0f;
    else if (dX < 0.0001f)
      a = ends.Yj - ends.Yi < 0 ? -1.570795f : 1.570795f;
    else
      a = std::atan(((ends.Xj - ends.Xi) * (ends.Yj - ends.Yi) < 0 ? -dY : dY) / dX);
    angle_ = a * 180.0f / 3.14159f;
    ox_ = -std::cos(a + 1.570795f) * offset_;
    oy_ = -std::sin(a + 1.570795f) * offset_;

    const float Ni = StressValue(entry, AxialEndI), Nj = StressValue(entry, AxialEndJ);
    const Pt pi{ends.Xi, ends.Yi}, pj{ends.Xj, ends.Yj};
    const Pt M{(pi.x + pj.x) / 2, (pi.y + pj.y) / 2};
    if (pass_.automatic) {
      if (std::fabs(Ni + Nj) <= 1e-6f) {
        if (std::fabs(Nj) >= 1e-6f) arrow(Nj, M);
      } else {
        if (std::fabs(Ni) >= 1e-6f) arrow(-Ni, {(pi.x + M.x) / 2, (pi.y + M.y) / 2});
        if (std::fabs(Nj) >= 1e-6f) arrow(Nj, {(pj.x + M.x) / 2, (pj.y + M.y) / 2});
      }
      return;
    }
    if (pass_.posEnd) {
      if (std::fabs(Ni) >= 1e-6f)
        arrow(-Ni, {pi.x + 0.2f * (M.x - pi.x), pi.y + 0.2f * (M.y - pi.y)});
      if (std::fabs(Nj) >= 1e-6f)
        arrow(Nj, {pj.x - 0.2f * (pj.x - M.x), pj.y - 0.2f * (pj.y - M.y)});
    }
    if (pass_.posCentre && std::fabs(Nj) >= 1e-6f) arrow(Nj, M);
    const int n = WindowPointCount(s_, e);
    const float L = modelLength(ends);
    if (pass_.posSpot && n >= 2 && L > 0)
      forEachStation(entry, n, L, pi, pj, [&](const auto &row, Pt prev, Pt P, float dx, float dy) {
        const float c1 = row[AxialFirst], c6 = row[AxialSecond];
        if (std::fabs(c1) < 1e-6f) return;
        if (std::fabs(c1 + c6) <= 1e-7f) {
          arrow(-c1, {(prev.x + P.x) / 2, (prev.y + P.y) / 2});
        } else {
          arrow(-c1, {prev.x + dx, prev.y + dy});
          if (std::fabs(c6) >= 1e-6f) arrow(c6, {P.x - dx, P.y - dy});
        }
      });
  }

  // An arrow centred beside the member point `on`.
  void arrow(float value, Pt on) {
    const data::DisplayStyle &st = s_.data.settings.AxialForceStyle;
    DrawStressArrow(s_, AxialArrow, on.x - ox_, on.y - oy_, value, value, pass_.scale, angle_, 0,
                    pass_.decimals, DoubleHead, pass_.colour, ++counter_, st.FontName, st.FontSize,
                    st.FontBold != 0, st.FontItalic != 0, st.FontStrikethru != 0,
                    st.FontUnderline != 0);
  }

  Session &s_;
  engine::Surface *surface_;
  AxialPass pass_;
  float offset_ = 0, angle_ = 0, ox_ = 0, oy_ = 0;
  std::int32_t counter_ = 0;
};

} // namespace

void DrawAxialForceDiagram(engine::Session &s) {
  RunOnDeviceSurface<AxialBand>(s);
}

void DrawAxialForceArrows(engine::Session &s) {
  RunOnDeviceSurface<AxialArrows>(s);
}

} // namespace qora::diagrams
