#include "engine/frame_output_control.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/view_fit.h"

namespace qora::engine {
namespace {

constexpr int FrameDialogId = 1;

bool slotApplied(const Session &s, int window) {
  return window >= 0 && std::size_t(window) < s.WindowSlots.size() &&
         s.WindowSlots[std::size_t(window)].DialogApplied[FrameDialogId] == 1;
}

// Sets a layer word to `on` ? 1 : 0, asking for a repaint when it was drawn.
void switchWord(Session &s, std::int16_t &word, bool on) {
  if (word == LayerState::Kept) s.RepaintNeeded = 1;
  word = on ? LayerState::Pending : LayerState::Off;
}

} // namespace

SelectionGrid InitialFrameGrid(const Session &s, int window, int grid) {
  SelectionGrid cells{};
  if (slotApplied(s, window) && std::size_t(window) < s.FrameRangeGrids.size()) {
    cells = s.FrameRangeGrids[std::size_t(window)][std::size_t(grid)];
  } else if (grid != 0) {
    GridCell(cells, 0, 0) = AllItems;
  }
  return cells;
}

std::string FrameCellText(std::int32_t value) {
  return value == 0 ? std::string() : std::to_string(value);
}

std::int32_t FrameCellValue(std::string_view text) {
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return 0;
  std::size_t e = text.find_last_not_of(" \t");
  text = text.substr(b, e - b + 1);
  // A leading "+" or a bare "." are numbers to the grid as well.
  std::string buf(text);
  if (!buf.empty() && buf[0] == '+') buf.erase(0, 1);
  double value = 0;
  auto r = std::from_chars(buf.data(), buf.data() + buf.size(), value);
  if (r.ec != std::errc() || r.ptr != buf.data() + buf.size() || !std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value); // ties to even
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(rounded);
}

bool FrameCellShouldBeEmpty(std::string_view text) {
  return !text.empty() && FrameCellValue(text) == 0;
}

void ConfirmFrameOutput(Session &s,
                        const std::array<std::array<std::string, 77>, FrameGridCount> &cellTexts,
                        const ViewRefresh &refresh) {
  const int w = s.DialogWindow;
  if (w < 0 || std::size_t(w) >= s.FrameRangeGrids.size() ||
      std::size_t(w) >= s.WindowSlots.size() || std::size_t(w) >= s.WindowViews.size())
    return;
  // 1. Store the grids.
  for (int g = 0; g < FrameGridCount; ++g)
    for (std::size_t k = 0; k < 77; ++k)
      s.FrameRangeGrids[std::size_t(w)][std::size_t(g)][k] =
          FrameCellValue(cellTexts[std::size_t(g)][k]);
  s.WindowSlots[std::size_t(w)].DialogApplied[FrameDialogId] = 1;

  // 2. Pack them into the frame lists of the current window.
  const int c = s.CurrentWindow;
  if (c < 0 || std::size_t(c) >= s.FrameRangeGrids.size() || std::size_t(c) >= s.WindowViews.size())
    return;
  const FrameRangeGridSet &grids = s.FrameRangeGrids[std::size_t(c)];
  FrameLayer &frame = s.WindowViews[std::size_t(c)].FrameDrawing;
  PackSelectionGrid(grids[0], frame.NodeList);
  PackSelectionGrid(grids[1], frame.BeamList);
  PackSelectionGrid(grids[2], frame.TrussList);
  PackSelectionGrid(grids[3], frame.WallList);

  // 3 to 7.
  ApplyDrawingRanges(s);
  if (s.layers.beginBusy) s.layers.beginBusy();
  ComputeSelectionExtents(s);
  FitViewScale(s, 0);
  ClearViewLayers(s);
  ApplyFrameOptions(s);
  RunViewRefresh(s, refresh);
  if (s.layers.endBusy) s.layers.endBusy();
}

void ApplyFrameOptions(Session &s) {
  const int w = s.CurrentWindow;
  if (w < 0 || std::size_t(w) >= s.WindowViews.size() ||
      std::size_t(w) >= s.DecorationOptions.size())
    return;
  WindowView &v = s.WindowViews[std::size_t(w)];
  const DecorationRecord &d = s.DecorationOptions[std::size_t(w)];

  // 1. Node numbers.
  if (d[0].Shown == 1) {
    if (v.FrameDrawing.Order == 0 && v.NodeMarks.Order == 0)
      v.FrameDrawing.Order = LayerState::Pending;
    switchWord(s, v.NodeNumbers.Order, true);
  } else if (d[0].Shown == 0) {
    switchWord(s, v.NodeNumbers.Order, false);
  }
  // 2. Beam, truss and wall numbers.
  for (std::size_t k = 0; k < 3; ++k) {
    const DecorationBlock &block = d[k + 1];
    if (block.Shown == 1) {
      if (v.FrameDrawing.Order == 0) v.FrameDrawing.Order = LayerState::Pending;
      switchWord(s, v.MemberNumbers.Orders[k], true);
      v.MemberNumbers.Options[k] = block.Option;
    } else if (block.Shown == 0) {
      switchWord(s, v.MemberNumbers.Orders[k], false);
      v.MemberNumbers.Options[k] = 0;
    }
  }
}

} // namespace qora::engine
