#pragma once
// Calculation-group labels of the M input kind: the beams (G list) and
// columns (C list) designated for the section design, drawn over in the
// list's colour and labelled at their midpoints with the entry's label, the
// member number or the member's group numbers ("G-1,3").
#include <cstdint>
#include <functional>
#include <string>

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

// Label modes of CalcLabelModes.
enum CalcLabelMode : std::int16_t {
  CalcLabelText = 0,   // the entry's label
  CalcLabelNumber = 1, // the member number
  CalcLabelGroups = 2, // "G-" / "C-" and the group numbers
};

// Lists of BuildCalcGroupLabel.
constexpr std::int16_t CalcListG = 1;
constexpr std::int16_t CalcListC = 2; // any value but 1

// The group label of member `number` reached by entry `entry` of the G list
// (list 1) or the C list (any other value): the prefix and the entry's
// group, then the group of every later entry that covers the member again.
std::string BuildCalcGroupLabel(const engine::Session &s, std::int32_t number, std::int32_t entry,
                                std::int16_t list);

// Layer renderer of CalcGroups for the current window.
void DrawCalcMemberGroups(engine::Session &s);

// Reads "MCAL.WOK" again and, when it was read, redraws with `refresh`
// (RefreshView of the current window when none is given). True when read.
bool ReloadCalcDesignationAndRedraw(engine::Session &s,
                                    const std::function<void(engine::Session &)> &refresh = {});

} // namespace qora::diagrams
