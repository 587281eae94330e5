#include "engine/layer_members.h"

#include <cmath>

#include "engine/dxf_entities.h"
#include "engine/layer_common.h"
#include "engine/member_geometry.h"
#include "engine/primitives.h"
#include "engine/projection.h"

namespace qora::engine {
namespace {

constexpr const char *GothicFace = "ＭＳ ゴシック";
constexpr Colour White = 0xFFFFFF;
// Width of "0" in centimetres of a 9-point half-width face: the printer's
// measure when an export runs with no printer set up.
constexpr float FallbackPrinterDigitWidth = 0.15875f;

} // namespace

float MeasureWallHalfWidth(Session &s, std::int16_t device) {
  if (device == DeviceScreen) {
    Surface *screen = s.draw.screen;
    if (!screen) return 0.0f;
    const std::string name = screen->baseFontName();
    const double size = screen->baseFontSize();
    screen->setBaseFont(GothicFace, 10);
    const float width = float(screen->textWidth("0"));
    screen->setBaseFont(name, size);
    return width * 0.15f;
  }
  Surface *printer = s.draw.printer;
  if (!printer) return FallbackPrinterDigitWidth * 0.15f;
  const std::string name = printer->baseFontName();
  const double size = printer->baseFontSize();
  printer->setBaseFont(GothicFace, size);
  const float width = float(printer->textWidth("0"));
  printer->setBaseFont(name, size);
  return width * 0.15f;
}

void DrawFrameMembers(Session &s) {
  WindowRows rows;
  if (!CurrentWindowRows(s, rows)) return;
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &settings = s.data.settings;
  const std::int16_t device = s.draw.OutputDevice;
  const bool dxf = device == DeviceDxf;
  Surface *surface = DeviceSurface(s, device);
  if (!dxf && !surface) return;
  DrawContext &ctx = s.draw;
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  const auto &layerNames = s.dxf.DxfLayerNames;

  // 1. Device set-up.
  Colour colour = ToColour(settings.ModelDrawColor);
  if (device == DevicePrinter && (settings.ColorPrint == 0 || colour == White)) colour = 0;
  if (dxf) {
    values.LineType = "CONTINUOUS";
    values.LineColour = 7;
    values.CircleColour = 7;
    values.CircleRadius = 5.0f;
  } else {
    surface->setLineWidth(settings.FrameLineWidth);
  }

  const ModelCounts c = SafeCounts(m);
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  ProjectedNodes projected;
  if (!dxf) projected.build(s, c.nodes);

  // 2, 3. Beams and trusses.
  auto lineMember = [&](int element, int nodeI, int nodeJ) {
    if (codes[std::size_t(element)] == 0) return;
    if (!ValidNode(m, nodeI, c.nodes) || !ValidNode(m, nodeJ, c.nodes)) return;
    if (dxf) {
      const data::NodeEntry &p = m.NodeTable[std::size_t(nodeI)];
      const data::NodeEntry &q = m.NodeTable[std::size_t(nodeJ)];
      values.LineStart = {p.x, p.y, p.z};
      values.LineEnd = {q.x, q.y, q.z};
      WriteDxfLine(s.dxf);
      return;
    }
    DrawClippedLine(ctx, device, projected.x(nodeI), projected.y(nodeI), projected.x(nodeJ),
                    projected.y(nodeJ), colour);
  };
  if (dxf) values.LineLayer = layerNames[DxfLayerBeam];
  for (int b = 1; b <= c.beams; ++b)
    lineMember(b, m.BeamTable[std::size_t(b)].nodeI, m.BeamTable[std::size_t(b)].nodeJ);
  if (dxf) values.LineLayer = layerNames[DxfLayerTruss];
  for (int t = 1; t <= c.trusses; ++t)
    lineMember(c.beams + t, m.TrussTable[std::size_t(t)].nodeI, m.TrussTable[std::size_t(t)].nodeJ);

  // 4, 5. Walls.
  if (c.walls > 0) {
    const float wallHalfWidth = MeasureWallHalfWidth(s, dxf ? std::int16_t(DevicePrinter) : device);
    float h = wallHalfWidth;
    if (device != DeviceScreen) {
      // Paper centimetres back to drawing units; a page set-up that left no
      // positive scale gives no offset rather than a division by zero.
      const float printScale = ctx.PrintScale[1];
      h = (printScale > 0 && std::isfinite(printScale)) ? wallHalfWidth / printScale : 0.0f;
    }
    if (dxf) values.LineLayer = layerNames[DxfLayerWall];
    for (int w = 1; w <= c.walls; ++w) {
      const int e = c.beams + c.trusses + w;
      if (codes[std::size_t(e)] == 0) continue;
      const auto &corners = m.WallTable[std::size_t(w)].corners;
      bool cornersValid = true;
      for (int k = 0; k < 4; ++k)
        cornersValid = cornersValid && ValidNode(m, corners[std::size_t(k)], c.nodes);
      if (!cornersValid) continue;
      float ax, ay, az, bx, by, bz;
      // A panel too small to have a centre line is left out on every device.
      if (!GetMemberEndCoordinates(ax, ay, az, bx, by, bz, e, m)) continue;
      float X1, Y1, X2, Y2;
      ProjectPoint(s, ax, ay, az, X1, Y1);
      ProjectPoint(s, bx, by, bz, X2, Y2);
      AdjustDrawPoint(X1, Y1);
      AdjustDrawPoint(X2, Y2);
      const float dx = X1 - X2, dy = Y1 - Y2;
      const float sq = dx * dx + dy * dy;
      if (!(sq >= 0.00001f)) continue; // seen end-on (or not a number)
      const float L = std::sqrt(sq);
      const float ox = -h * dy / L, oy = h * dx / L;
      const data::NodeEntry &C1 = m.NodeTable[std::size_t(corners[0])];
      const data::NodeEntry &C2 = m.NodeTable[std::size_t(corners[1])];
      const data::NodeEntry &C3 = m.NodeTable[std::size_t(corners[2])];
      const data::NodeEntry &C4 = m.NodeTable[std::size_t(corners[3])];
      if (dxf) {
        const double ddx = double(C1.x) - ax, ddy = double(C1.y) - ay, ddz = double(C1.z) - az;
        const double D = std::sqrt(ddx * ddx + ddy * ddy + ddz * ddz);
        // Corner 1 on the centre line: no direction to offset along.
        const float k = D > 1e-12 ? float(h / D) : 0.0f;
        auto line = [&](DxfPoint p, DxfPoint q) {
          values.LineStart = p;
          values.LineEnd = q;
          WriteDxfLine(s.dxf);
        };
        auto off = [&](const data::NodeEntry &C) {
          return DxfPoint{k * (C.x - ax), k * (C.y - ay), k * (C.z - az)};
        };
        const DxfPoint o1 = off(C1), o2 = off(C2);
        line({ax + o1.x, ay + o1.y, az + o1.z}, {bx + o1.x, by + o1.y, bz + o1.z});
        line({ax + o2.x, ay + o2.y, az + o2.z}, {bx + o2.x, by + o2.y, bz + o2.z});
        line({C1.x, C1.y, C1.z}, {ax, ay, az});
        line({C2.x, C2.y, C2.z}, {ax, ay, az});
        line({C3.x, C3.y, C3.z}, {bx, by, bz});
        line({C4.x, C4.y, C4.z}, {bx, by, bz});
        continue;
      }
      DrawClippedLine(ctx, device, X1 - ox, Y1 - oy, X2 - ox, Y2 - oy, colour);
      DrawClippedLine(ctx, device, X1 + ox, Y1 + oy, X2 + ox, Y2 + oy, colour);
      const int n1 = corners[0], n2 = corners[1], n3 = corners[2], n4 = corners[3];
      DrawClippedLine(ctx, device, projected.x(n1), projected.y(n1), X1, Y1, colour);
      DrawClippedLine(ctx, device, X1, Y1, projected.x(n2), projected.y(n2), colour);
      DrawClippedLine(ctx, device, projected.x(n3), projected.y(n3), X2, Y2, colour);
      DrawClippedLine(ctx, device, X2, Y2, projected.x(n4), projected.y(n4), colour);
    }
  }

  // 6. Circles at the listed nodes.
  const std::vector<std::int16_t> &listed = *rows.listed;
  if (dxf) {
    values.CircleLayer = layerNames[DxfLayerNode];
    for (int n = 1; n <= c.nodes; ++n) {
      if (listed[std::size_t(n)] == 0) continue;
      const data::NodeEntry &e = m.NodeTable[std::size_t(n)];
      WriteDxfNodeCircles(s.dxf, e.x, e.y, e.z);
    }
    return;
  }
  const float r = float(surface->textWidth("a")) * (device == DeviceScreen ? 0.4f : 0.5f);
  for (int n = 1; n <= c.nodes; ++n) {
    if (listed[std::size_t(n)] == 0) continue;
    float X = projected.x(n), Y = projected.y(n);
    AdjustDrawPoint(X, Y);
    DrawPointCircle(ctx, device, X, Y, r, colour);
  }

  // 7. Reset.
  surface->setLineWidth(1);
}

void WriteDxfTitle(Session &s) {
  DxfEntityParameters &values = s.dxf.DxfEntityParameters;
  values.TextLayer = s.dxf.DxfLayerNames[DxfLayerTitle];
  values.TextColour = 7;
  values.TextAlignH = 2;
  values.TextAlignV = 1;
  values.TextExtrusion = {0, 0, 1.0f};
  const float scale = s.dxf.DxfScale;
  const float y = (scale != 0 && std::isfinite(scale)) ? 830.0f / scale : 0.0f;
  values.TextFirstPoint = {0, y, 0};
  values.TextSecondPoint = {0, y, 0};
  values.TextHeight = 20.0f;
  values.TextWidthFactor = 0.5f;
  values.TextRotation = 0;
  values.TextOblique = 0;
  values.TextValue = s.data.model.ModelTitle;
  WriteDxfText(s.dxf);
}

} // namespace qora::engine
