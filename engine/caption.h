#pragma once
// The caption block of a window: one line per drawn kind of figure with the
// unit of its values in the top-left corner, and the load case or eigen mode
// in the top-right corner; on paper under the title and at the right edge.
#include <cstdint>
#include <string>

namespace qora::engine {

struct Session;

// Caption kinds of the layers that have a caption line.
enum CaptionKind : std::int16_t {
  CaptionSupports = 4,
  CaptionSectionNames = 5,
  CaptionEndConditions = 6,
  CaptionDeformation = 10,
  CaptionMoment = 11,
  CaptionShear = 12,
  CaptionAxial = 13,
  CaptionReactions = 26,
  CaptionNodalLoads = 33,
  CaptionCmqLoads = 34,
  CaptionMemberLoads = 35,
  CaptionForcedDisplacements = 36,
  CaptionTemperatureLoads = 37
};

// Gives the layer of `sequence` (1 to 13) its caption line in the current
// window unless it has one.
void RegisterCaptionSlot(Session &s, int sequence, int kind);
// Figure name of a caption kind as shown (leading blanks included).
std::string FigureName(const Session &s, int kind);
// Unit suffix of a caption kind in the current unit system, possibly empty.
std::string GetUnitSuffix(const Session &s, int kind);
// The text of the case line of a caption kind for the current window.
std::string CaseCaptionText(const Session &s, int kind);
// Draws one figure-name line (slot 0 to 13) on the screen or the printer.
void DrawFigureName(Session &s, int slot, int kind);
// Draws the load-case or mode line.
void DrawCaseCaption(Session &s, int slot, int kind);
// Sizes CaptionSlotCount and CaptionSlotOrder for windows 0 to 10.
void SizeCaptionSlots(Session &s);

} // namespace qora::engine
