#include "engine/projection.h"

#include <cmath>

#include "engine/session.h"
#include "engine/view_fit.h"

namespace qora::engine {

double ComputeViewDepth(double Vx, double Vy, double Vz, double Px, double Py, double Pz) {
  return (Px - Vx) * -Vx - Vy * (Py - Vy) - Vz * (Pz - Vz);
}

void ProjectPoint(const WindowView &view, float x, float y, float z, float &X, float &Y) {
  double P[3] = {x, y, z};
  double V[3];
  double Q[3];
  const bool perspective = view.Projection == 1;
  if (perspective) {
    for (int k = 0; k < 3; ++k) {
      P[k] -= view.Target[k];
      V[k] = double(view.Eye[k]) - double(view.Target[k]);
    }
  } else {
    for (int k = 0; k < 3; ++k)
      V[k] = view.Eye[k];
  }
  const double vv = V[0] * V[0] + V[1] * V[1] + V[2] * V[2];
  auto dot = [](const double *a, const double *b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };

  if (perspective) {
    const double nudge = std::pow(10.0, -6.0);
    const double d = ComputeViewDepth(V[0], V[1], V[2], P[0], P[1], P[2]);
    if (d < 0) {
      // Behind the eye: pulled along the line from the target onto the eye
      // plane, then nudged just in front of it.
      const double pv = dot(P, V);
      if (pv != 0) {
        const double f = vv / pv;
        for (double &p : P)
          p *= f;
      }
      for (int k = 0; k < 3; ++k)
        P[k] -= nudge * V[k];
    } else if (d == 0) {
      for (int k = 0; k < 3; ++k)
        P[k] -= nudge * V[k];
    }
    const double den = dot(P, V) - vv;
    const double t = den == 0 ? 0.0 : vv / den;
    for (int k = 0; k < 3; ++k)
      Q[k] = V[k] + t * (V[k] - P[k]);
  } else {
    // Zero viewing direction: the picture plane is undefined; every point
    // goes to the origin rather than dividing by zero.
    const double f = vv == 0 ? 0.0 : dot(P, V) / vv;
    for (int k = 0; k < 3; ++k)
      Q[k] = vv == 0 ? 0.0 : P[k] - f * V[k];
  }

  const double horizontal = std::sqrt(V[0] * V[0] + V[1] * V[1]);
  const double qq = dot(Q, Q);
  const double qlen = std::sqrt(qq);
  double outX = 0, outY = 0;
  if (horizontal == 0) {
    // Looking straight down or up: the model's x axis is the picture's
    // horizontal and y (mirrored when looking up) its vertical, so that
    // right × up still points towards the viewer.
    outX = Q[0];
    outY = V[2] >= 0 ? Q[1] : -Q[1];
  } else {
    double H = 0;
    if (!(Q[0] == 0 && Q[1] == 0 && Q[2] == 0))
      H = (-Q[0] * V[1] + Q[1] * V[0]) / (horizontal * qlen);
    outX = qlen * H;
    const double rest = std::sqrt(std::fabs(qq - outX * outX));
    outY = Q[2] > 0 ? rest : (Q[2] < 0 ? -rest : 0.0);
  }
  X = static_cast<float>(outX);
  Y = static_cast<float>(outY);
}

void ProjectPoint(const Session &s, float x, float y, float z, float &X, float &Y) {
  // Without a window there is no view to project with; the point goes to the
  // origin rather than ending the program.
  if (s.CurrentWindow < 0 || std::size_t(s.CurrentWindow) >= s.WindowViews.size()) {
    X = 0;
    Y = 0;
    return;
  }
  ProjectPoint(s.WindowViews[std::size_t(s.CurrentWindow)], x, y, z, X, Y);
}

void ViewChangedHook(Session &s) {
  // The view-changing commands mark the view dirty before they call this;
  // the re-read of the model on the DDE command "Redraw" announces itself
  // only here. A window that shows its fitted view is measured and fitted
  // to the changed model again; one the user has zoomed or moved keeps that
  // view.
  if (ShowsFittedView(s)) s.ViewDirty = 1;
}

} // namespace qora::engine
