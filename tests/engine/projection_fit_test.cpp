// Projection, extents, fitting and the eye check on small frames.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/member_geometry.h"
#include "engine/projection.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/view_fit.h"
#include "engine_fixture.h"

namespace qora::engine {
namespace {

using test::EngineFixture;

struct ProjectionCase {
  const char *name;
  std::int16_t projection;
  std::array<float, 3> target, eye, point;
  float X, Y, tolerance;
};

TEST(Projection, KnownPictures) {
  const ProjectionCase cases[] = {
      {"parallel along +y", 0, {}, {0, -1, 0}, {3, 5, 7}, 3, 7, 1e-5f},
      {"default view, origin", 0, {}, {1, -1, 0.9902427f}, {0, 0, 0}, 0, 0, 1e-6f},
      {"default view, z axis", 0, {}, {1, -1, 0.9902427f}, {0, 0, 5}, 0, 4.0957606f, 1e-4f},
      {"default view, (1,1,0)", 0, {}, {1, -1, 0.9902427f}, {1, 1, 0}, std::sqrt(2.0f), 0, 1e-5f},
      {"perspective, target", 1, {1, 2, 3}, {20, -30, 15}, {1, 2, 3}, 0, 0, 1e-6f},
      {"perspective, on the eye line", 1, {}, {0, -10, 0}, {0, 5, 0}, 0, 0, 1e-5f},
      {"perspective, behind the eye", 1, {}, {0, -10, 0}, {1, -20, 0}, 5e5f, 0, 5.0f},
      {"perspective, on the eye plane", 1, {}, {0, -10, 0}, {3, -10, 0}, 3e6f, 0, 30.0f},
      {"perspective, eye on target", 1, {2, 2, 2}, {2, 2, 2}, {7, -3, 9}, 0, 0, 0},
      {"parallel, zero eye", 0, {}, {0, 0, 0}, {7, -3, 9}, 0, 0, 0},
      {"looking straight down", 0, {}, {0, 0, 5}, {3, 4, 9}, 3, 4, 1e-5f},
      {"looking straight up", 0, {}, {0, 0, -5}, {3, 4, 9}, 3, -4, 1e-5f},
      {"perspective from above", 1, {}, {0, 0, 10}, {1, 2, 0}, 1, 2, 1e-5f},
  };
  for (const auto &c : cases) {
    WindowView v;
    v.Projection = c.projection;
    v.Target = c.target;
    v.Eye = c.eye;
    float X = -1, Y = -1;
    ProjectPoint(v, c.point[0], c.point[1], c.point[2], X, Y);
    EXPECT_NEAR(X, c.X, c.tolerance) << c.name;
    EXPECT_NEAR(Y, c.Y, c.tolerance) << c.name;
    EXPECT_TRUE(std::isfinite(X) && std::isfinite(Y)) << c.name;
  }
}

TEST(Projection, ViewDepthSign) {
  EXPECT_GT(ComputeViewDepth(0, -10, 0, 0, 0, 0), 0);
  EXPECT_EQ(ComputeViewDepth(0, -10, 0, 3, -10, 0), 0);
  EXPECT_LT(ComputeViewDepth(0, -10, 0, 0, -20, 0), 0);
}

TEST(Fitting, BoxIsCentredAndTheTighterDirectionWins) {
  EngineFixture f;
  f.OpenWindow(0);
  // 400 x 400 pixels at 15 twips: 6000 x 6000 twips.
  f.s.WindowViews[0].ViewBox = {0, 100, 0, 50};
  f.s.ProjectedExtents = {0, 100, 0, 50};
  FitViewScale(f.s, 0);
  EXPECT_FLOAT_EQ(f.s.ViewScale, 50);
  const UserScale us = f.picture.userScale();
  EXPECT_FLOAT_EQ(us.width, 120);
  EXPECT_FLOAT_EQ(us.height, -120);
  EXPECT_FLOAT_EQ(us.left, -10);
  EXPECT_FLOAT_EQ(us.top, 85);
  const std::array<float, 4> visible{-10, 110, -35, 85};
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(f.s.draw.VisibleRange[k], visible[k], 1e-4) << k;
  EXPECT_GT(f.s.draw.DigitWidth[0], 0);
  EXPECT_DOUBLE_EQ(f.picture.baseFontSize(), 9.75);
}

TEST(Fitting, RefreshFitsTheWholeFrameInsideThePicture) {
  EngineFixture f;
  f.OpenWindow(0);
  RefreshView(f.s);
  EXPECT_EQ(f.s.ViewDirty, 0);
  const auto &vr = f.s.draw.VisibleRange;
  const auto &m = f.s.data.model;
  for (int i = 1; i <= m.NodeCount; ++i) {
    float X, Y;
    ProjectPoint(f.s, m.NodeTable[i].x, m.NodeTable[i].y, m.NodeTable[i].z, X, Y);
    EXPECT_GE(X, vr[0]);
    EXPECT_LE(X, vr[1]);
    EXPECT_GE(Y, vr[2]);
    EXPECT_LE(Y, vr[3]);
  }
  // The projected box fills 1/1.2 of the picture in its tighter direction.
  const auto &pe = f.s.ProjectedExtents;
  const float fillX = (pe[1] - pe[0]) / (vr[1] - vr[0]);
  const float fillY = (pe[3] - pe[2]) / (vr[3] - vr[2]);
  EXPECT_NEAR(std::max(fillX, fillY), 1 / 1.2, 1e-4);
  EXPECT_NEAR((pe[0] + pe[1]) / 2, (vr[0] + vr[1]) / 2, 1e-4);
}

TEST(Fitting, NodesOnOneLineWidenAroundTheirOwnCentre) {
  // A column seen face-on projects onto a vertical line, a beam seen from
  // above onto a horizontal one; the flat side takes the length of the
  // other around the line, wherever the line lies on the picture plane.
  struct Case {
    const char *name;
    std::array<float, 3> eye;
    float x;
    std::array<float, 4> box;
  };
  const Case cases[] = {
      {"column near the origin", {0, -1, 0}, 4, {-1, 9, 0, 10}},
      {"column far from the origin", {0, -1, 0}, 100, {95, 105, 0, 10}},
      {"column far to the left", {0, -1, 0}, -250, {-255, -245, 0, 10}},
  };
  for (const auto &c : cases) {
    EngineFixture f;
    test::SetModel(f.s, {{1, c.x, 0, 0}, {2, c.x, 0, 10}}, {{1, 1, 2}}, {}, {});
    f.OpenWindow(0);
    f.s.WindowViews[0].Eye = c.eye;
    ComputeModelExtents(f.s);
    EXPECT_EQ(f.s.ProjectedExtents, c.box) << c.name;
    EXPECT_EQ(f.s.WindowViews[0].ViewBox, f.s.ProjectedExtents) << c.name;
    EXPECT_FLOAT_EQ(f.s.ModelSize, 10) << c.name;
    // After a redraw the column stands inside the picture.
    f.s.ViewDirty = 1;
    RefreshView(f.s);
    const auto &vr = f.s.draw.VisibleRange;
    EXPECT_LE(vr[0], c.x) << c.name;
    EXPECT_GE(vr[1], c.x) << c.name;
    EXPECT_LE(vr[2], 0) << c.name;
    EXPECT_GE(vr[3], 10) << c.name;
  }
  // A beam seen from above: the vertical side is the flat one.
  EngineFixture f;
  test::SetModel(f.s, {{1, 0, 30, 5}, {2, 8, 30, 5}}, {{1, 1, 2}}, {}, {});
  f.OpenWindow(0);
  f.s.WindowViews[0].Eye = {0, 0, 1};
  ComputeModelExtents(f.s);
  EXPECT_EQ(f.s.ProjectedExtents, (std::array<float, 4>{0, 8, 26, 34}));
}

TEST(Fitting, OneNodeAndNoNodesKeepThePreviousScale) {
  for (int nodes : {1, 0}) {
    EngineFixture f;
    f.OpenWindow(0);
    RefreshView(f.s);
    const float before = f.s.ViewScale;
    const UserScale usBefore = f.picture.userScale();
    if (nodes == 1)
      test::SetModel(f.s, {{7, 1, 2, 3}}, {}, {}, {});
    else
      test::SetModel(f.s, {}, {}, {}, {});
    f.s.WindowViews[0].Projection = 1;
    f.s.ViewDirty = 1;
    RefreshView(f.s);
    EXPECT_EQ(f.s.ViewScale, before) << nodes;
    EXPECT_EQ(f.picture.userScale().width, usBefore.width) << nodes;
    EXPECT_TRUE(std::isfinite(f.s.WindowViews[0].Target[0])) << nodes;
  }
}

TEST(Fitting, EmptySelectionKeepsThePreviousScale) {
  EngineFixture f;
  f.OpenWindow(0);
  RefreshView(f.s);
  const float before = f.s.ViewScale;
  std::fill(f.s.MemberDrawCodes[0].begin(), f.s.MemberDrawCodes[0].end(), 0);
  std::fill(f.s.NodeListed[0].begin(), f.s.NodeListed[0].end(), 0);
  ComputeSelectionExtents(f.s);
  EXPECT_EQ(f.s.WindowViews[0].ViewBox, (std::array<float, 4>{1e38f, -1e38f, 1e38f, -1e38f}));
  FitViewScale(f.s, 0);
  EXPECT_EQ(f.s.ViewScale, before);
}

TEST(Fitting, ZoomBeyondTheDeviceRangeIsRefusedWithAMessage) {
  for (std::int16_t op : {FitZoom, FitResize, FitMove}) {
    EngineFixture f;
    f.OpenWindow(0);
    RefreshView(f.s);
    const float before = f.s.ViewScale;
    f.s.WindowViews[0].ViewBox = {1.0f, 1.001f, 1.0f, 1.001f};
    f.s.FitOperation = op;
    FitViewScale(f.s, 1);
    f.s.FitOperation = FitNone;
    EXPECT_FLOAT_EQ(f.s.ViewScale, before) << op;
    // Centred on the rectangle at the previous magnification.
    const auto &vr = f.s.draw.VisibleRange;
    EXPECT_NEAR((vr[0] + vr[1]) / 2, 1.0005, 1e-3) << op;
    if (op == FitZoom) {
      ASSERT_EQ(f.messages.shown.size(), 1u);
      EXPECT_EQ(f.messages.shown[0].text, "この拡大操作は、仮想の描画範囲を越えます。");
      EXPECT_EQ(f.messages.shown[0].title, "");
    } else {
      EXPECT_TRUE(f.messages.shown.empty()) << op;
    }
  }
}

TEST(EyeCheck, EyeInsideOrOnTheModelBoxMovesOutWithAMessage) {
  for (std::array<float, 3> eye : {std::array<float, 3>{3, 0, 1}, std::array<float, 3>{6, 0, 3}}) {
    EngineFixture f;
    f.OpenWindow(0);
    ComputeModelExtents(f.s);
    WindowView &v = f.s.WindowViews[0];
    v.Projection = 1;
    v.Eye = eye;
    CheckViewPoint(f.s);
    EXPECT_EQ(v.Target, (std::array<float, 3>{3, 0, 1.5f}));
    EXPECT_EQ(v.Eye, (std::array<float, 3>{183, -180, 181.5f}));
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text,
              "建物の中に視点位置があるので、視点位置を無限遠点に移動します。");
    EXPECT_EQ(f.messages.shown[0].title, "QORA");
  }
}

TEST(EyeCheck, ZeroParallelDirectionBecomesTheDefaultSilently) {
  EngineFixture f;
  f.OpenWindow(0);
  WindowView &v = f.s.WindowViews[0];
  v.Eye = {0, 0, 0};
  CheckViewPoint(f.s);
  EXPECT_EQ(v.Eye, (std::array<float, 3>{1, -1, 0.9902427f}));
  EXPECT_TRUE(f.messages.shown.empty());
  // Perspective with the eye at the origin outside the node box stays.
  test::SetModel(f.s, {{1, 5, 5, 5}, {2, 9, 9, 9}}, {{1, 1, 2}}, {}, {});
  ComputeModelExtents(f.s);
  v.Projection = 1;
  v.Eye = {0, 0, 0};
  CheckViewPoint(f.s);
  EXPECT_EQ(v.Eye, (std::array<float, 3>{0, 0, 0}));
}

TEST(EyeCheck, SingleNodeModelMovesTheEyeOffTheNode) {
  EngineFixture f;
  test::SetModel(f.s, {{1, 2, 2, 2}}, {}, {}, {});
  f.OpenWindow(0);
  ComputeModelExtents(f.s);
  WindowView &v = f.s.WindowViews[0];
  v.Projection = 1;
  v.Eye = {2, 2, 2};
  CheckViewPoint(f.s);
  EXPECT_NE(v.Eye, v.Target);
}

TEST(WindowSlotOutOfRange, ViewRoutinesLeaveEverythingAlone) {
  for (std::int16_t slot : {std::int16_t(7), std::int16_t(-1)}) {
    EngineFixture f;
    f.OpenWindow(0);
    RefreshView(f.s);
    const WindowView before = f.s.WindowViews[0];
    const float scale = f.s.ViewScale;
    f.s.CurrentWindow = slot;
    float X = -1, Y = -1;
    ProjectPoint(f.s, 3, 4, 5, X, Y);
    EXPECT_EQ(X, 0) << slot;
    EXPECT_EQ(Y, 0) << slot;
    float mx = -1, my = -1;
    EXPECT_FALSE(GetMemberMidPoint(f.s, mx, my, BeamMember, 1)) << slot;
    EXPECT_FALSE(GetMemberNumberPoint(f.s, mx, my, BeamMember, 1)) << slot;
    CheckViewPoint(f.s);
    ComputeModelExtents(f.s);
    ComputeSelectionExtents(f.s);
    FitViewScale(f.s, 0);
    ApplyDrawingRanges(f.s);
    f.s.ViewDirty = 1;
    RefreshView(f.s);
    EXPECT_EQ(f.s.ViewScale, scale) << slot;
    EXPECT_EQ(f.s.WindowViews[0].ViewBox, before.ViewBox) << slot;
    EXPECT_EQ(f.s.WindowViews[0].Eye, before.Eye) << slot;
  }
}

} // namespace
} // namespace qora::engine
