#include "engine/view_dialog_range.h"

#include <cmath>
#include <limits>

#include "engine/ranges.h"
#include "engine/session.h"
#include "engine/view_fit.h"

namespace qora::engine {

namespace {

// The largest magnitude a field may hold (the single range as printed).
constexpr double SingleLimit = 3.402823e38;

} // namespace

DrawRangeTexts LoadDrawRangeFields(const Session &s, int window) {
  DrawRangeTexts texts;
  if (window < 0 || std::size_t(window) >= s.DrawRangeInput.size() ||
      std::size_t(window) >= s.WindowSlots.size() ||
      s.WindowSlots[std::size_t(window)].DialogApplied[DrawRangeDialogId] != 1)
    return texts;
  const DrawRangeRecord &r = s.DrawRangeInput[std::size_t(window)];
  for (std::size_t i = 0; i < 6; ++i)
    if (r[i] != DrawRangeBlank) texts[i] = SingleText(r[i]);
  return texts;
}

bool DrawRangeFieldAcceptable(std::string_view text) {
  if (text.empty()) return true;
  if (!IsNumericText(text)) return false;
  const double v = LeadingNumberValue(text);
  return std::isfinite(v) && std::fabs(v) <= SingleLimit;
}

int ConfirmDrawRange(Session &s, const DrawRangeTexts &texts, const ViewRefresh &refresh) {
  const int w = s.DialogWindow;
  if (w < 0 || std::size_t(w) >= s.DrawRangeInput.size() || std::size_t(w) >= s.WindowSlots.size())
    return -1;
  // A field that was never checked (OK reached while it held a refused
  // text) would overflow the single it is stored in: nothing is stored then.
  std::array<float, 6> values{};
  for (std::size_t i = 0; i < 6; ++i) {
    if (texts[i].empty()) {
      values[i] = DrawRangeBlank;
      continue;
    }
    std::optional<float> v = LeadingSingleValue(texts[i]);
    if (!v) return int(i);
    values[i] = *v;
  }
  // 1. StoreDrawRangeFields.
  DrawRangeRecord &r = s.DrawRangeInput[std::size_t(w)];
  for (std::size_t i = 0; i < 6; ++i)
    r[i] = values[i];
  s.WindowSlots[std::size_t(w)].DialogApplied[DrawRangeDialogId] = 1;

  const int c = s.CurrentWindow;
  if (c < 0 || std::size_t(c) >= s.WindowViews.size() || std::size_t(c) >= s.DrawRangeInput.size())
    return -1;
  // 2, 3. The box, blank sides from the node bounding box.
  const DrawRangeRecord &cur = s.DrawRangeInput[std::size_t(c)];
  const auto &bb = s.data.model.NodeBoundingBox;
  auto &box = s.WindowViews[std::size_t(c)].FrameDrawing.RangeBox;
  for (std::size_t i = 0; i < 6; ++i)
    box[i] = cur[i] == DrawRangeBlank ? bb[i] : cur[i];
  // 4 to 7.
  if (std::size_t(c) < s.WindowFitToRange.size()) s.WindowFitToRange[std::size_t(c)] = 1;
  s.RepaintNeeded = 1;
  ApplyDrawingRanges(s);
  if (s.layers.beginBusy) s.layers.beginBusy();
  ComputeSelectionExtents(s);
  FitViewScale(s, 0);
  if (s.layers.endBusy) s.layers.endBusy();
  RunViewRefresh(s, refresh);
  return -1;
}

} // namespace qora::engine
