#include "engine/member_geometry.h"

#include <cmath>

#include "engine/projection.h"
#include "engine/session.h"

namespace qora::engine {

namespace {

struct V3 {
  float x = 0, y = 0, z = 0;
};
V3 operator-(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(V3 a, float k) {
  return {a.x * k, a.y * k, a.z * k};
}
float dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
float length(V3 a) {
  return std::sqrt(dot(a, a));
}
V3 cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool nodeAt(const data::ModelTables &m, int index, V3 &out) {
  if (index < 1 || index > m.NodeCount || std::size_t(index) >= m.NodeTable.size()) return false;
  const auto &n = m.NodeTable[index];
  out = {n.x, n.y, n.z};
  return true;
}

struct Pt {
  float x = 0, y = 0;
};

// The projected nodes of a table entry: two for a line member, four corners
// for a wall.
bool projectedNodes(Session &s, int kind, int index, Pt p[4]) {
  // No window, no picture plane to place a label on.
  if (s.CurrentWindow < 0 || std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return false;
  const data::ModelTables &m = s.data.model;
  int ids[4] = {0, 0, 0, 0};
  int count = 0;
  if (kind == BeamMember) {
    if (index < 1 || index > m.BeamCount || std::size_t(index) >= m.BeamTable.size()) return false;
    ids[0] = m.BeamTable[index].nodeI;
    ids[1] = m.BeamTable[index].nodeJ;
    count = 2;
  } else if (kind == TrussMember) {
    if (index < 1 || index > m.TrussCount || std::size_t(index) >= m.TrussTable.size())
      return false;
    ids[0] = m.TrussTable[index].nodeI;
    ids[1] = m.TrussTable[index].nodeJ;
    count = 2;
  } else if (kind == WallMember) {
    if (index < 1 || index > m.WallCount || std::size_t(index) >= m.WallTable.size()) return false;
    for (int k = 0; k < 4; ++k)
      ids[k] = m.WallTable[index].corners[k];
    count = 4;
  } else {
    return false;
  }
  for (int k = 0; k < count; ++k) {
    V3 n;
    if (!nodeAt(m, ids[k], n)) return false;
    ProjectPoint(s, n.x, n.y, n.z, p[k].x, p[k].y);
  }
  return true;
}

void setBaseline(Session &s, const Pt p[4]) {
  s.draw.TextBaselineStart = {p[0].x, p[0].y};
  s.draw.TextBaselineEnd = {p[1].x, p[1].y};
}

Pt mid(Pt a, Pt b) {
  return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}
Pt centre(const Pt p[4]) {
  return {(p[0].x + p[1].x + p[2].x + p[3].x) * 0.25f, (p[0].y + p[1].y + p[2].y + p[3].y) * 0.25f};
}

} // namespace

bool GetMemberEndCoordinates(float &xi, float &yi, float &zi, float &xj, float &yj, float &zj,
                             int element, const data::ModelTables &m) {
  if (element < 1 || std::size_t(element) >= m.ElementNodeTable.size()) return false;
  const auto &row = m.ElementNodeTable[element];
  if (element <= m.BeamCount + m.TrussCount) {
    V3 a, b;
    if (!nodeAt(m, row[0], a) || !nodeAt(m, row[1], b)) return false;
    xi = a.x, yi = a.y, zi = a.z;
    xj = b.x, yj = b.y, zj = b.z;
    return true;
  }
  V3 C[4];
  for (int k = 0; k < 4; ++k)
    if (!nodeAt(m, row[k], C[k])) return false;

  V3 u = C[1] - C[0];
  if (length(u) < 0.01f) {
    u = C[3] - C[2];
    if (length(u) < 0.01f) return false;
  }
  V3 w = C[2] - C[0];
  if (length(w) < 0.01f) {
    w = C[3] - C[1];
    if (length(w) < 0.01f) return false;
  }
  V3 n = cross(u, w);
  const float nl = length(n);
  if (!(nl > 0)) return false; // parallel edges: no plane to speak of
  n = n * (1.0f / nl);

  const float c30 = static_cast<float>(std::cos(94.2477 / 180.0));
  V3 e1;
  if (std::fabs(n.z) <= c30) {
    const float h = std::sqrt(n.x * n.x + n.y * n.y);
    e1 = V3{-n.y, n.x, 0} * (1.0f / h);
  } else {
    e1 = u * (1.0f / length(u));
  }
  V3 e2 = cross(n, e1);
  const float e2l = length(e2);
  if (!(e2l > 0)) return false;
  e2 = e2 * (1.0f / e2l);

  float lx[4] = {0, 0, 0, 0}, ly[4] = {0, 0, 0, 0};
  for (int k = 1; k < 4; ++k) {
    lx[k] = dot(e1, C[k] - C[0]);
    ly[k] = dot(e2, C[k] - C[0]);
  }
  const float xc = (lx[0] + lx[1] + lx[2] + lx[3]) / 4;
  const float y12 = (ly[0] + ly[1]) / 2;
  const float y34 = (ly[2] + ly[3]) / 2;
  const V3 ei = C[0] + e1 * (xc - lx[0]) - e2 * (ly[0] - y12);
  const V3 ej = C[2] + e1 * (xc - lx[2]) - e2 * (ly[2] - y34);
  xi = ei.x, yi = ei.y, zi = ei.z;
  xj = ej.x, yj = ej.y, zj = ej.z;
  return true;
}

bool GetMemberMidPoint(Session &s, float &X, float &Y, int kind, int index) {
  Pt p[4];
  if (!projectedNodes(s, kind, index, p)) return false;
  Pt a = kind == WallMember ? centre(p) : mid(p[0], p[1]);
  if (kind != WallMember) setBaseline(s, p);
  X = a.x;
  Y = a.y;
  return true;
}

namespace {

// A label anchor: for a wall halfway between the panel centre and the
// middle of side 3-4 (towards node j) or 1-2; for a line member 5/8 or 3/8
// of the way from node i, or in the M variant one halving earlier, 3/4 or
// 1/4.
bool labelAnchor(Session &s, float &X, float &Y, int kind, int index, bool towardsJ) {
  Pt p[4];
  if (!projectedNodes(s, kind, index, p)) return false;
  Pt a;
  if (kind == WallMember) {
    a = towardsJ ? mid(mid(p[3], p[2]), centre(p)) : mid(mid(p[1], p[0]), centre(p));
  } else {
    const Pt m = mid(p[1], p[0]);
    const Pt q = mid(towardsJ ? p[1] : p[0], m);
    a = s.data.variant == Variant::M ? q : mid(m, q);
    setBaseline(s, p);
  }
  X = a.x;
  Y = a.y;
  return true;
}

} // namespace

bool GetMemberNumberPoint(Session &s, float &X, float &Y, int kind, int index) {
  return labelAnchor(s, X, Y, kind, index, true);
}

bool GetSectionNamePoint(Session &s, float &X, float &Y, int kind, int index) {
  return labelAnchor(s, X, Y, kind, index, false);
}

} // namespace qora::engine
