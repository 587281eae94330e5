#pragma once
// The view-direction dialog of a window without its widgets: the projection
// choice, the eye as three typed coordinates or as latitude and longitude on
// two angle dials, the eight preset views and the change command that
// writes the form into the window's view and redraws it at once. The form
// mirrors this state into its controls and feeds it the user's actions.
//
// Dial coordinates are twips in the dial picture, y growing downward: the
// circle of radius 500 about (800, 800), the needle from the centre to its
// end, a cursor box of 100 x 100 centred on the end. Dial 0 is the latitude
// (its needle angle, the "base angle", keeps the half of the dial the user
// chose), dial 1 the longitude.
#include <array>
#include <cstdint>
#include <string>

#include "engine/view_dialog_common.h"

namespace qora::platform {
class MessageBoxes;
}

namespace qora::engine {

struct Session;

constexpr std::int16_t ViewDirectionDialogId = 16;

constexpr float DialCentreX = 800, DialCentreY = 800, DialRadius = 500, DialCursorSize = 100;
constexpr float DialPictureSize = 1600;
// Degrees and radians with pi taken as 3.14159.
constexpr double DialDegreesToRadians = 0.017453277777777776;
constexpr double DialRadiansToDegrees = 57.295827908797776;

inline constexpr const char *AngleRangeMessage = "データが有効範囲を越えています。";

struct DialPoint {
  float x = DialCentreX, y = DialCentreY;
  bool operator==(const DialPoint &) const = default;
};

// The point of the circle at a dial angle (degrees, counter-clockwise from
// the right-hand axis).
DialPoint DialPointFromAngle(float angle);
// The dial angle of a point (0 to 360; the centre itself gives 270).
float AngleFromDialPoint(float x, float y);
// Mode 0: a latitude dial angle folded onto -90..90. Mode 1: a latitude
// turned into a dial angle on the side that dx (the needle end's x minus the
// centre's) points to. Any other mode: the angle unchanged.
float WrapDialAngle(int mode, float a, float dx);

// Help topic of the dialog by the data kind.
int ViewDirectionHelpContext(const Session &s);

enum class DialPointer { Default, Crosshair, NoDrop };

class ViewDirectionForm {
public:
  ViewDirectionForm(Session &s, platform::MessageBoxes &messages, ViewRefresh refresh = {});

  // Form load: the dialog id, the fields from the window, the dials placed
  // (which applies the dialog whenever a scroll value changes).
  void Open();
  // Unload.
  void Close();

  // Change command ("視点変更"); also run by the dials. False when a field
  // could not be applied (nothing changed then).
  bool ChangeCommand();
  // Buttons 2 to 9 (preset views) and 11 (entry-mode switch) of the form's
  // toolbar; buttons 2 to 9 do nothing in coordinate mode.
  void ToolbarButton(int button);

  // The user moved a scroll bar to `value`.
  void UserScroll(int dial, int value);
  // The focus left an angle field.
  void AngleFieldLostFocus(int dial);
  // Mouse on a dial picture (twips of the picture). `leftPlain`: the left
  // button with no Shift, Ctrl or Alt.
  void MouseDown(int dial, float x, float y, bool leftPlain);
  void MouseMove(int dial, float x, float y, float innerWidth, float innerHeight);
  void MouseUp(int dial, float x, float y);

  // Steps the form's events are built from.
  void LoadViewDialog();
  void PositionDials();
  bool ApplyViewDialog();
  void ApplyPresetView(int button);
  void EnableViewEntryMode(std::int16_t mode);
  void SetDialScrollValue(int dial, float angle);
  void ValidateViewAngleText(int dial);

  // The controls ------------------------------------------------------------
  std::int16_t ProjectionChoice = 0;    // Option1: 0 parallel, 1 perspective
  std::array<std::string, 3> EyeText;   // Text1(0..2)
  std::array<std::string, 2> AngleText; // txt1(0..1)
  std::array<std::string, 2> AngleTag;  // their accepted texts
  std::string BaseText;                 // txtbase
  std::string UnitText = "(m)";         // Label3(0..2)
  std::array<DialPoint, 2> Needle{};    // end of linCur(i)
  std::array<int, 2> Scroll{};          // hsb1(i), 0 to 360
  bool EntryButtonPressed = false;      // toolbar button 11
  std::int16_t EnabledMode = 1;         // 1: angle controls enabled
  std::int16_t DragFlag = 0;
  DialPointer Pointer = DialPointer::Default;
  // Where the focus goes back after a refused field: 0, 1 the angle fields,
  // 2 to 4 the coordinate fields X, Y, Z; -1 none. The form clears it.
  int FocusBack = -1;

private:
  struct FieldValues;
  int window() const;
  void moveDialNeedle(int dial, DialPoint p);
  void scrollChanged(int dial);
  bool inCursorBox(int dial, float x, float y) const;
  void setAngleField(int dial, float value);

  Session &s_;
  platform::MessageBoxes &messages_;
  ViewRefresh refresh_;
};

} // namespace qora::engine
