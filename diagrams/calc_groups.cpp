#include "diagrams/calc_groups.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "diagrams/check_common.h"
#include "diagrams/check_files.h"
#include "engine/draw_font.h"
#include "engine/layer_common.h"
#include "engine/member_geometry.h"
#include "engine/primitives.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/window_view.h"

namespace qora::diagrams {
namespace {

// The last beam's number stands for a range end of 9999.
constexpr std::int64_t LastBeamMark = 9999;

struct ListView {
  const std::vector<engine::CalcGroupRecord> *entries;
  int count; // entries 1..count that the vector really holds
};

ListView listOf(const engine::Session &s, std::int16_t list) {
  const auto &v = list == CalcListG ? s.CalcGroupListG : s.CalcGroupListC;
  const std::int32_t count = list == CalcListG ? s.CalcGroupCountG : s.CalcGroupCountC;
  return {&v, std::max(0, std::min<int>(count, int(v.size()) - 1))};
}

// First beam index whose number is `number` or above (count + 1 when none).
int firstBeamFrom(const data::ModelTables &m, int beams, std::int64_t number) {
  auto begin = m.BeamTable.begin() + 1, end = m.BeamTable.begin() + 1 + beams;
  auto it = std::lower_bound(begin, end, number,
                             [](const data::BeamEntry &b, std::int64_t n) { return b.number < n; });
  return int(it - m.BeamTable.begin());
}

} // namespace

std::string BuildCalcGroupLabel(const engine::Session &s, std::int32_t number, std::int32_t entry,
                                std::int16_t list) {
  const ListView l = listOf(s, list);
  std::string text = list == CalcListG ? "G-" : "C-";
  if (entry < 1 || entry > l.count) return text;
  const auto &e = *l.entries;
  text += std::to_string(e[std::size_t(entry)].GroupNumber);
  std::int64_t p = std::llabs(std::int64_t(e[std::size_t(entry)].MemberRef));
  for (int i = entry + 1; i <= l.count; ++i) {
    const std::int64_t m = e[std::size_t(i)].MemberRef;
    const std::int32_t g = e[std::size_t(i)].GroupNumber;
    // Appended, not `"," + text`: GCC 12 warns of an overlapping copy (a
    // false -Wrestrict) for that form.
    if (m < 1) {
      if (p < number && number <= std::llabs(m)) text.append(1, ',') += std::to_string(g);
    } else if (m == number) {
      text.append(1, ',') += std::to_string(g);
    }
    p = std::llabs(m);
  }
  return text;
}

void DrawCalcMemberGroups(engine::Session &s) {
  using namespace engine;
  WindowRows rows;
  if (!CurrentWindowRows(s, rows)) return;
  const std::int16_t device = s.draw.OutputDevice;
  Surface *surface = DeviceSurface(s, device);
  if (!surface) return;
  const data::ModelTables &m = s.data.model;
  const data::DrawingSettings &st = s.data.settings;
  const int beams = BeamTableCount(m);
  const std::vector<std::int16_t> &codes = *rows.drawCodes;
  const WindowView &view = s.currentView();

  // A beam is drawn once per call, by the first entry that reaches it.
  std::vector<std::int8_t> drawn(std::size_t(beams) + 1, 0);
  TextAlignScope align(surface, AlignCentreTop);
  if (device == DevicePrinter) s.draw.TextAlignCode = 11;
  LabelFontRun fonts(s);

  for (std::int16_t list : {CalcListG, CalcListC}) {
    const ListView l = listOf(s, list);
    if (l.count <= 0) continue;
    const data::DisplayStyle &style =
        list == CalcListG ? st.SectionDesignGirderStyle : st.SectionDesignColumnStyle;
    const std::int16_t mode = view.CalcLabelModes[list == CalcListG ? 0 : 1];
    const Colour colour = LayerColour(s, device, style.Color);
    std::int64_t start = 1;
    for (int e = 1; e <= l.count; ++e) {
      const CalcGroupRecord &entry = (*l.entries)[std::size_t(e)];
      const std::int64_t ref = entry.MemberRef;
      std::int64_t end = 0;
      if (ref >= 0) {
        start = end = ref;
      } else {
        end = -ref;
      }
      if (end == LastBeamMark) end = beams >= 1 ? m.BeamTable[std::size_t(beams)].number : 0;
      // Numbers that no beam carries are passed over, so only the beams
      // whose numbers lie in the range are visited.
      for (int b = firstBeamFrom(m, beams, start); b <= beams; ++b) {
        const std::int32_t n = m.BeamTable[std::size_t(b)].number;
        if (n > end) break;
        if (RowFlag(codes, b) == 0 || drawn[std::size_t(b)] == 1) continue;
        drawn[std::size_t(b)] = 1;
        surface->setForeColour(colour);
        DrawBeamLine(s, device, b, colour);
        std::string text;
        if (mode == CalcLabelText)
          text = std::string(TrimmedView(entry.Label));
        else if (mode == CalcLabelNumber)
          text = std::to_string(n);
        else if (mode == CalcLabelGroups)
          text = BuildCalcGroupLabel(s, n, e, list);
        if (text.empty()) continue;
        float X = 0, Y = 0;
        if (!GetMemberMidPoint(s, X, Y, BeamMember, b)) continue;
        AdjustDrawPoint(X, Y);
        fonts.select(FontAlongBaseline, style);
        DrawTextAt(s.draw, device, text, X, Y);
      }
      start = end;
    }
  }
}

bool ReloadCalcDesignationAndRedraw(engine::Session &s,
                                    const std::function<void(engine::Session &)> &refresh) {
  if (!ReadCalcDesignationFile(s)) return false;
  if (refresh)
    refresh(s);
  else
    engine::RefreshView(s);
  return true;
}

} // namespace qora::diagrams
