#include "diagrams/check_options.h"

#include <cctype>
#include <cstdlib>

#include "data/file_names.h"
#include "data/results.h"
#include "diagrams/check_files.h"
#include "engine/number_format.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "engine/window_view.h"

namespace qora::diagrams {
namespace {

constexpr std::int16_t ListStateSet = 2;
constexpr int CheckValuesLoaded = data::LoadedDisplacements; // flag 1 of the window

bool windowHasResults(const engine::Session &s, int w) {
  return w >= 0 && w < s.data.results.windowSlots();
}

std::int16_t *appliedMark(engine::Session &s, int w, int id) {
  if (w < 0 || w >= int(s.WindowSlots.size()) || id < 0 || id >= engine::DialogIdCount)
    return nullptr;
  return &s.WindowSlots[std::size_t(w)].DialogApplied[std::size_t(id)];
}

void call(const std::function<void()> &f) {
  if (f) f();
}

} // namespace

// --- frmMkaju -----------------------------------------------------------------

void LoadCheckCaseForm(engine::Session &s, CheckCaseForm &form) {
  form.loaded = false;
  form.previousDialogId = s.DialogId;
  s.DialogId = CheckCaseDialogId;
  const int w = s.CurrentWindow;
  std::int32_t selected = 1;
  if (windowHasResults(s, w)) {
    const std::string id = data::TrimBlanks(s.data.results.WindowCaseIds[std::size_t(w)]);
    if (id != "-1") selected = LeadingNumber(id);
  }
  // A window of another kind, or a recalled drawing, may hold a case that is
  // none of the five; the first one is offered then.
  if (selected < 1 || selected > 5) selected = 1;
  form.selected = std::int16_t(selected);
  form.loaded = true;
}

void ClickCheckCase(CheckCaseForm &form, int index) {
  if (!form.loaded || index < 0 || index > 4) return;
  form.selected = std::int16_t(index + 1);
}

void ConfirmCheckCaseForm(engine::Session &s, const CheckCaseForm &form) {
  const int w = s.CurrentWindow;
  if (windowHasResults(s, w)) {
    data::ResultStore &r = s.data.results;
    r.WindowCaseIds[std::size_t(w)] = engine::FixedText(std::to_string(form.selected), 5);
    r.WindowResultLoaded[std::size_t(w)][CheckValuesLoaded] = 0;
  }
  if (std::int16_t *mark = appliedMark(s, w, CheckCaseDialogId)) *mark = 1;
  s.DialogId = 0;
}

void CancelCheckCaseForm(engine::Session &s) {
  s.DialogId = 0;
}

// --- frmPreKentei -------------------------------------------------------------

float LeadingReal(std::string_view text) {
  std::string t(text);
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
    ++i;
  const char *begin = t.c_str() + i;
  // Only a plain decimal number counts (no hexadecimal, no infinity).
  if (*begin != '.' && *begin != '-' && *begin != '+' &&
      !std::isdigit(static_cast<unsigned char>(*begin)))
    return 0;
  char *end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin || !(v == v) || v > 3.4e38 || v < -3.4e38) return 0;
  return float(v);
}

bool IsCheckMemberGridSet(const engine::CheckOptionRecord &record) {
  for (const engine::SelectionGrid *grid : {&record.MemberGridM, &record.MemberGridQ})
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 6; ++c)
        if ((*grid)[std::size_t(7 * r + c)] != 0) return true;
  return false;
}

void FillCheckOptionForm(const engine::CheckOptionRecord &record, CheckOptionForm &form) {
  form.chkM = record.ShowRatio[0] == 1 ? 1 : 0;
  form.chkQ = record.ShowRatio[1] == 1 ? 1 : 0;
  form.option = record.ListState == ListStateSet ? OptionSameAsBefore : OptionAllMembers;
  form.txtLevel = engine::FormatFixedDecimals(record.WarningLevel, 2);
}

void LoadCheckOptionForm(engine::Session &s, CheckOptionForm &form) {
  s.DialogId = CheckOptionDialogId;
  const int w = s.DialogWindow;
  if (w >= 0 && w < int(s.CheckOptions.size())) s.CheckOptionsWork = s.CheckOptions[std::size_t(w)];
  FillCheckOptionForm(s.CheckOptionsWork, form);
}

void ReadCheckOptionForm(engine::Session &s, engine::CheckOptionRecord &record,
                         const CheckOptionForm &form) {
  record.ShowRatio[0] = form.chkM;
  record.ShowRatio[1] = form.chkQ;
  switch (form.option) {
  case OptionNewList:
    record.MemberMode = CheckMembersNew;
    break;
  case OptionAllMembers:
    record.MemberMode = CheckMembersAll;
    record.GridFlag = 0;
    break;
  case OptionSameAsBefore:
    record.MemberMode = CheckMembersSame;
    break;
  default:
    break;
  }
  if (std::int16_t *mark = appliedMark(s, s.DialogWindow, CheckOptionDialogId); mark && *mark == 0)
    *mark = 1;
  record.WarningLevel = LeadingReal(form.txtLevel);
}

void ApplyCheckOptionForm(engine::Session &s, engine::CheckOptionRecord &record,
                          const CheckOptionForm &form, const CheckChainHooks &hooks) {
  ReadCheckOptionForm(s, record, form);
  if (record.MemberMode == CheckMembersSame && record.ListState != 1 &&
      record.ListState != ListStateSet && s.data.messages)
    s.data.messages->show(std::string(NoEarlierListText));
  record.ListState = ListStateSet;
  if (record.MemberMode == CheckMembersNew) {
    call(hooks.openOutputSelection);
  } else {
    const int w = s.DialogWindow;
    if (w >= 0 && w < int(s.CheckOptions.size())) s.CheckOptions[std::size_t(w)] = record;
    if (s.CurrentWindow >= 0 && s.CurrentWindow < std::int16_t(s.WindowViews.size())) {
      std::int16_t &word = s.currentView().CheckRatios.Order;
      if (word == engine::LayerState::Kept) s.RepaintNeeded = 1;
      word = engine::LayerState::Pending;
      call(hooks.refresh);
    }
    call(hooks.enableAll);
  }
  s.DialogId = 0;
}

void CancelCheckOptionForm(engine::Session &s, const CheckChainHooks &hooks) {
  call(hooks.enableAll);
  s.DialogId = 0;
}

// --- the command --------------------------------------------------------------

void ShowSectionCheckResults(engine::Session &s, const CheckChainHooks &hooks) {
  const int w = s.CurrentWindow;
  if (!windowHasResults(s, w)) {
    s.DialogId = 0;
    return;
  }
  data::ResultStore &r = s.data.results;
  auto noCase = [&] { return data::TrimBlanks(r.WindowCaseIds[std::size_t(w)]) == "-1"; };
  if (noCase()) call(hooks.openCaseDialog);
  if (noCase()) {
    s.DialogId = 0;
    return;
  }
  if (r.WindowResultLoaded[std::size_t(w)][CheckValuesLoaded] != 1) {
    std::int16_t error = 0;
    ReadCheckValueFile(s, error);
    if (error == 1) return;
    r.WindowResultLoaded[std::size_t(w)][CheckValuesLoaded] = 1;
  }
  call(hooks.openOptionDialog);
}

} // namespace qora::diagrams
