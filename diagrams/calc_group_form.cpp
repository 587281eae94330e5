#include "diagrams/calc_group_form.h"

#include "diagrams/calc_groups.h"
#include "engine/session.h"

namespace qora::diagrams {

void SetCalcFormToControl(const engine::Session &s, CalcLabelForm &form) {
  form.gMode = form.cMode = -1;
  if (s.CurrentWindow < 0 || s.CurrentWindow >= std::int16_t(s.WindowViews.size())) return;
  const auto &modes = s.currentView().CalcLabelModes;
  for (int i = 0; i <= 2; ++i) {
    if (modes[0] == i) form.gMode = i;
    if (modes[1] == i) form.cMode = i;
  }
}

void LoadCalcForm(engine::Session &s, CalcLabelForm &form) {
  s.DialogId = CalcFormDialogId;
  SetCalcFormToControl(s, form);
}

bool ConfirmCalcForm(engine::Session &s, const CalcLabelForm &form,
                     const std::function<void(engine::Session &)> &refresh) {
  if (s.CurrentWindow >= 0 && s.CurrentWindow < std::int16_t(s.WindowViews.size())) {
    auto &modes = s.currentView().CalcLabelModes;
    if (form.gMode >= 0 && form.gMode <= 2) modes[0] = std::int16_t(form.gMode);
    if (form.cMode >= 0 && form.cMode <= 2) modes[1] = std::int16_t(form.cMode);
  }
  return ReloadCalcDesignationAndRedraw(s, refresh);
}

void UnloadCalcForm(engine::Session &s) {
  s.DialogId = 0;
}

} // namespace qora::diagrams
