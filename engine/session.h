#pragma once
// The whole state of one run: the data layer's state plus the engine's
// per-window arrays and window globals.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_session.h"
#include "engine/draw_context.h"
#include "engine/dxf_entities.h"
#include "engine/layer_registry.h"
#include "engine/window_slots.h"
#include "engine/window_view.h"

namespace qora::engine {

struct Session {
  data::DataSession data;
  DrawContext draw;

  // Window globals ------------------------------------------------------------
  std::int16_t DialogId = 0;
  std::int16_t DialogWindow = 0;
  std::int16_t HighestWindowSlot = -1;
  std::int16_t CurrentWindow = 0;
  std::int16_t FirstWindowOpened = 0;
  std::int16_t OpenWindowCount = 0;
  std::int16_t WindowOpening = 0;
  std::int16_t MouseMode = 0;
  std::int16_t WindowNumber = 0;

  // Redraw flags.
  std::int16_t ViewDirty = 0;
  std::int16_t RepaintNeeded = 0;

  // The value-output record the open diagram chain edits (copied from and
  // back into the window's record), and the flags by which a later dialog of
  // the reaction or load chain tells the earlier one that it was cancelled.
  ValueOutputOptions ValueOutputWork{};
  std::int16_t ReactionChainCancelled = 0;
  std::int16_t LoadChainCancelled = 0;

  // Per-window arrays grown by GrowWindowArrays (index = window slot) --------
  std::vector<WindowSlotState> WindowSlots;
  std::vector<FrameRangeGridSet> FrameRangeGrids;
  std::vector<DecorationRecord> DecorationOptions;
  std::vector<SupportOptionRecord> SupportOptions;
  std::vector<SectionNameRecord> SectionNameOptions;
  std::vector<MemberRangeRecord> EndConditionRange;
  std::vector<MemberRangeRecord> LocalAxisRange;
  std::vector<WindowCaptionStrings> WindowCaptions;
  // Result kinds (4, 6).
  std::vector<ValueOutputOptions> DeformationOutput, MomentOutput, ShearOutput, AxialOutput;
  std::vector<ReactionRangeRecord> ReactionRangeInput;
  // Kinds 1 and 4.
  std::vector<DecimalRecord> DecimalOptions;
  // Kind 14.
  std::vector<CheckOptionRecord> CheckOptions;
  std::vector<std::vector<CheckRatioRow>> CheckRatioTable; // [window][beam]
  // Check case of the check values read last (1 to 5).
  std::int16_t CheckCase = 0;
  // The check-ratio options the open dialog chain edits (copied from and
  // back into the window's CheckOptions).
  CheckOptionRecord CheckOptionsWork{};
  // Kind 11: the beams (G) and columns (C) designated for calculation, entries
  // from 1 (index 0 unused); the program's, replaced at every reading.
  std::vector<CalcGroupRecord> CalcGroupListG, CalcGroupListC;
  std::int32_t CalcGroupCountG = 0, CalcGroupCountC = 0;
  std::vector<ViewAngleRecord> ViewAngles;
  std::vector<DrawRangeRecord> DrawRangeInput;
  // Kind 1 with load cases.
  std::vector<LoadDiagramOptionRecord> LoadDiagramOptions;
  std::vector<std::vector<NodalLoadEntry>> NodalLoadCache; // [window][row]
  std::vector<std::vector<std::int32_t>> CmqLoadCache;
  std::vector<std::vector<MemberLoadEntry>> MemberLoadCache;

  // Load-control counts the slot code sizes the load caches by (filled by
  // the load-file reader).
  std::int32_t LoadCaseTotal = 0;
  std::int32_t NodalLoadMax = 0, CmqLoadMax = 0, MemberLoadMax = 0;
  std::int32_t PreviousNodalLoadMax = 0, PreviousCmqLoadMax = 0, PreviousMemberLoadMax = 0;
  // The rest of the load control file and the loads that belong to no case
  // (rows from 1; index 0 unused). The two whole-file tables are shared by
  // all windows and outlive them.
  std::int32_t ForcedDisplacementCount = 0, TemperatureLoadCount = 0;
  std::vector<LoadCaseEntry> LoadCaseTable;
  std::vector<std::int32_t> NodalLoadStart, CmqLoadStart, MemberLoadStart;
  std::int32_t CasesWithNodalLoads = 0, CasesWithCmqLoads = 0, CasesWithMemberLoads = 0;
  std::vector<NodalLoadEntry> ForcedDisplacementTable;
  std::vector<TemperatureLoadEntry> TemperatureLoadTable;
  std::int16_t ForcedDisplacementsRead = 0, TemperatureLoadsRead = 0;

  // Per-window arrays grown by the opening of a window -------------------------
  std::vector<WindowView> WindowViews;
  std::vector<std::int16_t> WindowFitToRange;
  // 1 while the window shows a view the user zoomed or moved after its last
  // fit; 0 while it shows its fitted view.
  std::vector<std::int16_t> WindowViewAdjusted;
  // Scratch row: elements or nodes, as many as the longer of the two.
  std::vector<std::vector<std::int16_t>> MemberInRange;     // [window][1..]
  std::vector<std::vector<std::int16_t>> MemberDrawCodes;   // [window][1..MemberTotal]
  std::vector<std::vector<std::int16_t>> NodeListed;        // [window][1..NodeCount]
  std::vector<std::vector<std::int16_t>> NodeOfDrawnMember; // [window][1..NodeCount]

  // Caption bookkeeping, windows 0 to 10 (sized by the dispatcher).
  std::vector<std::int16_t> CaptionSlotCount;
  std::vector<std::array<std::int16_t, CaptionLines + 1>> CaptionSlotOrder;

  // View measurement of the window fitted last ----------------------------------
  std::array<float, 4> ProjectedExtents{};
  std::array<float, 6> ModelExtents{};
  std::array<float, 3> ModelRanges{};
  float ModelSize = 0;
  std::array<float, 3> NodeCoordinateSums{};
  float ViewScale = 0;
  std::int16_t FitOperation = 0;
  // XMax, XMin, YMax, YMin in twips (16-bit device range of the screen).
  std::array<std::int32_t, 4> VirtualRangeLimits{};

  // Height of "あ" on the printer, measured by the page set-up of a print.
  float PrintLineHeight = 0;

  // Renderers of the layers and the window hooks the dispatcher calls.
  LayerRegistry layers;

  // DXF export: scale, layer names, entity values and the open file.
  DxfState dxf;

  WindowView &currentView() { return WindowViews.at(CurrentWindow); }
  const WindowView &currentView() const { return WindowViews.at(CurrentWindow); }
};

} // namespace qora::engine
