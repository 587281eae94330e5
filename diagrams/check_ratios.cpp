#include "diagrams/check_ratios.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/lookups.h"
#include "diagrams/check_common.h"
#include "engine/draw_font.h"
#include "engine/layer_common.h"
#include "engine/member_geometry.h"
#include "engine/number_format.h"
#include "engine/primitives.h"
#include "engine/session.h"

namespace qora::diagrams {
namespace {

constexpr std::int16_t ListedCode = 11;
constexpr std::int16_t MemberModeAll = 3;

void markRange(std::vector<std::int16_t> &codes, int from, int to) {
  to = std::min(to, int(codes.size()) - 1);
  for (int b = std::max(from, 1); b <= to; ++b)
    if (codes[std::size_t(b)] == 1) codes[std::size_t(b)] = ListedCode;
}

} // namespace

void MarkCheckRatioMembers(engine::Session &s, std::int16_t which) {
  engine::WindowRows rows;
  if (!engine::CurrentWindowRows(s, rows)) return;
  std::vector<std::int16_t> &codes = *rows.drawCodes;
  const data::ModelTables &m = s.data.model;
  const int total = std::min<int>(m.MemberTotal, int(codes.size()) - 1);
  for (int e = 1; e <= total; ++e)
    if (codes[std::size_t(e)] >= 10)
      codes[std::size_t(e)] = std::int16_t(codes[std::size_t(e)] % 10);
  const int beams = BeamTableCount(m);
  if (beams <= 0) return;

  const engine::CheckRatioLayer &layer = s.currentView().CheckRatios;
  const engine::RangeList &list = which == 0 ? layer.MCheckList : layer.QCheckList;
  std::int64_t previous = 0;
  for (int slot = 0; slot <= 60; ++slot) {
    const std::int32_t n = list[std::size_t(slot)];
    if (n == data::LastItem) break;
    if (n == 0) continue;
    if (n > 0) {
      const int b = ExactBeamIndex(m, n);
      if (b >= 1) markRange(codes, b, b);
      previous = n;
      continue;
    }
    const std::int64_t last = -std::int64_t(n);
    if (last < previous + 1) continue;
    // The range's first beam: the beam of previous + 1 or the next one above
    // it; its last one: the beam of `last` or the one below it.
    std::int32_t from = 0, to = 0;
    std::int32_t start = std::int32_t(std::min<std::int64_t>(previous + 1, INT32_MAX));
    data::LookUpMemberIndex(from, start, 1, beams, m.BeamTable, 2);
    std::int32_t end = n;
    data::LookUpMemberIndex(to, end, 1, beams, m.BeamTable, 0);
    from = std::abs(from);
    if (to >= 1 && from >= 1 && from <= beams) markRange(codes, from, std::min(to, beams));
    previous = last;
  }
}

void DrawCheckRatios(engine::Session &s) {
  using namespace engine;
  WindowRows rows;
  if (!CurrentWindowRows(s, rows)) return;
  const std::int16_t device = s.draw.OutputDevice;
  Surface *surface = DeviceSurface(s, device);
  if (!surface) return;
  const int w = s.CurrentWindow;
  if (w >= int(s.CheckOptions.size())) return;
  const CheckOptionRecord options = s.CheckOptions[std::size_t(w)];
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &st = s.data.settings;
  const int beams = BeamTableCount(m);
  static const std::vector<CheckRatioRow> noRatios;
  const std::vector<CheckRatioRow> &ratios =
      w < int(s.CheckRatioTable.size()) ? s.CheckRatioTable[std::size_t(w)] : noRatios;
  const float level = options.WarningLevel;

  // 1 = the beam's line was drawn in the over-1.0 look.
  std::vector<std::int8_t> fatal(std::size_t(beams) + 1, 0);
  TextAlignScope align(surface, AlignCentreBottom);
  LabelFontRun fonts(s);
  for (int which = 0; which <= 1; ++which) {
    if (options.ShowRatio[std::size_t(which)] != 1) continue;
    if (options.MemberMode != MemberModeAll) MarkCheckRatioMembers(s, std::int16_t(which));
    const std::vector<std::int16_t> &codes = *rows.drawCodes;
    align.set(which == 0 ? AlignCentreBottom : AlignCentreTop);
    if (device == DevicePrinter) s.draw.TextAlignCode = which == 0 ? 10 : 11;
    for (int b = 1; b <= beams; ++b) {
      const std::int16_t code = RowFlag(codes, b);
      if (code == 0) continue;
      if (code < 10 && options.MemberMode != MemberModeAll) continue;
      const float r =
          std::size_t(b) < ratios.size() ? ratios[std::size_t(b)][std::size_t(which)] : 0.0f;
      if (std::fabs(r) < SmallestDrawnRatio) continue;

      const data::DisplayStyle &style = r > 1.0f                ? st.PermissionFatalStyle
                                        : std::fabs(r) >= level ? st.PermissionWarningStyle
                                        : which == 1            ? st.ShearPermissionStyle
                                                                : st.MormentPermissionStyle;
      const Colour colour = LayerColour(s, device, style.Color);
      surface->setForeColour(colour);
      if (std::fabs(r) >= level && fatal[std::size_t(b)] != 1) {
        DrawBeamLine(s, device, b, colour);
        if (r > 1.0f) fatal[std::size_t(b)] = 1;
      }

      float X = 0, Y = 0;
      if (!GetMemberMidPoint(s, X, Y, BeamMember, b)) continue;
      AdjustDrawPoint(X, Y);
      fonts.select(FontAlongBaseline, style);
      DrawTextAt(s.draw, device, FormatFixedDecimals(r, 2), X, Y);
    }
    // Each label's font closes before the next pass sets its alignment.
    fonts.end();
  }
}

} // namespace qora::diagrams
