// The view-direction dialog without its widgets: the dial geometry, opening
// on a window, the change command, the presets, the entry modes, typed
// angles and dragged needles.
#include "tests/views/views_fixture.h"

#include <cmath>

#include "engine/view_dialog_direction.h"

namespace views_test {
namespace {

TEST(AngleDials, PointsAnglesAndFolding) {
  const DialPoint right = DialPointFromAngle(0);
  EXPECT_FLOAT_EQ(right.x, 1300);
  EXPECT_FLOAT_EQ(right.y, 800);
  const DialPoint up = DialPointFromAngle(90);
  EXPECT_NEAR(up.x, 800, 0.01);
  EXPECT_NEAR(up.y, 300, 0.01);

  struct At {
    float x, y, angle;
  };
  const At points[] = {{800, 800, 270}, {800, 100, 90},    {800, 900, 270}, {1300, 800, 0},
                       {300, 800, 180}, {1300, 1300, 315}, {300, 300, 135}};
  for (const At &p : points)
    EXPECT_NEAR(AngleFromDialPoint(p.x, p.y), p.angle, 0.001) << p.x << "," << p.y;

  struct Wrap {
    int mode;
    float a, dx, result;
  };
  const Wrap wraps[] = {{0, 135, 0, 45},   {0, 300, 0, -60},  {0, 270, 0, -90},   {0, 90, 0, 90},
                        {0, 30, 0, 30},    {1, -30, 10, 330}, {1, -30, -10, 210}, {1, 30, 0, 30},
                        {1, 30, -10, 150}, {5, 77, -1, 77}};
  for (const Wrap &w : wraps)
    EXPECT_FLOAT_EQ(WrapDialAngle(w.mode, w.a, w.dx), w.result) << w.mode << " " << w.a;
}

class ViewDirection : public ViewsFixture {
protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    // A new window's angles.
    const float a = float(std::atan(1.0 / std::sqrt(2.0)) * 180 / 3.14159);
    s.ViewAngles[0] = {a, 315, 0, a};
    view().EyeEntryMode = 1;
    form = std::make_unique<ViewDirectionForm>(s, boxes, [this](Session &session) {
      ++refreshes;
      RefreshView(session);
    });
  }
  float latitude() { return s.ViewAngles[0][0]; }
  float longitude() { return s.ViewAngles[0][1]; }
  float eyeDistance() {
    const auto &e = view().Eye;
    return std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  }
  std::unique_ptr<ViewDirectionForm> form;
  int refreshes = 0;
};

TEST_F(ViewDirection, OpeningANewWindowPlacesTheDialsAndApplies) {
  form->Open();
  EXPECT_EQ(s.DialogId, ViewDirectionDialogId);
  EXPECT_EQ(form->Scroll, (std::array<int, 2>{35, 315}));
  // The latitude scroll change rewrote its field before applying.
  EXPECT_EQ(form->AngleText[0], "35.0");
  EXPECT_EQ(form->AngleText[1], "315.0");
  EXPECT_EQ(form->BaseText, "35.0");
  EXPECT_FLOAT_EQ(latitude(), 35.0f);
  EXPECT_FLOAT_EQ(longitude(), 315.0f);
  EXPECT_GT(refreshes, 0);
  EXPECT_EQ(s.ViewDirty, 0);
  // 3 x ModelSize from the origin along the two angles (parallel: direction).
  const double la = 35.0 * 3.14159 / 180, lo = 315.0 * 3.14159 / 180;
  const double m = 3.0 * s.ModelSize;
  EXPECT_NEAR(view().Eye[0], m * std::cos(la) * std::cos(lo), 1e-3);
  EXPECT_NEAR(view().Eye[1], m * std::cos(la) * std::sin(lo), 1e-3);
  EXPECT_NEAR(view().Eye[2], m * std::sin(la), 1e-3);
  form->Close();
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(ViewDirection, OpeningWithOnlyTheLongitudeMovingKeepsTheLoadedLatitude) {
  form->Scroll = {35, 0};
  form->Open();
  EXPECT_EQ(form->AngleText[0], "35.3");
  EXPECT_NEAR(latitude(), 35.3f, 1e-4);
}

TEST_F(ViewDirection, PerspectiveFromTheAngles) {
  form->Open();
  form->ProjectionChoice = 1;
  ASSERT_TRUE(form->ChangeCommand());
  EXPECT_EQ(view().Projection, 1);
  const float e = float(std::atan(1.0 / std::sqrt(2.0)));
  EXPECT_EQ(view().ViewSinCos,
            (std::array<float, 6>{float(std::sin(double(e))), float(std::cos(double(e))),
                                  -0.707107f, 0.707107f, 0, 1}));
  EXPECT_NEAR(eyeDistance(), 3 * s.ModelSize, 1e-2);
}

TEST_F(ViewDirection, PresetsWhenNoScrollValueMoves) {
  struct Case {
    int button;
    std::array<float, 3> angles; // latitude, longitude, base
    std::array<float, 3> eye;
  };
  const Case cases[] = {
      {6, {90, 270, 90}, {0, -0.0001f, 1}},
      {2, {0, 0, 0}, {1, 0, 0}},
      {5, {0, 270, 0}, {0, -1, 0}},
      {7, {-90, 90, 270}, {0, 0.0001f, -1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.button);
    // The scroll bars already stand where the preset puts them.
    s.ViewAngles[0] = {c.angles[0], c.angles[1], 0, c.angles[2]};
    form->Open();
    refreshes = 0;
    form->ToolbarButton(c.button);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FLOAT_EQ(latitude(), c.angles[0]);
    EXPECT_FLOAT_EQ(longitude(), c.angles[1]);
    EXPECT_FLOAT_EQ(s.ViewAngles[0][3], c.angles[2]);
    EXPECT_EQ(view().Eye, c.eye);
  }
}

TEST_F(ViewDirection, PresetThatMovesADialIsRecomputedFromTheFields) {
  form->Open();
  form->ProjectionChoice = 1;
  form->ToolbarButton(9); // -45: longitude 225, latitude 35.00003
  EXPECT_EQ(form->Scroll, (std::array<int, 2>{35, 225}));
  EXPECT_FLOAT_EQ(longitude(), 225);
  // Not at (-3M, -3M, 3M) but 3M from the origin.
  EXPECT_NEAR(eyeDistance(), 3 * s.ModelSize, 1e-2);
}

TEST_F(ViewDirection, CoordinateModeKeepsItsOwnValues) {
  view().TypedEye = {10, -5, 3};
  form->Open();
  EXPECT_EQ(form->EyeText, (std::array<std::string, 3>{"10", "-5", "3"}));
  const auto eye = view().Eye;
  refreshes = 0;
  form->ToolbarButton(11);
  EXPECT_EQ(view().EyeEntryMode, 2);
  EXPECT_TRUE(form->EntryButtonPressed);
  EXPECT_EQ(form->EnabledMode, 2);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(view().Eye, eye);
  // Presets are disabled in coordinate mode.
  form->ToolbarButton(2);
  EXPECT_EQ(view().Eye, eye);

  form->EyeText = {"20", "abc", "1E1"};
  ASSERT_TRUE(form->ChangeCommand());
  EXPECT_EQ(view().TypedEye, (std::array<float, 3>{20, 0, 10}));
  EXPECT_EQ(view().Eye, (std::array<float, 3>{20, 0, 10}));
  EXPECT_EQ(refreshes, 1);

  form->ToolbarButton(11);
  EXPECT_EQ(view().EyeEntryMode, 1);
  EXPECT_FALSE(form->EntryButtonPressed);
}

TEST_F(ViewDirection, CoordinateBeyondASingleIsRefused) {
  view().EyeEntryMode = 2;
  form->Open();
  const auto eye = view().Eye;
  refreshes = 0;
  form->EyeText = {"1", "9E99", "1"};
  EXPECT_FALSE(form->ChangeCommand());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "データの設定に誤りがあります。");
  EXPECT_EQ(boxes.shown[0].title, "");
  EXPECT_EQ(form->FocusBack, 3);
  EXPECT_EQ(view().Eye, eye);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(ViewDirection, TypedLatitudeKeepsTheNeedlesHalf) {
  form->Open();
  struct Case {
    float needleX; // right or left of the centre
    const char *typed;
    const char *base;
  };
  const Case cases[] = {
      {1200, "-30", "330.0"}, {400, "-30", "210.0"}, {1200, "30", "30.0"}, {400, "30", "150.0"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.needleX > 800 ? " right" : " left"));
    form->Needle[0].x = c.needleX;
    form->AngleTag[0] = "1.0"; // a value other than the typed one
    form->AngleText[0] = c.typed;
    form->AngleFieldLostFocus(0);
    EXPECT_EQ(form->BaseText, c.base);
  }
}

TEST_F(ViewDirection, TypedAnglesMoveTheScrollOnlyByWholeDegrees) {
  form->Open();
  refreshes = 0;
  form->AngleText[0] = "35.4";
  form->AngleFieldLostFocus(0);
  EXPECT_EQ(form->AngleText[0], "35.4");
  EXPECT_EQ(refreshes, 0);
  EXPECT_FLOAT_EQ(latitude(), 35.0f);

  form->AngleText[0] = "40.4";
  form->AngleFieldLostFocus(0);
  EXPECT_EQ(form->AngleText[0], "40.0");
  EXPECT_EQ(refreshes, 1);
  EXPECT_FLOAT_EQ(latitude(), 40.0f);

  // Leaving without a change of value does nothing.
  form->AngleText[0] = "40";
  form->AngleFieldLostFocus(0);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ViewDirection, OutOfRangeAndNonNumericAngles) {
  form->Open();
  form->AngleText[1] = "400";
  form->AngleFieldLostFocus(1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "データが有効範囲を越えています。");
  // 360 on the scroll bar is 0.
  EXPECT_EQ(form->AngleText[1], "0.0");
  EXPECT_FLOAT_EQ(longitude(), 0.0f);
  EXPECT_EQ(form->FocusBack, 1);

  form->AngleText[0] = "-95";
  form->AngleFieldLostFocus(0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "データが有効範囲を越えています。");
  EXPECT_EQ(form->AngleText[0], "-90.0");

  form->AngleText[0] = "-";
  form->AngleFieldLostFocus(0);
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[2].text, "データの設定に誤りがあります。");
  EXPECT_EQ(form->AngleTag[0], "-90.0");

  form->AngleText[0] = "";
  form->AngleFieldLostFocus(0);
  EXPECT_EQ(form->AngleText[0], "0.0");
  EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(ViewDirection, ScrollMovesWriteTheFoldedAngle) {
  form->Open();
  const std::tuple<int, const char *, const char *> cases[] = {{135, "45.0", "135.0"},
                                                               {300, "-60.0", "300.0"},
                                                               {270, "-90.0", "270.0"},
                                                               {360, "0.0", "0.0"}};
  for (const auto &[value, field, base] : cases) {
    SCOPED_TRACE(value);
    form->UserScroll(0, value);
    EXPECT_EQ(form->AngleText[0], field);
    EXPECT_EQ(form->BaseText, base);
  }
  form->UserScroll(1, 360);
  EXPECT_EQ(form->AngleText[1], "0.0");
  EXPECT_FLOAT_EQ(longitude(), 0);
}

TEST_F(ViewDirection, DraggingTheCursorSetsTheExactAngle) {
  form->Open();
  const DialPoint cursor = form->Needle[1];
  form->MouseDown(1, cursor.x + 40, cursor.y - 40, true);
  ASSERT_EQ(form->DragFlag, 1);
  EXPECT_EQ(form->Pointer, DialPointer::Crosshair);
  form->MouseMove(1, -20, 500, 1600, 1600);
  EXPECT_EQ(form->Pointer, DialPointer::NoDrop);
  EXPECT_EQ(form->Needle[1], (DialPoint{-20, 500}));
  refreshes = 0;
  // Released straight above the centre: 90 degrees.
  form->MouseUp(1, 800, 200);
  EXPECT_EQ(form->DragFlag, 0);
  EXPECT_EQ(form->Pointer, DialPointer::Default);
  EXPECT_EQ(form->Scroll[1], 90);
  EXPECT_EQ(form->AngleText[1], "90.0");
  EXPECT_NEAR(form->Needle[1].y, 300, 0.01);
  EXPECT_FLOAT_EQ(longitude(), 90);
  EXPECT_EQ(refreshes, 2);

  // A press beside the cursor, or with a modifier, starts no drag.
  form->MouseDown(1, 100, 100, true);
  EXPECT_EQ(form->DragFlag, 0);
  form->MouseDown(1, form->Needle[1].x, form->Needle[1].y, false);
  EXPECT_EQ(form->DragFlag, 0);
  form->MouseUp(1, 800, 800);
  EXPECT_EQ(form->Scroll[1], 90);
}

TEST_F(ViewDirection, ReleasedOnTheCentreIs270) {
  form->Open();
  const DialPoint cursor = form->Needle[0];
  form->MouseDown(0, cursor.x, cursor.y, true);
  form->MouseUp(0, DialCentreX, DialCentreY);
  EXPECT_EQ(form->BaseText, "270.0");
  EXPECT_EQ(form->AngleText[0], "-90.0");
  EXPECT_FLOAT_EQ(latitude(), -90);
}

TEST_F(ViewDirection, UnitLabelAndHelpTopicFollowTheData) {
  const std::pair<int, const char *> units[] = {{0, ""},    {1, "(m)"},  {3, "(m)"}, {6, "(m)"},
                                                {9, "(m)"}, {2, "(cm)"}, {4, "(cm)"}};
  for (const auto &[code, label] : units) {
    s.data.model.DataUnitCode = std::int16_t(code);
    form->LoadViewDialog();
    EXPECT_EQ(form->UnitText, label) << code;
  }
  EXPECT_EQ(ViewDirectionHelpContext(s), 10170);
  s.data.dataKind = data::DataKind::ResultM;
  EXPECT_EQ(ViewDirectionHelpContext(s), 10100);
}

} // namespace
} // namespace views_test
