#pragma once
// The per-window view and layer record: how a window looks at the model, what
// part of it is shown, which layers are drawn and in which state each is, the
// per-layer options, the print title and content options and the caption
// table. One record per window slot lives in Session::WindowViews.
#include <array>
#include <cstdint>
#include <string>

#include "data/data_kind.h"

namespace qora::engine {

// Value of a layer's order word.
namespace LayerState {
constexpr std::int16_t Off = 0;
constexpr std::int16_t Pending = 1; // drawn by the next pass 1
constexpr std::int16_t Kept = 100;  // drawn, redrawn by every pass 100
} // namespace LayerState

// A list of item numbers: 0 or 99999 ends it, a negative entry closes a range
// begun by the previous number, -99999 closes it at the last item.
constexpr int RangeListSlots = 62;
using RangeList = std::array<std::int32_t, RangeListSlots>;
constexpr std::int32_t AllItems = -99999;

// Number grid of the option dialogs: 11 rows of 7 cells, stored row by row.
using SelectionGrid = std::array<std::int32_t, 77>;

struct FrameLayer {
  std::int16_t Order = 0;
  // X from, X to, Y from, Y to, Z from, Z to (inclusive).
  std::array<float, 6> RangeBox{};
  RangeList BeamList{};
  RangeList TrussList{};
  RangeList WallList{};
  RangeList NodeList{};
};

struct ListLayer {
  std::int16_t Order = 0;
  std::int16_t Option = 0; // node marks only: independent nodes shown
  RangeList List{};
};

struct SupportLayer {
  std::int16_t Order = 0;
  RangeList List{};
  std::array<std::int16_t, 6> DofShown{};
};

struct MemberNumberLayer {
  std::array<std::int16_t, 3> Orders{};  // beams, trusses, walls
  std::array<std::int16_t, 3> Options{}; // 1 = kind letter before the number
  std::array<RangeList, 3> Lists{};
};

struct SectionNameLayer {
  std::int16_t Order = 0;
  std::array<std::int16_t, 3> Shown{};
};

struct DiagramLayer {
  std::int16_t Order = 0;
  std::array<RangeList, 3> Lists{};
};

// Support reactions, nodal loads and forced displacements.
struct DirectedLayer {
  std::int16_t Order = 0;
  std::int32_t From = 0, To = 0;
  std::array<std::int16_t, 6> Directions{}; // X, Y, Z, θx, θy, θz
  std::int16_t ShowValues = 0;
};
using ReactionLayer = DirectedLayer;

// CMQ loads and member loads.
struct LoadLayer {
  std::int16_t Order = 0;
  std::int32_t From = 0, To = 0;
};

struct ValueLoadLayer {
  std::int16_t Order = 0;
  std::int32_t From = 0, To = 0;
  std::int16_t ShowValues = 0;
};

struct PrintTitleOptions {
  std::int16_t TitleOption = 0;
  std::string NewTitle = std::string(40, ' ');
  std::string DataTitle = std::string(40, ' ');
};

struct PrintContentOptions {
  std::int16_t ContentOption = 0;
  std::string NewText = std::string(30, ' ');
  std::string ScreenText = std::string(30, ' ');
};

struct CheckRatioLayer {
  std::int16_t Order = 0;
  RangeList MCheckList{};
  RangeList QCheckList{};
};

// Caption lines 1 to 13 by caption kinds 4 to 37; -1 = the line shows the
// figure name of that kind. Indexed directly by line and kind.
constexpr int CaptionLines = 13;
constexpr int FirstCaptionKind = 4;
constexpr int LastCaptionKind = 37;
using CaptionTableType =
    std::array<std::array<std::int16_t, LastCaptionKind + 1>, CaptionLines + 1>;

struct WindowView {
  std::int16_t Reserved = 0; // travels with the record only
  std::string ReservedText = std::string(40, ' ');

  std::array<float, 4> ViewBox{}; // x min, x max, y min, y max
  std::int16_t Zoomed = 0;
  std::int16_t Projection = 0; // 1 perspective, else parallel
  std::int16_t EyeEntryMode = 0;
  std::array<float, 3> Target{};
  std::array<float, 3> TypedEye{};
  std::array<float, 3> Eye{};
  std::array<float, 6> ViewSinCos{};

  FrameLayer FrameDrawing;
  ListLayer NodeMarks;
  ListLayer NodeNumbers;
  SupportLayer Supports;
  MemberNumberLayer MemberNumbers;
  SectionNameLayer SectionNames;
  ListLayer EndConditions;
  ListLayer LocalAxes;
  std::int16_t GlobalAxesLayer = 0;
  DiagramLayer Deformation;
  DiagramLayer Moment;
  DiagramLayer Shear;
  DiagramLayer Axial;
  ReactionLayer Reactions;
  PrintTitleOptions PrintTitle;
  PrintContentOptions PrintContent;
  std::int16_t CaseLabel = 0;
  std::int16_t CalcGroups = 0;
  std::array<std::int16_t, 2> CalcLabelModes{};
  CheckRatioLayer CheckRatios;
  DirectedLayer NodalLoads;
  LoadLayer CmqLoads;
  LoadLayer MemberLoads;
  DirectedLayer ForcedDisplacements;
  ValueLoadLayer TemperatureLoads;
  CaptionTableType CaptionTable{};
};

// A text cut to `length` characters or padded with blanks (fixed texts of the
// record; characters, not bytes, so Japanese titles keep whole characters).
std::string FixedText(const std::string &text, int length);
// `text` without leading and trailing blanks.
std::string TrimBlanks(const std::string &text);

// Writes the defaults of a new window (the caller has cleared the layer words
// and set the view fields and the range box).
void InitViewSettings(WindowView &view, data::DataKind kind, const std::string &modelTitle);

// Every layer word of the record, in the order the dispatcher visits them
// (the three member-number words in a row).
constexpr int LayerWordCount = 23;
std::array<std::int16_t *, LayerWordCount> LayerWords(WindowView &view);

// Sets every layer word to 0 (the first step of opening a window).
void ClearLayerWords(WindowView &view);

} // namespace qora::engine
