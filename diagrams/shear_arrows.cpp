#include <cmath>

#include "diagrams/force_arrow.h"
#include "diagrams/shear_diagram.h"
#include "diagrams/shear_members.h"

namespace qora::diagrams {

namespace {

using engine::Session;

struct Pt {
  float x = 0, y = 0;
};

class ShearArrows {
public:
  ShearArrows(Session &s, engine::Surface *surface) : s_(s), surface_(surface) {}

  void run() {
    engine::WindowRows rows;
    if (!engine::CurrentWindowRows(s_, rows)) return;
    pass_ = PrepareShearPass(s_);
    decimals_ = pass_.record->ShowValues == 0 ? std::int16_t(-9999) : pass_.decimals;
    SavedTextAlign keepAlign(s_, surface_, engine::AlignRightBottom, 8);
    ForEachShearDirection(
        s_, *rows.drawCodes, pass_.record->ListMode,
        [this](int e, int n, const data::MemberStressEntry &entry, const ShearElement &el) {
          axis1_ = el.axis1, axis2_ = el.axis2;
          return drawDirection(e, n, entry);
        });
  }

private:
  bool drawDirection(int e, int n, const data::MemberStressEntry &entry) {
    const ShearColumns &col = ShearDirection[n];
    ShearDirectionEnds d;
    if (!ProjectShearDirection(s_, e, col, entry, d)) return false;
    const float Qi = d.Qi, Qj = d.Qj;
    const MemberEnds &ends = d.ends;
    ends_ = ends;
    const float dX = ends.Xj - ends.Xi, dY = ends.Yj - ends.Yi;
    const float Lp = std::sqrt(dX * dX + dY * dY);
    if (Lp / 10 < 0.0001f && std::fabs(ends.i[2] - ends.j[2]) < 0.00001f) return false;

    float theta = 0;
    if (std::fabs(dY) >= 0.0001f)
      theta = dX != 0 ? std::atan(dY / dX) : (dY >= 0 ? 1.570795f : -1.570795f);
    cos_ = std::cos(theta), sin_ = std::sin(theta);
    const Pt pi{ends.Xi, ends.Yi}, pj{ends.Xj, ends.Yj};
    const Pt nearI = towardJ(pi, Lp / 10), nearJ = towardI(pj, Lp / 10);
    const Pt mid{(pi.x + pj.x) / 2, (pi.y + pj.y) / 2};
    direction_ = n;

    const bool varying = std::fabs(Qi + Qj) > 0.000001f;
    if (pass_.automatic) {
      if (varying) {
        arrow(Qi, nearI, 0.1f, SingleHead);
        arrow(Qj, nearJ, 0.9f, SingleHead);
      } else {
        arrow(Qj, mid, 0.5f, ShearPair);
      }
      return true;
    }
    if (pass_.posEnd) {
      if (varying) {
        arrow(Qi, nearI, 0.1f, SingleHead);
        arrow(Qj, nearJ, 0.9f, SingleHead);
      } else {
        arrow(Qj, nearI, 0.1f, ShearPair);
        arrow(Qj, nearJ, 0.9f, ShearPair);
      }
    }
    if (pass_.posCentre) arrow(Qj, mid, 0.5f, varying ? SingleHead : ShearPair);
    const int P = WindowPointCount(s_, e);
    if (pass_.posSpot && P > 1) {
      const double L = MemberModelLength(ends);
      if (L <= 0) return true;
      Pt R = pi;
      float prev = 0;
      for (int k = 1; k <= P; ++k) {
        const auto &row = entry.points[std::size_t(k - 1)];
        const float d = row[0];
        const float t = float(d / L);
        const Pt S{pi.x + (pj.x - pi.x) * t, pi.y + (pj.y - pi.y) * t};
        const float a = ShearZeroed(row[std::size_t(col.start)]);
        const float b = ShearZeroed(row[std::size_t(col.end)]);
        const float tPrev = float(prev / L);
        if (std::fabs(a + b) > 0.000001f) {
          const float step = 0.1f * (d - prev);
          arrow(a, towardJ(R, step), tPrev + 0.1f * (t - tPrev), SingleHead);
          arrow(b, towardI(S, step), t - 0.1f * (t - tPrev), SingleHead);
        } else {
          arrow(b, towardJ(R, 0.5f * (d - prev)), (tPrev + t) / 2, ShearPair);
        }
        R = S;
        prev = d;
      }
    }
    return true;
  }

  // Q moved by `distance` along the projected member toward end j or end i.
  Pt towardJ(Pt q, float distance) const {
    const float c = distance * cos_, s = distance * sin_;
    return ends_.Xj < ends_.Xi ? Pt{q.x - c, q.y - s} : Pt{q.x + c, q.y + s};
  }
  Pt towardI(Pt q, float distance) const {
    const float c = distance * cos_, s = distance * sin_;
    return ends_.Xi <= ends_.Xj ? Pt{q.x - c, q.y - s} : Pt{q.x + c, q.y + s};
  }

  // One arrow for `value` drawn at `at`, its geometry taken at the member
  // point a fraction `t` from end i (where it is drawn).
  void arrow(float value, Pt at, float t, std::int16_t style) {
    const Vec3 base = {ends_.i[0] + (ends_.j[0] - ends_.i[0]) * t,
                       ends_.i[1] + (ends_.j[1] - ends_.i[1]) * t,
                       ends_.i[2] + (ends_.j[2] - ends_.i[2]) * t};
    float length = 0, angle = 0;
    ComputeForceArrowGeometry(s_, length, angle, base, axis1_, axis2_, value,
                              std::int16_t(direction_));
    if (std::fabs(length) < 0.000001f) return;
    const data::DisplayStyle &st = s_.data.settings.ShearForceStyle;
    DrawStressArrow(s_, ShearArrow, at.x, at.y, length, value, pass_.scale, angle, 0, decimals_,
                    style, pass_.colour, ++counter_, st.FontName, st.FontSize, st.FontBold != 0,
                    st.FontItalic != 0, st.FontStrikethru != 0, st.FontUnderline != 0);
  }

  Session &s_;
  engine::Surface *surface_;
  ShearPass pass_;
  std::int16_t decimals_ = 0;
  MemberEnds ends_;
  Vec3 axis1_{}, axis2_{};
  float cos_ = 1, sin_ = 0;
  int direction_ = 1;
  std::int32_t counter_ = 0;
};

} // namespace

void DrawShearForceArrows(engine::Session &s) {
  RunOnDeviceSurface<ShearArrows>(s);
}

} // namespace qora::diagrams
