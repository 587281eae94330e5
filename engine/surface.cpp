#include "engine/surface.h"

#include <algorithm>
#include <cmath>

namespace qora::engine {

void Surface::arc(double x, double y, double r, double start, double end, Colour c) {
  // Fallback for surfaces without an arc of their own: a fine polyline.
  double sweep = end - start;
  while (sweep <= 0) sweep += 2 * M_PI;
  int steps = std::max(8, int(sweep / (M_PI / 36)));
  double px = x + r * std::cos(start), py = y + r * std::sin(start);
  for (int i = 1; i <= steps; ++i) {
    double a = start + sweep * i / steps;
    double nx = x + r * std::cos(a), ny = y + r * std::sin(a);
    line(px, py, nx, ny, c);
    px = nx;
    py = ny;
  }
}

} // namespace qora::engine
