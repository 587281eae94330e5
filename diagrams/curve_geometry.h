#pragma once
// Geometry the moment, shear and axial diagrams share: a member's local
// axes, which of two offset directions looks longer in the view, the
// projected points of a force curve or band, and the projected length and
// angle of one force arrow. Points produced are drawing coordinates of the
// current window.
#include <array>
#include <cstdint>
#include <vector>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

using Vec3 = std::array<float, 3>;

// The two working tables the renderers and the curve procedures exchange.
// Both are indexed from 1 (entry 0 is unused); each entry is a pair.
struct CurveTables {
  // (position from end i along the member, scaled ordinate), model units.
  std::vector<std::array<float, 2>> CurveStations;
  // (X, Y) in drawing coordinates; point 1 at the end-i side.
  std::vector<std::array<float, 2>> CurvePoints;

  // Stations 1 to n, all (0, 0).
  void sizeStations(int n) { CurveStations.assign(std::size_t(n < 0 ? 0 : n) + 1, {0.0f, 0.0f}); }
  int stationCount() const { return int(CurveStations.size()) - 1; }
  int pointCount() const { return CurvePoints.empty() ? 0 : int(CurvePoints.size()) - 1; }
};

// Unit member vector x (end i to end j), the stored orientation vector v of
// the element and the unit vector w = x × v. False when the element has no
// end points (outputs then zero).
bool ComputeMemberDirection(const engine::Session &s, int element, Vec3 &x, Vec3 &v, Vec3 &w);

// 1 when a looks at least as long as b in the view, 2 when b looks longer,
// 3 when the two squared lengths differ by less than 0.2 per cent.
std::int16_t CompareProjectedLengths(const engine::Session &s, const Vec3 &a, const Vec3 &b);

// The moment curve of one member direction into CurvePoints; returns the
// point count. n < 6: the parabola through (0, A), (1/2, C), (1, B) with q
// points, or a straight line when C is nil and A, B change sign. n >= 6:
// the polyline through stations 2..n-2 with the centre (L/2, C) inserted and
// the ends (0, A), (L, B). `d` is the offset direction.
int ComputeMomentCurvePoints(const engine::Session &s, CurveTables &t, float A, float B, float C,
                             int n, const Vec3 &i, const Vec3 &j, const Vec3 &d, int q);

// A band edge into CurvePoints; returns the point count. n <= 4: the
// straight edge i + A·d to j + B·d; otherwise one point per station.
int ComputeAxialCurvePoints(const engine::Session &s, CurveTables &t, float A, float B, int n,
                            const Vec3 &i, const Vec3 &j, const Vec3 &d);

// Projected length (negative for a negative value) and angle in degrees
// (-90 < angle <= 90) of value·d placed at `base`, d being direction 2 when
// selector is 2, else direction 1.
void ComputeForceArrowGeometry(const engine::Session &s, float &length, float &angle,
                               const Vec3 &base, const Vec3 &direction1, const Vec3 &direction2,
                               float value, std::int16_t selector);

} // namespace qora::diagrams
