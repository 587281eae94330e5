#include "diagrams/load_case_choice.h"

#include <algorithm>
#include <cstdlib>

#include "diagrams/chain_window.h"
#include "engine/redraw.h"
#include "engine/session.h"

namespace qora::diagrams {
namespace {

// The number of loads of the window's load kind in one table entry
// (0 nodal, 1 CMQ, any other kind the member loads).
std::int32_t countOfKind(const engine::LoadCaseEntry &e, int kind) {
  if (kind == 0) return e.nodalCount;
  if (kind == 1) return e.cmqCount;
  return e.memberCount;
}

// The row of a case text: "-1" the first; "c" m the combination after the
// basic cases; otherwise the number itself.
int rowOfCaseId(const std::string &caseId, int basicCases) {
  const std::string t = engine::TrimBlanks(caseId);
  if (t.empty() || t == "-1") return 1;
  if (t[0] == 'c' || t[0] == 'C') return std::atoi(t.c_str() + 1) + basicCases;
  return std::atoi(t.c_str());
}

std::int16_t loadKindOf(const engine::Session &s, int slot) {
  if (slot < 0 || std::size_t(slot) >= s.LoadDiagramOptions.size()) return 0;
  return s.LoadDiagramOptions[std::size_t(slot)].LoadKind;
}

} // namespace

bool CaseChoice::loadMode() const {
  return OpeningMode == ChainId::LoadChain;
}

std::string LoadCaseRowName(int caseNumber) {
  return "荷重ケース　" + std::to_string(caseNumber);
}

std::string CombinationRowName(int combination) {
  return "組合せケース　" + std::to_string(combination);
}

CaseChoice OpenCaseChoice(engine::Session &s) {
  CaseChoice c;
  c.OpeningMode = s.DialogId;
  s.DialogId = ChainId::CaseChoice;
  if (c.loadMode()) {
    const int slot = s.CurrentWindow;
    const int kind = loadKindOf(s, slot);
    std::int16_t chosen = -1;
    if (slot >= 0 && std::size_t(slot) < s.LoadDiagramOptions.size() && kind >= 0 && kind < 6)
      chosen = s.LoadDiagramOptions[std::size_t(slot)].CaseRows[std::size_t(kind)];
    const auto &loadCases = s.LoadCaseTable;
    // Rows are counted from the entries themselves, so the list and its
    // row count always agree.
    const int total = std::min<int>(s.LoadCaseTotal, int(loadCases.size()) - 1);
    for (int j = 1; j <= total; ++j) {
      if (countOfKind(loadCases[std::size_t(j)], kind) <= 0) continue;
      c.RowNames.push_back(LoadCaseRowName(loadCases[std::size_t(j)].caseNumber));
      c.RowEntry.push_back(j);
      const int row = int(c.RowNames.size());
      if ((chosen == -1 && row == 1) || (chosen > 0 && j == chosen))
        c.SelectedRow = std::int16_t(row);
    }
    return c;
  }
  const auto &m = s.data.model;
  const int rows = std::max<int>(0, m.ResultCaseCount);
  const int basic = m.BasicLoadCaseCount;
  for (int r = 1; r <= rows; ++r)
    c.RowNames.push_back(r <= basic ? LoadCaseRowName(r) : CombinationRowName(r - basic));
  const auto &ids = s.data.results.WindowCaseIds;
  const std::string caseId = std::size_t(s.DialogWindow) < ids.size() && s.DialogWindow >= 0
                                 ? ids[std::size_t(s.DialogWindow)]
                                 : std::string("-1");
  const int row = rowOfCaseId(caseId, basic);
  // A case outside the list (another data set, a text without a number)
  // leaves no row checked rather than a row that does not exist.
  c.SelectedRow = std::int16_t(row >= 1 && row <= rows ? row : 0);
  return c;
}

bool SelectCaseRow(CaseChoice &c, int row) {
  if (row < 1 || row > int(c.RowNames.size())) return false;
  c.SelectedRow = std::int16_t(row);
  return true;
}

void ConfirmCaseChoice(engine::Session &s, const CaseChoice &c) {
  s.DialogId = 0;
  if (c.loadMode()) {
    const int slot = s.CurrentWindow;
    if (slot < 0 || std::size_t(slot) >= s.LoadDiagramOptions.size()) return;
    auto &rec = s.LoadDiagramOptions[std::size_t(slot)];
    if (rec.LoadKind < 0 || rec.LoadKind >= 6) return;
    const int row = c.SelectedRow;
    const std::int32_t entry =
        row >= 1 && row <= int(c.RowEntry.size()) ? c.RowEntry[std::size_t(row - 1)] : 0;
    rec.CaseRows[std::size_t(rec.LoadKind)] = std::int16_t(entry);
    return;
  }
  const int slot = s.DialogWindow;
  // Nothing was chosen (an empty list): the window keeps its case.
  if (c.SelectedRow < 1 || !engine::WindowSlotValid(s, slot)) return;
  auto &r = s.data.results;
  if (std::size_t(slot) >= r.WindowCaseIds.size()) r.resizeWindows(slot + 1);
  const int basic = s.data.model.BasicLoadCaseCount;
  const int sel = c.SelectedRow;
  // Appended, not `"c" + text`: GCC 12 warns of an overlapping copy (a
  // false -Wrestrict) for that form.
  std::string text = sel > basic ? "c" : "";
  text += std::to_string(sel > basic ? sel - basic : sel);
  r.WindowCaseIds[std::size_t(slot)] = engine::FixedText(text, 5);
  if (std::int16_t *mark = AppliedMark(s, slot, ChainId::CaseChoice)) *mark = 1;
  const int cw = s.CurrentWindow;
  if (cw >= 0 && std::size_t(cw) < r.WindowResultLoaded.size()) {
    auto &f = r.WindowResultLoaded[std::size_t(cw)];
    f[1] = f[2] = f[3] = 0;
  }
  engine::ClearViewLayers(s);
}

void CancelCaseChoice(engine::Session &s, const CaseChoice &c) {
  if (c.loadMode()) s.LoadChainCancelled = 1;
  s.DialogId = 0;
}

} // namespace qora::diagrams
