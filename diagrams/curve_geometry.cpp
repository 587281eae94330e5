#include "diagrams/curve_geometry.h"

#include <cmath>

#include "engine/member_geometry.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/session.h"

namespace qora::diagrams {

namespace {

void project(const engine::Session &s, float x, float y, float z, std::array<float, 2> &out) {
  engine::ProjectPoint(s, x, y, z, out[0], out[1]);
  engine::AdjustDrawPoint(out[0], out[1]);
}

// The member point at parameter t plus ordinate·d, projected.
void projectOnMember(const engine::Session &s, const Vec3 &i, const Vec3 &j, float t,
                     float ordinate, const Vec3 &d, std::array<float, 2> &out) {
  project(s, i[0] + (j[0] - i[0]) * t + ordinate * d[0], i[1] + (j[1] - i[1]) * t + ordinate * d[1],
          i[2] + (j[2] - i[2]) * t + ordinate * d[2], out);
}

double memberLength(const Vec3 &i, const Vec3 &j) {
  const double dx = double(j[0]) - i[0], dy = double(j[1]) - i[1], dz = double(j[2]) - i[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

bool ComputeMemberDirection(const engine::Session &s, int element, Vec3 &x, Vec3 &v, Vec3 &w) {
  x = v = w = {0, 0, 0};
  const data::ModelTables &m = s.data.model;
  float xi, yi, zi, xj, yj, zj;
  if (!engine::GetMemberEndCoordinates(xi, yi, zi, xj, yj, zj, element, m)) return false;
  if (element >= 1 && std::size_t(element) < m.ElementAxisTable.size())
    v = m.ElementAxisTable[std::size_t(element)];
  const double dx = double(xj) - xi, dy = double(yj) - yi, dz = double(zj) - zi;
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A member of no length has no axes; zero vectors draw nothing.
  if (len <= 0) return false;
  x = {float(dx / len), float(dy / len), float(dz / len)};
  const double cx = double(x[1]) * v[2] - double(x[2]) * v[1];
  const double cy = double(x[2]) * v[0] - double(x[0]) * v[2];
  const double cz = double(x[0]) * v[1] - double(x[1]) * v[0];
  const double cl = std::sqrt(cx * cx + cy * cy + cz * cz);
  if (cl > 0) w = {float(cx / cl), float(cy / cl), float(cz / cl)};
  return true;
}

std::int16_t CompareProjectedLengths(const engine::Session &s, const Vec3 &a, const Vec3 &b) {
  std::array<float, 2> o, pa, pb;
  project(s, 0, 0, 0, o);
  project(s, a[0], a[1], a[2], pa);
  project(s, b[0], b[1], b[2], pb);
  const float d1 = (pa[0] - o[0]) * (pa[0] - o[0]) + (pa[1] - o[1]) * (pa[1] - o[1]);
  const float d2 = (pb[0] - o[0]) * (pb[0] - o[0]) + (pb[1] - o[1]) * (pb[1] - o[1]);
  std::int16_t result = 1;
  if (d2 > d1) result = 2;
  const float sum = d1 + d2;
  // Two vectors that both vanish in the view look equally long.
  if (sum <= 0 || std::fabs(d2 - d1) / sum < 0.002f) result = 3;
  return result;
}

int ComputeMomentCurvePoints(const engine::Session &s, CurveTables &t, float A, float B, float C,
                             int n, const Vec3 &i, const Vec3 &j, const Vec3 &d, int q) {
  if (n < 6) {
    int r = (std::fabs(C) < 5e-6f && A * B < 0) ? 2 : q;
    if (r < 2) r = 2;
    t.CurvePoints.assign(std::size_t(r) + 1, {0.0f, 0.0f});
    const float a1 = 4 * C - 3 * A - B, a2 = 2 * A + 2 * B - 4 * C;
    const float step = 1.0f / float(r - 1);
    const Vec3 dm = {(j[0] - i[0]) * step, (j[1] - i[1]) * step, (j[2] - i[2]) * step};
    float u = 0;
    Vec3 p = i;
    for (int k = 1; k <= r; ++k) {
      const float U = A + a1 * u + a2 * u * u;
      project(s, p[0] + U * d[0], p[1] + U * d[1], p[2] + U * d[2], t.CurvePoints[std::size_t(k)]);
      // Parameter and member point advance step by step.
      u += step;
      p = {p[0] + dm[0], p[1] + dm[1], p[2] + dm[2]};
    }
    return r;
  }

  if (t.stationCount() < n) t.CurveStations.resize(std::size_t(n) + 1, {0.0f, 0.0f});
  auto &st = t.CurveStations;
  const double L = memberLength(i, j);
  const double half = L / 2, tol = 5e-6 * L;
  int r = n;
  int found = 0;
  for (int k = 2; k <= n - 2; ++k)
    if (double(st[std::size_t(k)][0]) >= half - tol) {
      found = k;
      break;
    }
  const std::array<float, 2> centre = {float(half), C};
  if (found == 0) {
    st[std::size_t(n - 1)] = centre;
  } else if (double(st[std::size_t(found)][0]) > half + tol) {
    for (int k = n - 2; k >= found; --k)
      st[std::size_t(k + 1)] = st[std::size_t(k)];
    st[std::size_t(found)] = centre;
  } else {
    st[std::size_t(found)] = centre;
    r = n - 1;
  }
  st[1] = {0.0f, A};
  st[std::size_t(r)] = {float(L), B};
  t.CurvePoints.assign(std::size_t(r) + 1, {0.0f, 0.0f});
  for (int k = 1; k <= r; ++k) {
    const float u = L > 0 ? float(st[std::size_t(k)][0] / L) : 0.0f;
    projectOnMember(s, i, j, u, st[std::size_t(k)][1], d, t.CurvePoints[std::size_t(k)]);
  }
  return r;
}

int ComputeAxialCurvePoints(const engine::Session &s, CurveTables &t, float A, float B, int n,
                            const Vec3 &i, const Vec3 &j, const Vec3 &d) {
  if (n <= 4 || t.stationCount() < n) {
    t.CurvePoints.assign(3, {0.0f, 0.0f});
    projectOnMember(s, i, j, 0, A, d, t.CurvePoints[1]);
    projectOnMember(s, i, j, 1, B, d, t.CurvePoints[2]);
    return 2;
  }
  const double L = memberLength(i, j);
  t.CurvePoints.assign(std::size_t(n) + 1, {0.0f, 0.0f});
  for (int k = 1; k <= n; ++k) {
    const auto &st = t.CurveStations[std::size_t(k)];
    const float u = L > 0 ? float(st[0] / L) : 0.0f;
    projectOnMember(s, i, j, u, st[1], d, t.CurvePoints[std::size_t(k)]);
  }
  return n;
}

void ComputeForceArrowGeometry(const engine::Session &s, float &length, float &angle,
                               const Vec3 &base, const Vec3 &direction1, const Vec3 &direction2,
                               float value, std::int16_t selector) {
  const Vec3 &d = selector == 2 ? direction2 : direction1;
  std::array<float, 2> p0, p1;
  project(s, base[0], base[1], base[2], p0);
  project(s, base[0] + value * d[0], base[1] + value * d[1], base[2] + value * d[2], p1);
  const float dx = p1[0] - p0[0], dy = p1[1] - p0[1];
  // Squared in double: the square of a force near the top of the float range
  // overflows, and the scale that makes its arrow short comes only after.
  length = float(std::hypot(double(dx), double(dy)));
  if (value < 0) length = -length;
  if (std::fabs(length) <= 1e-6f) {
    angle = 0;
    return;
  }
  const float a = dx == 0 ? 1.570795f : std::atan(dy / dx);
  angle = a * 180.0f / 3.14159f;
}

} // namespace qora::diagrams
