#pragma once
// The output selection ("出力指定"): number grids naming the nodes or members
// a result diagram covers. For the deformation and stress chains (ids 10 to
// 13) three grids edit ValueOutputWork and the scale dialog follows; for the
// check-ratio display (id 32) two grids edit the caller's check options.
#include <array>
#include <cstdint>
#include <string>

#include "engine/window_view.h"

namespace qora::engine {
struct Session;
struct CheckOptionRecord;
} // namespace qora::engine

namespace qora::diagrams {

constexpr int OutputGridRows = 10;   // rows and columns of the grids on screen,
constexpr int OutputGridColumns = 6; // the cells that take part in the packing

struct OutputSelection {
  std::int16_t DialogId = 0;
  int GridCount = 3;
  std::array<std::string, 3> Captions;
  // What each grid shows when the dialog opens (all zero before the window's
  // first choice).
  std::array<engine::SelectionGrid, 3> Grids{};
  int FormHeightTwips = 6800;
  int ButtonTopTwips = 5800;
};

// The caption above grid `grid` (0 to 2) for a dialog id; "" for none.
std::string OutputGridCaption(int dialogId, int grid);

// Loads the dialog for the DialogId in force. `checkWork` is the check
// options' work record (id 32 only).
OutputSelection OpenOutputSelection(engine::Session &s,
                                    const engine::CheckOptionRecord *checkWork = nullptr);

// The value of a typed cell: its leading number to the nearest integer; 0
// (an empty cell) for anything that is not a number.
std::int32_t OutputCellValue(const std::string &text);

// OK up to the redraw: reads the typed grids, packs them into the window's
// lists, stores the work record into the window and switches the layer on.
// Then the caller redraws and, for 10 to 13, opens the scale dialog; for 32
// the chain ends (DialogId 0). False when the window is gone (nothing is
// stored, the chain ends).
bool ConfirmOutputSelection(engine::Session &s, const std::array<engine::SelectionGrid, 3> &typed,
                            engine::CheckOptionRecord *checkWork = nullptr);

// Cancel up to the redraw: the fallback choice into ValueOutputWork and the
// layer switched on with the window's stored options. False when the window
// is gone.
bool CancelOutputSelection(engine::Session &s);

} // namespace qora::diagrams
