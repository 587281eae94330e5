#include "engine/layer_axes.h"

#include <cmath>

#include "engine/layer_common.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::engine {
namespace {

constexpr float Pi = 3.14159f;
constexpr float HalfPi = 1.570795f;
constexpr const char *GothicFace = "ＭＳ ゴシック";

} // namespace

float AxisArrowAngle(float dx, float dy, float threshold, bool snapHorizontal) {
  if (std::fabs(dx) < threshold) return dy < 0 ? -HalfPi : HalfPi;
  if (snapHorizontal && std::fabs(dy) < threshold) return dx < 0 ? Pi : 0.0f;
  float angle = std::atan(dy / dx);
  if (dx < 0) angle += Pi;
  return angle;
}

void DrawGlobalAxes(Session &s) {
  const std::int16_t device = s.draw.OutputDevice;
  Surface *surface = DeviceSurface(s, device);
  if (!surface || (device != DeviceScreen && device != DevicePrinter)) return;
  if (std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return;
  DrawContext &ctx = s.draw;
  const WindowView &view = s.currentView();

  // 1. Sizes.
  const float L = 5 * ctx.DigitWidth[std::size_t(device)];
  const float P = 8 * ctx.DigitWidth[1];

  // 2. Device set-up.
  const Colour colour = LayerColour(s, device, s.data.settings.GlobalCoordinateColor);
  surface->setBaseFont(GothicFace, 10);
  TextAlignScope align(surface, AlignLeftTop);
  if (device == DevicePrinter) ctx.TextAlignCode = 2;
  surface->setForeColour(colour);

  // 3. Axis directions, turned by the view's in-plane rotation.
  const float sn = view.ViewSinCos[4], cs = view.ViewSinCos[5];
  float X0, Y0;
  ProjectPoint(view, 0, 0, 0, X0, Y0);
  std::array<float, 3> tx{}, ty{};
  for (int k = 0; k < 3; ++k) {
    float X, Y;
    ProjectPoint(view, k == 0 ? L : 0, k == 1 ? L : 0, k == 2 ? L : 0, X, Y);
    tx[std::size_t(k)] = X * cs + Y * sn - X0;
    ty[std::size_t(k)] = -X * sn + Y * cs - Y0;
  }

  // 4. Normalisation.
  float sum = 0;
  for (int k = 0; k < 3; ++k)
    sum += tx[std::size_t(k)] * tx[std::size_t(k)] + ty[std::size_t(k)] * ty[std::size_t(k)];
  const float T = std::sqrt(sum);
  // A view that leaves no direction (no digit width yet, or no projection)
  // has no symbol to draw.
  if (!(T > 0) || !std::isfinite(T)) return;

  // 5. Start point.
  float sx, sy;
  if (device == DeviceScreen) {
    const UserScale us = surface->userScale();
    sx = float(us.left) + 5 * ctx.DigitWidth[0];
    sy = float(us.top + us.height) + 5 * ctx.DigitWidth[0];
  } else {
    const float scale = ctx.PrintScale[1];
    if (!(scale > 0)) return;
    sx = (ctx.PrintAreaBox[0] - ctx.PrintOffsetX) / scale + P;
    sy = -(ctx.PrintAreaBox[3] - ctx.PrintOffsetY) / scale + P;
  }

  // 6 to 8. The arrows.
  const float H = 0.2f * L;
  static constexpr const char *Labels[] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    const float x = tx[std::size_t(k)], y = ty[std::size_t(k)];
    const float length = std::sqrt(x * x + y * y) * L / T;
    const float angle = AxisArrowAngle(x, y, 1e-8f, false);
    DrawLabelledArrow(ctx, device, length, H, sx, sy, angle, 1, colour, Labels[k], 0);
  }
}

bool ComputeMemberLocalAxes(const data::ModelTables &m, int beam, MemberAxisMatrix &matrix) {
  const data::BeamEntry &b = m.BeamTable[std::size_t(beam)];
  const data::NodeEntry &pi = m.NodeTable[std::size_t(b.nodeI)];
  const data::NodeEntry &pj = m.NodeTable[std::size_t(b.nodeJ)];
  const float dx = pj.x - pi.x, dy = pj.y - pi.y, dz = pj.z - pi.z;
  const float l = std::sqrt(std::fabs(dy * dy + dx * dx + dz * dz));
  if (!(l > 0)) return false;
  auto &x = matrix[0];
  x = {dx / l, dy / l, dz / l};
  auto &y = matrix[1];
  y = b.orientation;
  auto &z = matrix[2];
  z = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
  const float zl = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
  if (!(zl > 0) || !std::isfinite(zl)) return false;
  for (float &v : z)
    v /= zl;
  return true;
}

void DrawMemberLocalAxes(Session &s) {
  WindowRows rows;
  if (!CurrentWindowRows(s, rows)) return;
  const std::int16_t device = s.draw.OutputDevice;
  Surface *surface = DeviceSurface(s, device);
  if (!surface || (device != DeviceScreen && device != DevicePrinter)) return;
  const data::ModelTables &m = s.data.model;
  DrawContext &ctx = s.draw;
  WindowView &view = s.currentView();
  const ModelCounts c = SafeCounts(m);

  // 1, 2.
  static constexpr const char *AxisLabels[] = {"Y", "Z"};
  if (c.beams == 0) return;
  std::vector<std::int16_t> &flags = *rows.inRange;
  ExpandLabelFlags(m, BeamsKind, view.LocalAxes.List, flags, c.beams);
  if (RangeDrawsNothing(m, BeamsKind, view.LocalAxes.List, flags, c.beams)) return;

  // 3. Device set-up.
  const double previousSize = surface->baseFontSize();
  surface->setBaseFont(GothicFace, device == DevicePrinter ? 6.75 : 7.5);
  const Colour colour = LayerColour(s, device, s.data.settings.MemberCoordinateColor);
  TextAlignScope align(surface, AlignLeftTop);
  if (device == DevicePrinter) ctx.TextAlignCode = 2;

  // 4. Sizes.
  const float L = 2.5f * ctx.DigitWidth[std::size_t(device)];
  const float head = 0.3f * L;
  const float threshold = 0.1f * L;

  // 5. The beams.
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  for (int j = 1; j <= c.beams; ++j) {
    if (codes[std::size_t(j)] <= 0 || flags[std::size_t(j)] <= 0) continue;
    const data::BeamEntry &b = m.BeamTable[std::size_t(j)];
    if (!ValidNode(m, b.nodeI, c.nodes) || !ValidNode(m, b.nodeJ, c.nodes)) continue;
    MemberAxisMatrix axes;
    // A beam without length or with its orientation along its axis has no
    // local z axis; it gets no arrows.
    if (!ComputeMemberLocalAxes(m, j, axes)) continue;
    const data::NodeEntry &pi = m.NodeTable[std::size_t(b.nodeI)];
    const data::NodeEntry &pj = m.NodeTable[std::size_t(b.nodeJ)];
    const float mx = (pi.x + pj.x) / 2, my = (pi.y + pj.y) / 2, mz = (pi.z + pj.z) / 2;
    float Xm, Ym;
    ProjectPoint(view, mx, my, mz, Xm, Ym);
    std::array<float, 2> tipX{}, tipY{}, length{};
    for (int k = 0; k < 2; ++k) {
      const auto &axis = axes[std::size_t(k + 1)];
      ProjectPoint(view, mx + L * axis[0], my + L * axis[1], mz + L * axis[2], tipX[std::size_t(k)],
                   tipY[std::size_t(k)]);
      const float dx = tipX[std::size_t(k)] - Xm, dy = tipY[std::size_t(k)] - Ym;
      length[std::size_t(k)] = std::sqrt(dx * dx + dy * dy);
    }
    float &ly = length[0], &lz = length[1];
    if (ly > lz) {
      lz = L * lz / ly;
      ly = L;
    } else if (lz > 0) {
      ly = L * ly / lz;
      lz = L;
    } else {
      continue; // both axes along the line of sight
    }
    for (int k = 0; k < 2; ++k) {
      if (!(length[std::size_t(k)] > threshold)) continue;
      const float dx = tipX[std::size_t(k)] - Xm, dy = tipY[std::size_t(k)] - Ym;
      const float angle = AxisArrowAngle(dx, dy, threshold, true);
      DrawLabelledArrow(ctx, device, length[std::size_t(k)], head, Xm, Ym, angle, 1, colour,
                        AxisLabels[k], 1);
    }
  }

  // 6. The font size back; the face stays.
  surface->setBaseFont(GothicFace, previousSize);
}

} // namespace qora::engine
