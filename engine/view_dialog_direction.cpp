#include "engine/view_dialog_direction.h"

#include <algorithm>
#include <cmath>

#include "engine/projection.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::engine {

namespace {

bool validWindow(const Session &s, int w) {
  return w >= 0 && std::size_t(w) < s.WindowViews.size() && std::size_t(w) < s.ViewAngles.size();
}

// Perspective always brings the fixed rotation of the picture plane back.
void applyProjectionChoice(WindowView &v, std::int16_t choice) {
  if (choice == 0) {
    v.Projection = 0;
    return;
  }
  v.Projection = 1;
  const float e = float(std::atan(1.0 / std::sqrt(2.0)));
  v.ViewSinCos = {
      float(std::sin(double(e))), float(std::cos(double(e))), -0.707107f, 0.707107f, 0.0f, 1.0f};
}

// Latitude, longitude, base angle and parallel / perspective eye of the
// presets 2 to 9.
struct Preset {
  float latitude, longitude, base;
  std::array<float, 3> parallel;
  std::array<float, 3> perspective; // in units of ModelSize
};

float presetElevation() {
  const float a = float(std::atan(1.0 / std::sqrt(2.0)) * 0.992502644);
  return float(double(a) * 180 / 3.14159);
}

Preset preset(int button) {
  const float L = presetElevation();
  switch (button) {
  case 2:
    return {0, 0, 0, {1, 0, 0}, {3, 0, 0}};
  case 3:
    return {0, 180, 0, {-1, 0, 0}, {-3, 0, 0}};
  case 4:
    return {0, 90, 0, {0, 1, 0}, {0, 3, 0}};
  case 5:
    return {0, 270, 0, {0, -1, 0}, {0, -3, 0}};
  case 6:
    return {90, 270, 90, {0, -0.0001f, 1}, {0, 0, 3}};
  case 7:
    return {-90, 90, 270, {0, 0.0001f, -1}, {0, 0, -3}};
  case 8:
    return {L, 315, L, {1, -1, 0.9902427f}, {3, -3, 3}};
  default:
    return {L, 225, L, {-1, -1, 0.9902427f}, {-3, -3, 3}};
  }
}

} // namespace

DialPoint DialPointFromAngle(float angle) {
  const double r = double(DialRadius);
  return {float(double(DialCentreX) + r * std::cos(double(angle) * DialDegreesToRadians)),
          float(double(DialCentreY) - r * std::sin(double(angle) * DialDegreesToRadians))};
}

float AngleFromDialPoint(float x, float y) {
  const double dx = double(x) - DialCentreX;
  const double dy = DialCentreY - double(y);
  if (dx == 0) return dy > 0 ? 90.0f : 270.0f;
  const double t = std::atan(dy / dx) * DialRadiansToDegrees;
  if (dx > 0 && dy >= 0) return float(t);
  if (dx > 0) return float(t + 360);
  return float(t + 180);
}

float WrapDialAngle(int mode, float a, float dx) {
  if (mode == 0) {
    if (a >= 90 && a <= 270) return 180 - a;
    if (a >= 270 && a <= 360) return a - 360;
    return a;
  }
  if (mode == 1) {
    if (a >= 0) return dx >= 0 ? a : 180 - a;
    return dx >= 0 ? a + 360 : 180 - a;
  }
  return a;
}

int ViewDirectionHelpContext(const Session &s) {
  return data::code(s.data.dataKind) < 10 ? 10170 : 10100;
}

ViewDirectionForm::ViewDirectionForm(Session &s, platform::MessageBoxes &messages,
                                     ViewRefresh refresh)
    : s_(s), messages_(messages), refresh_(std::move(refresh)) {}

int ViewDirectionForm::window() const {
  return s_.DialogWindow;
}

void ViewDirectionForm::Open() {
  s_.DialogId = ViewDirectionDialogId;
  DragFlag = 0;
  LoadViewDialog();
  PositionDials();
}

void ViewDirectionForm::Close() {
  s_.DialogId = 0;
}

void ViewDirectionForm::LoadViewDialog() {
  const int w = window();
  const int c = s_.CurrentWindow;
  if (!validWindow(s_, w) || !validWindow(s_, c)) return;
  const WindowView &cv = s_.WindowViews[std::size_t(c)];
  const ViewAngleRecord &angles = s_.ViewAngles[std::size_t(w)];
  ProjectionChoice = cv.Projection == 1 ? 1 : 0;
  for (std::size_t i = 0; i < 2; ++i)
    AngleTag[i] = AngleText[i] = OneDecimalText(angles[i]);
  BaseText = OneDecimalText(angles[3]);
  switch (s_.data.model.DataUnitCode) {
  case 0:
    UnitText.clear();
    break;
  case 1:
  case 3:
  case 6:
  case 9:
    UnitText = "(m)";
    break;
  default:
    UnitText = "(cm)";
  }
  for (std::size_t i = 0; i < 3; ++i)
    EyeText[i] = SingleText(cv.TypedEye[i]);
  const std::int16_t mode = s_.WindowViews[std::size_t(w)].EyeEntryMode;
  if (mode == 2) EntryButtonPressed = true;
  EnableViewEntryMode(mode);
}

void ViewDirectionForm::EnableViewEntryMode(std::int16_t mode) {
  EnabledMode = mode == 1 ? 1 : 2;
}

void ViewDirectionForm::PositionDials() {
  const int w = window();
  if (!validWindow(s_, w)) return;
  for (int i = 0; i < 2; ++i) {
    // Read afresh: a scroll change of dial 0 may have rewritten the angles.
    const ViewAngleRecord &angles = s_.ViewAngles[std::size_t(w)];
    const float angle = i == 0 ? angles[3] : angles[1];
    moveDialNeedle(i, DialPointFromAngle(angle));
    SetDialScrollValue(i, angle);
  }
}

void ViewDirectionForm::moveDialNeedle(int dial, DialPoint p) {
  Needle[std::size_t(dial)] = p;
}

void ViewDirectionForm::SetDialScrollValue(int dial, float angle) {
  // The scroll bar holds whole degrees from 0 to 360.
  const int v = int(std::clamp(RoundHalfEven(double(angle)), 0.0, 360.0));
  if (v == Scroll[std::size_t(dial)]) return;
  Scroll[std::size_t(dial)] = v;
  scrollChanged(dial);
}

void ViewDirectionForm::UserScroll(int dial, int value) {
  value = std::clamp(value, 0, 360);
  if (value == Scroll[std::size_t(dial)]) return;
  Scroll[std::size_t(dial)] = value;
  scrollChanged(dial);
}

void ViewDirectionForm::setAngleField(int dial, float value) {
  AngleTag[std::size_t(dial)] = AngleText[std::size_t(dial)] = OneDecimalText(value);
}

void ViewDirectionForm::scrollChanged(int dial) {
  float v = float(Scroll[std::size_t(dial)]);
  if (v == 360) v = 0;
  moveDialNeedle(dial, DialPointFromAngle(v));
  if (dial == 0) {
    BaseText = OneDecimalText(v);
    v = WrapDialAngle(0, v, 0);
  }
  setAngleField(dial, v);
  ChangeCommand();
}

bool ViewDirectionForm::ChangeCommand() {
  if (!ApplyViewDialog()) return false;
  s_.ViewDirty = 1;
  ViewChangedHook(s_);
  RunViewRefresh(s_, refresh_);
  return true;
}

bool ViewDirectionForm::ApplyViewDialog() {
  const int w = window();
  const int c = s_.CurrentWindow;
  if (!validWindow(s_, w) || !validWindow(s_, c)) return false;
  const bool coordinateMode = s_.WindowViews[std::size_t(w)].EyeEntryMode != 1;
  // Every text is read before anything is written: a value beyond the range
  // of a single cannot be stored and leaves the view as it was.
  std::array<float, 3> eye{};
  std::array<double, 3> angles{};
  if (coordinateMode) {
    for (std::size_t i = 0; i < 3; ++i) {
      std::optional<float> v = LeadingSingleValue(EyeText[i]);
      if (!v) {
        messages_.show(std::string(DataSettingErrorMessage));
        FocusBack = 2 + int(i);
        return false;
      }
      eye[i] = *v;
    }
  } else {
    const std::string *texts[3] = {&AngleText[0], &AngleText[1], &BaseText};
    for (std::size_t i = 0; i < 3; ++i) {
      std::optional<float> v = LeadingSingleValue(*texts[i]);
      if (!v) {
        messages_.show(std::string(DataSettingErrorMessage));
        FocusBack = i < 2 ? int(i) : 0;
        return false;
      }
      angles[i] = LeadingNumberValue(*texts[i]);
    }
  }

  WindowView &cv = s_.WindowViews[std::size_t(c)];
  applyProjectionChoice(cv, ProjectionChoice);
  if (coordinateMode) {
    cv.TypedEye = eye;
    cv.Eye = eye;
    return true;
  }
  ViewAngleRecord &va = s_.ViewAngles[std::size_t(w)];
  va[0] = float(angles[0]);
  va[1] = float(angles[1]);
  const double la = angles[0] * 3.14159 / 180;
  const double lo = angles[1] * 3.14159 / 180;
  const double m = 3.0 * double(s_.ModelSize);
  cv.Eye = {float(m * std::cos(la) * std::cos(lo)), float(m * std::cos(la) * std::sin(lo)),
            float(m * std::sin(la))};
  va[3] = float(angles[2]);
  return true;
}

void ViewDirectionForm::ApplyPresetView(int button) {
  const int w = window();
  const int c = s_.CurrentWindow;
  if (button < 2 || button > 9 || !validWindow(s_, w) || !validWindow(s_, c)) return;
  WindowView &cv = s_.WindowViews[std::size_t(c)];
  applyProjectionChoice(cv, ProjectionChoice);
  const Preset p = preset(button);
  ViewAngleRecord &va = s_.ViewAngles[std::size_t(w)];
  va[0] = p.latitude;
  va[1] = p.longitude;
  va[3] = p.base;
  if (cv.Projection == 0) {
    cv.Eye = p.parallel;
  } else {
    const float m = s_.ModelSize;
    cv.Eye = {p.perspective[0] * m, p.perspective[1] * m, p.perspective[2] * m};
    // The views along Z keep their small horizontal offset.
    if (button == 6) cv.Eye[1] = -0.0001f;
    if (button == 7) cv.Eye[1] = 0.0001f;
  }
}

void ViewDirectionForm::ToolbarButton(int button) {
  const int w = window();
  if (!validWindow(s_, w)) return;
  if (button >= 2 && button <= 9) {
    if (EnabledMode != 1) return; // the preset buttons are disabled
    ApplyPresetView(button);
    LoadViewDialog();
    PositionDials();
    s_.ViewDirty = 1;
    ViewChangedHook(s_);
    RunViewRefresh(s_, refresh_);
  } else if (button == 11) {
    std::int16_t &mode = s_.WindowViews[std::size_t(w)].EyeEntryMode;
    mode = mode == 1 ? 2 : 1;
    EntryButtonPressed = mode == 2;
    EnableViewEntryMode(mode);
  }
}

void ViewDirectionForm::AngleFieldLostFocus(int dial) {
  std::string &text = AngleText[std::size_t(dial)];
  if (LeadingNumberValue(AngleTag[std::size_t(dial)]) == LeadingNumberValue(text) &&
      IsNumericText(text) == IsNumericText(AngleTag[std::size_t(dial)]))
    return;
  // Not `= "0"`: GCC 12 warns of an overlapping copy (a false -Wrestrict)
  // for that form.
  if (text.empty()) text.assign(1, '0');
  ValidateViewAngleText(dial);
}

void ViewDirectionForm::ValidateViewAngleText(int dial) {
  std::string &text = AngleText[std::size_t(dial)];
  if (!IsNumericText(text)) {
    messages_.show(std::string(DataSettingErrorMessage));
    FocusBack = dial;
    return;
  }
  double value = LeadingNumberValue(text);
  const double low = dial == 0 ? -90 : 0;
  const double high = dial == 0 ? 90 : 360;
  if (!(value >= low && value <= high)) {
    messages_.show(AngleRangeMessage);
    value = value < low ? low : high;
    FocusBack = dial;
  }
  float v = float(value);
  setAngleField(dial, v);
  if (dial == 0) {
    v = WrapDialAngle(1, v, Needle[0].x - DialCentreX);
    BaseText = OneDecimalText(v);
  }
  moveDialNeedle(dial, DialPointFromAngle(v));
  SetDialScrollValue(dial, v);
}

bool ViewDirectionForm::inCursorBox(int dial, float x, float y) const {
  const DialPoint &n = Needle[std::size_t(dial)];
  const float left = n.x - DialCursorSize / 2, top = n.y - DialCursorSize / 2;
  return x >= left && x <= left + DialCursorSize && y >= top && y <= top + DialCursorSize;
}

void ViewDirectionForm::MouseDown(int dial, float x, float y, bool leftPlain) {
  DragFlag = 0;
  if (leftPlain && inCursorBox(dial, x, y)) {
    DragFlag = 1;
    Pointer = DialPointer::Crosshair;
  }
}

void ViewDirectionForm::MouseMove(int dial, float x, float y, float innerWidth, float innerHeight) {
  if (DragFlag == 1) {
    moveDialNeedle(dial, {x, y});
    const bool outside = x < 0 || x > innerWidth || y < 0 || y > innerHeight;
    Pointer = outside ? DialPointer::NoDrop : DialPointer::Crosshair;
    return;
  }
  Pointer = inCursorBox(dial, x, y) ? DialPointer::Crosshair : DialPointer::Default;
}

void ViewDirectionForm::MouseUp(int dial, float x, float y) {
  if (DragFlag != 1) return;
  DragFlag = 0;
  Pointer = DialPointer::Default;
  float a = AngleFromDialPoint(x, y);
  const DialPoint n = DialPointFromAngle(a);
  if (!(n == DialPoint{x, y})) moveDialNeedle(dial, n);
  SetDialScrollValue(dial, a);
  if (dial == 0) {
    BaseText = OneDecimalText(a);
    a = WrapDialAngle(0, a, 0);
  }
  setAngleField(dial, a);
  ChangeCommand();
}

} // namespace qora::engine
