#pragma once
// The logic of the frame output control dialog: the four number grids of a
// window (nodes, beams, trusses, walls), what they show when the dialog
// opens, the cell rule, and what OK does to the window. The dialog itself
// only shows the grids and calls these.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/view_dialog_common.h"
#include "engine/window_view.h"

namespace qora::engine {

struct Session;

// Grids in the order of the dialog: 0 nodes, 1 beams, 2 trusses, 3 walls.
constexpr int FrameGridCount = 4;
// The dialog's grid size: the packing reads 6 columns of 10 rows.
constexpr int FrameGridColumns = 6;
constexpr int FrameGridRows = 10;

// Cell (column, row), both from 0, of a stored grid.
inline std::int32_t &GridCell(SelectionGrid &g, int column, int row) {
  return g[std::size_t(row * 7 + column)];
}
inline std::int32_t GridCell(const SelectionGrid &g, int column, int row) {
  return g[std::size_t(row * 7 + column)];
}

// What grid `grid` shows when the dialog opens for `window`: the stored
// numbers once the dialog was confirmed for the window, else -99999 in the
// first cell of the member grids and nothing else. A 0 is shown empty.
SelectionGrid InitialFrameGrid(const Session &s, int window, int grid);

// The text a cell shows for a stored number ("" for 0).
std::string FrameCellText(std::int32_t value);

// The numeric value of a cell's text, rounded to the nearest whole number
// with halves to the even neighbour; empty or non-numeric text gives 0, as
// does a number outside the 32-bit range.
std::int32_t FrameCellValue(std::string_view text);

// After an edit: true when the cell must be emptied (text not empty but its
// value 0).
bool FrameCellShouldBeEmpty(std::string_view text);

// OK of the dialog for the window `DialogWindow` (which is CurrentWindow
// while the modal dialog is open): stores the cell texts, marks the dialog
// applied, packs the grids into the frame lists, applies the ranges, fits
// the view to the chosen part, clears the other layers, brings back the
// number layers and redraws through `refresh` (the shell's redraw that
// also shows the new picture on the screen; empty: RefreshView).
void ConfirmFrameOutput(Session &s,
                        const std::array<std::array<std::string, 77>, FrameGridCount> &cellTexts,
                        const ViewRefresh &refresh = {});

// The number layers as the number-display dialog last set them.
void ApplyFrameOptions(Session &s);

} // namespace qora::engine
