#include "engine/view_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/projection.h"
#include "engine/session.h"

namespace qora::engine {

namespace {

const char *const ZoomBeyondRangeMessage = "この拡大操作は、仮想の描画範囲を越えます。";
const char *const EyeInsideMessage =
    "建物の中に視点位置があるので、視点位置を無限遠点に移動します。";

int nodeRows(const data::ModelTables &m) {
  return std::max(0, std::min<int>(m.NodeCount, int(m.NodeTable.size()) - 1));
}

bool hasWindow(const Session &s) {
  return s.CurrentWindow >= 0 && std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

// Steps 6 to 8 of the fit: the user scale for `scale` twips per unit,
// centred on the view box, the digit width and the visible range.
void applyScale(Session &s, Surface &pic, const std::array<float, 4> &box, float scale, double W,
                double H) {
  UserScale us;
  us.width = float(W / scale);
  us.height = float(-H / scale);
  us.top = float((double(box[2]) + box[3] - us.height) * 0.5);
  us.left = float((double(box[0]) + box[1] - us.width) * 0.5);
  pic.setUserScale(us);
  pic.setBaseFont(pic.baseFontName(), 9.75);
  s.draw.DigitWidth[DeviceScreen] = float(pic.textWidth("0"));
  const UserScale back = pic.userScale();
  s.draw.VisibleRange = {float(back.left), float(back.left + back.width),
                         float(back.top + back.height), float(back.top)};
}

// Widens a box (xmin, xmax, ymin, ymax) to a projected point, with the two
// strict tests per axis.
void extendBox(float *box, float X, float Y) {
  if (X < box[0]) box[0] = X;
  if (X > box[1]) box[1] = X;
  if (Y < box[2]) box[2] = Y;
  if (Y > box[3]) box[3] = Y;
}

bool usableScale(float scale) {
  return std::isfinite(scale) && scale > 0.00001f;
}

} // namespace

void ComputeVirtualRangeLimits(Session &s, double tx, double ty) {
  s.VirtualRangeLimits = {std::int32_t(tx * 32767), std::int32_t(tx * -32768),
                          std::int32_t(ty * 32767), std::int32_t(ty * -32768)};
}

void ComputeModelExtents(Session &s) {
  const data::ModelTables &m = s.data.model;
  auto &pe = s.ProjectedExtents;
  auto &me = s.ModelExtents;
  pe = {1e10f, -1e7f, 1e10f, -1e7f};
  me = {1e10f, -1e7f, 1e10f, -1e7f, 1e10f, -1e7f};
  s.NodeCoordinateSums = {0, 0, 0};
  const bool projected = hasWindow(s);
  const int n = nodeRows(m);
  for (int i = 1; i <= n; ++i) {
    const data::NodeEntry &e = m.NodeTable[i];
    if (projected) {
      float X = 0, Y = 0;
      ProjectPoint(s, e.x, e.y, e.z, X, Y);
      extendBox(pe.data(), X, Y);
    }
    const float c[3] = {e.x, e.y, e.z};
    for (int k = 0; k < 3; ++k) {
      if (c[k] < me[2 * k]) me[2 * k] = c[k];
      if (c[k] > me[2 * k + 1]) me[2 * k + 1] = c[k];
      s.NodeCoordinateSums[k] += c[k];
    }
  }
  FixDegenerateExtents(s);
  if (projected) s.WindowViews[s.CurrentWindow].ViewBox = pe;
  for (int k = 0; k < 3; ++k)
    s.ModelRanges[k] = me[2 * k + 1] - me[2 * k];
  s.ModelSize = s.ModelRanges[0];
  if (s.ModelRanges[1] > s.ModelSize) s.ModelSize = s.ModelRanges[1];
  if (s.ModelRanges[2] > s.ModelSize) s.ModelSize = s.ModelRanges[2];
}

void FixDegenerateExtents(Session &s) {
  auto &pe = s.ProjectedExtents;
  float side[2] = {pe[1] - pe[0], pe[3] - pe[2]};
  bool degenerate[2];
  float b[2];
  for (int k = 0; k < 2; ++k) {
    degenerate[k] = 0.01f > std::fabs(side[k]);
    b[k] = degenerate[k] ? 1e30f : side[k];
  }
  float t = b[0];
  if (b[0] > b[1]) t = b[1];
  // A flat side is widened around its own centre: around 0 of the picture
  // plane, a single column or a frame seen edge-on away from the origin
  // would lie outside the fitted picture.
  for (int k = 0; k < 2; ++k) {
    if (degenerate[k]) {
      const float centre = (pe[2 * k] + pe[2 * k + 1]) * 0.5f;
      pe[2 * k] = centre - 0.5f * t;
      pe[2 * k + 1] = centre + 0.5f * t;
    }
  }
}

void ComputeSelectionExtents(Session &s) {
  if (!hasWindow(s)) return;
  const data::ModelTables &m = s.data.model;
  const int w = s.CurrentWindow;
  WindowView &view = s.WindowViews[w];
  float box[4] = {1e38f, -1e38f, 1e38f, -1e38f};
  const int nodes = nodeRows(m);
  if (view.Projection == 1 && m.NodeCount > 0) {
    for (int k = 0; k < 3; ++k)
      view.Target[k] = s.NodeCoordinateSums[k] / float(m.NodeCount);
  }
  auto extend = [&](int index) {
    if (index < 1 || index > nodes) return;
    const data::NodeEntry &e = m.NodeTable[index];
    float X = 0, Y = 0;
    ProjectPoint(view, e.x, e.y, e.z, X, Y);
    extendBox(box, X, Y);
  };
  if (std::size_t(w) < s.MemberDrawCodes.size()) {
    const auto &codes = s.MemberDrawCodes[w];
    const int beams = m.BeamCount, trusses = m.TrussCount;
    const int total = std::min<int>(m.MemberTotal, int(codes.size()) - 1);
    for (int el = 1; el <= total; ++el) {
      if (codes[el] == 0) continue;
      if (el <= beams) {
        if (std::size_t(el) >= m.BeamTable.size()) continue;
        extend(m.BeamTable[el].nodeI);
        extend(m.BeamTable[el].nodeJ);
      } else if (el <= beams + trusses) {
        const std::size_t j = std::size_t(el - beams);
        if (j >= m.TrussTable.size()) continue;
        extend(m.TrussTable[j].nodeI);
        extend(m.TrussTable[j].nodeJ);
      } else {
        const std::size_t j = std::size_t(el - beams - trusses);
        if (j >= m.WallTable.size()) continue;
        for (int c : m.WallTable[j].corners)
          extend(c);
      }
    }
  }
  if (std::size_t(w) < s.NodeListed.size()) {
    const auto &listed = s.NodeListed[w];
    const int n = std::min<int>(nodes, int(listed.size()) - 1);
    for (int i = 1; i <= n; ++i)
      if (listed[i] != 0) extend(i);
  }
  view.ViewBox = {box[0], box[1], box[2], box[3]};
}

void FitViewScale(Session &s, std::int16_t mode) {
  if (!hasWindow(s)) return;
  WindowView &view = s.WindowViews[s.CurrentWindow];
  view.Zoomed = 0;
  // A zoom or a move leaves the fitted view, a fit comes back to it; a
  // resize fits the same box again and shows what it showed before.
  if (std::size_t(s.CurrentWindow) < s.WindowViewAdjusted.size()) {
    std::int16_t &adjusted = s.WindowViewAdjusted[std::size_t(s.CurrentWindow)];
    if (s.FitOperation == FitZoom || s.FitOperation == FitMove)
      adjusted = 1;
    else if (s.FitOperation == FitNone)
      adjusted = 0;
  }
  const float oldScale = s.ViewScale;
  Surface *pic = s.draw.screen;
  if (!pic) return;
  const auto &box = view.ViewBox;
  float sx = (box[1] - box[0]) * 1.2f;
  float sy = (box[3] - box[2]) * 1.2f;
  if (mode == 0) {
    if (sx == 0) sx = 1.0f;
    if (sy == 0) sy = 1.0f;
  }
  const double W = pic->pixelWidth() * pic->twipsPerPixelX();
  const double H = pic->pixelHeight() * pic->twipsPerPixelY();
  float scale = std::fabs(float(W / sx));
  if (std::fabs(float(H / sy)) < scale) scale = std::fabs(float(H / sy));
  if (!usableScale(scale)) {
    s.ViewScale = oldScale;
    return;
  }
  s.ViewScale = scale;
  applyScale(s, *pic, box, scale, W, H);

  if (s.VirtualRangeLimits == std::array<std::int32_t, 4>{})
    ComputeVirtualRangeLimits(s, pic->twipsPerPixelX(), pic->twipsPerPixelY());
  const auto &lim = s.VirtualRangeLimits;
  const auto &pe = s.ProjectedExtents;
  const auto &vr = s.draw.VisibleRange;
  const double left = (double(pe[0]) - vr[0]) * scale;
  const double right = (double(pe[1]) - vr[0]) * scale;
  const double top = (double(vr[3]) - pe[3]) * scale;
  const double bottom = (double(vr[3]) - pe[2]) * scale;
  if (left >= lim[1] && right <= lim[0] && top >= lim[3] && bottom <= lim[2]) return;

  if (s.FitOperation == FitZoom && s.data.messages)
    s.data.messages->show(ZoomBeyondRangeMessage, {}, platform::Buttons::Ok);
  s.ViewScale = oldScale;
  // Back to the previous magnification, centred on the caller's box; with no
  // previous fit there is nothing to go back to and the picture stays.
  if (usableScale(oldScale)) applyScale(s, *pic, box, oldScale, W, H);
}

bool ShowsFittedView(const Session &s) {
  const std::size_t w = std::size_t(s.CurrentWindow);
  return !(s.CurrentWindow >= 0 && w < s.WindowViewAdjusted.size() && s.WindowViewAdjusted[w] == 1);
}

void CheckViewPoint(Session &s) {
  if (!hasWindow(s)) return;
  WindowView &view = s.WindowViews[s.CurrentWindow];
  const data::ModelTables &m = s.data.model;
  if (view.Projection == 1) {
    // Without nodes there is no centroid; the target stays where it was.
    if (m.NodeCount > 0)
      for (int k = 0; k < 3; ++k)
        view.Target[k] = s.NodeCoordinateSums[k] / float(m.NodeCount);
    const auto &me = s.ModelExtents;
    const auto &e = view.Eye;
    const bool inside = me[0] <= e[0] && e[0] <= me[1] && me[2] <= e[1] && e[1] <= me[3] &&
                        me[4] <= e[2] && e[2] <= me[5];
    if (inside) {
      // A model without extent (one node) would put the eye back on the
      // target; one drawing unit stands in for its size then.
      const float d = 30.0f * (s.ModelSize > 0 ? s.ModelSize : 1.0f);
      view.Eye = {view.Target[0] + d, view.Target[1] - d, view.Target[2] + d};
      if (s.data.messages) s.data.messages->show(EyeInsideMessage, "QORA", platform::Buttons::Ok);
    }
  }
  if (view.Projection == 0 && view.Eye[0] == 0 && view.Eye[1] == 0 && view.Eye[2] == 0)
    view.Eye = {1.0f, -1.0f, 0.9902427f};
}

} // namespace qora::engine
