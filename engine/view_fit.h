#pragma once
// Where the model lies on the picture plane and the picture's user scale
// that makes it (or the displayed selection) fill the window, refusing
// scales that would put the model outside the 16-bit device coordinates.
#include <cstdint>

namespace qora::engine {

struct Session;

// The operation in progress around FitViewScale (FitOperation).
enum FitOperationKind : std::int16_t { FitNone = 0, FitZoom = 1, FitResize = 2, FitMove = 3 };

// VirtualRangeLimits from the screen's twips per pixel; once at start-up.
void ComputeVirtualRangeLimits(Session &s, double twipsPerPixelX, double twipsPerPixelY);

// Box of all projected nodes (ProjectedExtents), ModelExtents, sums, ranges,
// ModelSize; the current window's ViewBox := ProjectedExtents.
void ComputeModelExtents(Session &s);
// Widens a projected side narrower than 0.01 (around 0 of the picture).
void FixDegenerateExtents(Session &s);
// ViewBox := box of the projected nodes of the displayed elements and the
// listed nodes; in perspective the target becomes the node centroid.
void ComputeSelectionExtents(Session &s);
// Fits the current window's screen surface to ViewBox; mode 0 everywhere but
// the zoom rectangle (1).
void FitViewScale(Session &s, std::int16_t mode);
// Whether the current window shows its fitted view: not zoomed or moved by
// the user since FitViewScale last fitted it to the model or the selection.
bool ShowsFittedView(const Session &s);
// Perspective: target := node centroid, an eye inside the model box is moved
// out; parallel: a zero viewing direction becomes the default one.
void CheckViewPoint(Session &s);

} // namespace qora::engine
