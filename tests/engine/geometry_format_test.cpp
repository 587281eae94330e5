// Member end points and label anchors in both variants, the view record
// defaults, the diagram scale and the fixed-decimal format.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/diagram_scale.h"
#include "engine/member_geometry.h"
#include "engine/number_format.h"
#include "engine_fixture.h"

namespace qora::engine {
namespace {

TEST(MemberEnds, WallsByTheirCentreLine) {
  Session s;
  struct Case {
    const char *name;
    std::vector<test::NodeRow> corners;
    bool defined;
    std::array<float, 6> ends;
  } cases[] = {
      {"vertical wall",
       {{1, 0, 0, 0}, {2, 6, 0, 0}, {3, 6, 0, 3}, {4, 0, 0, 3}},
       true,
       {3, 0, 0, 3, 0, 3}},
      {"horizontal panel",
       {{1, 0, 0, 0}, {2, 4, 0, 0}, {3, 4, 2, 0}, {4, 0, 2, 0}},
       true,
       {2, 0, 0, 2, 2, 0}},
      {"first edge falls back", {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 6, 0, 3}, {4, 0, 0, 3}}, true, {}},
      {"both first edges short",
       {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 5, 0, 0}, {4, 5, 0, 0}},
       false,
       {}},
      {"parallel edges", {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0}}, false, {}},
  };
  for (const auto &c : cases) {
    test::SetModel(s, c.corners, {}, {}, {{1, 1, 2, 3, 4}});
    float e[6] = {-9, -9, -9, -9, -9, -9};
    const bool ok = GetMemberEndCoordinates(e[0], e[1], e[2], e[3], e[4], e[5], 1, s.data.model);
    EXPECT_EQ(ok, c.defined) << c.name;
    if (!c.defined) {
      EXPECT_EQ(e[0], -9) << c.name; // outputs untouched
    } else if (c.ends != std::array<float, 6>{}) {
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(e[k], c.ends[k], 1e-5) << c.name << " " << k;
    } else {
      for (float v : e)
        EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
  }
  // Beams give their two nodes; unknown elements nothing.
  test::SetModel(s, {{1, 1, 2, 3}, {2, 4, 5, 6}}, {{1, 1, 2}}, {}, {});
  float e[6] = {};
  ASSERT_TRUE(GetMemberEndCoordinates(e[0], e[1], e[2], e[3], e[4], e[5], 1, s.data.model));
  EXPECT_EQ((std::array<float, 6>{e[0], e[1], e[2], e[3], e[4], e[5]}),
            (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(GetMemberEndCoordinates(e[0], e[1], e[2], e[3], e[4], e[5], 0, s.data.model));
  EXPECT_FALSE(GetMemberEndCoordinates(e[0], e[1], e[2], e[3], e[4], e[5], 99999, s.data.model));
}

TEST(LabelAnchors, BothVariants) {
  test::EngineFixture f;
  // Looking along +y: X = x and Y = z. Beam from (0, 0) to (8, 0); wall
  // with corners (0, 0), (4, 0), (4, 2), (0, 2).
  test::SetModel(
      f.s, {{1, 0, 0, 0}, {2, 8, 0, 0}, {3, 0, 1, 0}, {4, 4, 1, 0}, {5, 4, 1, 2}, {6, 0, 1, 2}},
      {{1, 1, 2}}, {}, {{1, 3, 4, 5, 6}});
  f.OpenWindow(0);
  f.s.WindowViews[0].Eye = {0, -1, 0};
  struct Case {
    Variant variant;
    int kind;
    float mid[2], number[2], section[2];
  } cases[] = {
      {Variant::ThreeD, BeamMember, {4, 0}, {5, 0}, {3, 0}},
      {Variant::M, BeamMember, {4, 0}, {6, 0}, {2, 0}},
      {Variant::ThreeD, WallMember, {2, 1}, {2, 1.5f}, {2, 0.5f}},
      {Variant::M, WallMember, {2, 1}, {2, 1.5f}, {2, 0.5f}},
  };
  for (const auto &c : cases) {
    f.s.data.variant = c.variant;
    f.s.draw.TextBaselineStart = {-1, -1};
    f.s.draw.TextBaselineEnd = {-1, -1};
    float X, Y;
    ASSERT_TRUE(GetMemberMidPoint(f.s, X, Y, c.kind, 1));
    EXPECT_NEAR(X, c.mid[0], 1e-5);
    EXPECT_NEAR(Y, c.mid[1], 1e-5);
    ASSERT_TRUE(GetMemberNumberPoint(f.s, X, Y, c.kind, 1));
    EXPECT_NEAR(X, c.number[0], 1e-5);
    EXPECT_NEAR(Y, c.number[1], 1e-5);
    ASSERT_TRUE(GetSectionNamePoint(f.s, X, Y, c.kind, 1));
    EXPECT_NEAR(X, c.section[0], 1e-5);
    EXPECT_NEAR(Y, c.section[1], 1e-5);
    if (c.kind == BeamMember) {
      EXPECT_EQ(f.s.draw.TextBaselineStart, (std::array<float, 2>{0, 0}));
      EXPECT_EQ(f.s.draw.TextBaselineEnd, (std::array<float, 2>{8, 0}));
    } else {
      EXPECT_EQ(f.s.draw.TextBaselineStart, (std::array<float, 2>{-1, -1}));
    }
  }
  float X = 7, Y = 7;
  EXPECT_FALSE(GetMemberNumberPoint(f.s, X, Y, 4, 1));
  EXPECT_FALSE(GetMemberNumberPoint(f.s, X, Y, TrussMember, 1));
  EXPECT_FALSE(GetMemberNumberPoint(f.s, X, Y, BeamMember, 2));
  EXPECT_EQ(X, 7);
}

TEST(ViewRecord, NewWindowDefaults) {
  for (auto kind : {data::DataKind::Input3D, data::DataKind::Result3D}) {
    WindowView v;
    v.Reactions.From = 5; // not written by the defaults
    ClearLayerWords(v);
    InitViewSettings(v, kind, "  A very long model title that runs on beyond forty characters");
    const std::int16_t marks = kind == data::DataKind::Input3D ? 1 : 0;
    EXPECT_EQ(v.FrameDrawing.Order, 1);
    EXPECT_EQ(v.NodeMarks.Order, marks);
    EXPECT_EQ(v.NodeMarks.Option, marks);
    EXPECT_EQ(v.FrameDrawing.BeamList[0], -99999);
    EXPECT_EQ(v.FrameDrawing.WallList[0], -99999);
    EXPECT_EQ(v.FrameDrawing.NodeList[0], 0);
    EXPECT_EQ(v.Moment.Lists[2][0], -99999);
    EXPECT_EQ(v.CheckRatios.QCheckList[0], -99999);
    EXPECT_EQ(v.Supports.DofShown, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(v.Reactions.Directions, (std::array<std::int16_t, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(v.NodalLoads.Directions, (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(v.ForcedDisplacements.Directions, (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(v.SectionNames.Shown, (std::array<std::int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(v.EyeEntryMode, 1);
    EXPECT_EQ(v.Reactions.From, 5);
    EXPECT_EQ(v.PrintTitle.DataTitle, FixedText("A very long model title that runs on b", 40));
    EXPECT_EQ(v.PrintTitle.NewTitle, std::string(40, ' '));
  }
  EXPECT_EQ(FixedText("図面タイトル", 8), "図面タイトル  ");
  EXPECT_EQ(FixedText("abcdef", 3), "abc");
}

TEST(DiagramScale, ScreenAndPaperRules) {
  EXPECT_FLOAT_EQ(DiagramScaleFor(MomentDiagramKind, 20, -180, false, 0, 1, 0), 0.45f);
  EXPECT_FLOAT_EQ(DiagramScaleFor(MomentDiagramKind, 20, -180, true, 2, 1, 0), 0.25f);
  EXPECT_FLOAT_EQ(DiagramScaleFor(MomentDiagramKind, 20, -180, true, 0, 1, 0), 0.45f);
  EXPECT_FLOAT_EQ(DiagramScaleFor(DisplacementDiagram, 20, -180, true, 2, 1, 3), 25.0f);
  EXPECT_FLOAT_EQ(DiagramScaleFor(DisplacementDiagram, 20, -180, true, 2, 1, 1), 0.25f);
  EXPECT_FLOAT_EQ(DiagramScaleFor(AxialDiagram, 0, -180, true, 2, 1, 0), 0.5f);
  EXPECT_FLOAT_EQ(DiagramScaleFor(AxialDiagram, 0, -180, false, 0, 1, 0), 0.5f);
  // A page scale of 0 does not divide by zero.
  EXPECT_TRUE(std::isfinite(DiagramScaleFor(ShearDiagram, 3, -180, true, 2, 0, 0)));

  test::EngineFixture f;
  f.OpenWindow(0);
  f.s.data.results.resetCases(2);
  f.s.data.results.CaseMaxMoment[2] = 20;
  f.s.data.results.WindowCaseFileNumbers[0] = 2;
  f.picture.setUserScale({0, 0, 240, -180});
  float scale = 0;
  ComputeDiagramScale(f.s, MomentDiagramKind, scale);
  EXPECT_FLOAT_EQ(scale, 0.45f);
  ComputeDiagramScale(f.s, 9, scale);
  EXPECT_FLOAT_EQ(scale, 0.5f);
  f.s.data.results.WindowCaseFileNumbers[0] = 40; // no such case
  ComputeDiagramScale(f.s, MomentDiagramKind, scale);
  EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST(DiagramScale, EachKindPrintsWithItsOwnScaleSlot) {
  test::EngineFixture f;
  f.OpenWindow(0);
  f.s.data.results.resetCases(1);
  for (auto *maxima : {&f.s.data.results.CaseMaxDisplacement, &f.s.data.results.CaseMaxAxial,
                       &f.s.data.results.CaseMaxShear, &f.s.data.results.CaseMaxMoment})
    (*maxima)[1] = 10;
  f.s.data.results.WindowCaseFileNumbers[0] = 1;
  // Slots: displacement, axial force, shear force, moment.
  f.s.data.settings.StressDrawScales = {1, 2, 4, 8};
  f.s.draw.PrintScale[1] = 1;
  f.s.draw.OutputDevice = DevicePrinter;
  struct Case {
    std::int16_t kind;
    int slot;
    float scale;
  } cases[] = {{DisplacementDiagram, data::DisplacementScaleSlot, 0.5f},
               {AxialDiagram, data::AxialScaleSlot, 0.25f},
               {ShearDiagram, data::ShearScaleSlot, 0.125f},
               {MomentDiagramKind, data::MomentScaleSlot, 0.0625f},
               {0, -1, 0.5f},
               {5, -1, 0.5f}};
  for (const auto &c : cases) {
    EXPECT_EQ(PrintScaleSlotOf(c.kind), c.slot) << c.kind;
    float scale = 0;
    ComputeDiagramScale(f.s, c.kind, scale);
    EXPECT_FLOAT_EQ(scale, c.scale) << c.kind;
  }
  f.s.draw.OutputDevice = DeviceScreen;
}

TEST(FixedDecimals, Table) {
  struct Case {
    float value;
    int decimals;
    const char *text;
  } cases[] = {
      {3.14159f, -1, "3"},
      {3.14159f, 0, "3."},
      {3.14159f, 1, "3.1"},
      {3.14159f, 2, "3.14"},
      {3.14159f, 3, "3.142"},
      {3.14159f, 4, "3.1416"},
      {3.14159f, 5, "3.14159"},
      {3.14159f, 6, "3.141590"},
      {-7.6f, -1, "-8"},
      {-7.6f, 1, "-7.6"},
      {0.0f, 0, "0."},
      {-0.2f, -1, "0"},
      {12345678.0f, -1, "12345678"},
      {0.05f, 3, "0.050"},
  };
  for (const auto &c : cases) {
    std::string text = "old";
    std::int16_t d = std::int16_t(c.decimals);
    FormatFixedDecimals(c.value, text, d);
    EXPECT_EQ(text, c.text) << c.value << " " << c.decimals;
  }
  std::string text = "old";
  std::int16_t d = 9;
  FormatFixedDecimals(3.14159f, text, d);
  EXPECT_EQ(text, "3.141590");
  EXPECT_EQ(d, 6);
  d = -2;
  FormatFixedDecimals(3.14159f, text, d);
  EXPECT_EQ(text, "3.141590");
  EXPECT_EQ(d, -2);
}

} // namespace
} // namespace qora::engine
