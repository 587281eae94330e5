#pragma once
// Model point (x, y, z with z up) to drawing coordinates of the current
// window: X to the viewer's right, Y up, on the picture plane perpendicular
// to the viewing direction; parallel or perspective by the view record.
#include "engine/window_view.h"

namespace qora::engine {

struct Session;

// |V|² − P·V: how far P lies in front of the eye plane, times |V|.
double ComputeViewDepth(double Vx, double Vy, double Vz, double Px, double Py, double Pz);

// Projects with the projection, target and eye of `view`.
void ProjectPoint(const WindowView &view, float x, float y, float z, float &X, float &Y);
// Projects for the window `CurrentWindow`.
void ProjectPoint(const Session &s, float x, float y, float z, float &X, float &Y);

// Announces a changed view or model: the next redraw measures and fits the
// view again (ViewDirty) unless the user has zoomed or moved it since its
// last fit.
void ViewChangedHook(Session &s);

} // namespace qora::engine
