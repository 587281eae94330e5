#include "fuzz/result_chains.h"

#include <algorithm>
#include <array>
#include <string>

#include "diagrams/calc_group_form.h"
#include "diagrams/chain_prepare.h"
#include "diagrams/chain_window.h"
#include "diagrams/check_options.h"
#include "diagrams/diagram_scale_choice.h"
#include "diagrams/direction_choice.h"
#include "diagrams/mode_choice.h"
#include "diagrams/output_selection.h"
#include "diagrams/range_choice.h"
#include "diagrams/stress_label_options.h"
#include "diagrams/value_output.h"
#include "engine/frame_output_control.h"
#include "engine/redraw.h"
#include "engine/window_slots.h"
#include "fuzz/fuzz_support.h"

namespace qora::fuzz {
namespace {

using diagrams::ChainId::Axial;
using diagrams::ChainId::Deformation;
using diagrams::ChainId::Moment;
using diagrams::ChainId::Shear;

void redraw(engine::Session &s) {
  s.ViewDirty = 1;
  engine::RefreshView(s);
}

// Output-selection grids that name every item: 1 to 99999 (a range's end is
// written as its negative).
std::array<engine::SelectionGrid, 3> everyItem() {
  std::array<engine::SelectionGrid, 3> grids{};
  for (engine::SelectionGrid &g : grids) {
    engine::GridCell(g, 0, 0) = 1;
    engine::GridCell(g, 1, 0) = -99999;
  }
  return grids;
}

// The scale dialog that ends a diagram chain, answered with a changed factor.
void changeScale(engine::Session &s) {
  diagrams::ScaleChoice choice = diagrams::OpenScaleChoice(s);
  choice.ChangeOn = true;
  choice.FactorText = "2";
  bool redrawNeeded = false;
  diagrams::ConfirmScaleChoice(s, *s.data.messages, choice, redrawNeeded);
  diagrams::CloseScaleChoice(s);
  redraw(s);
}

// The deformation or a stress chain: values on, the members chosen anew
// through the output selection (`newChoice`) or by the dialog's second
// button (the automatic set, or every member for the axial force).
void valueOutputChain(engine::Session &s, std::int16_t id, bool newChoice) {
  s.DialogId = id;
  const bool ready = id == Deformation ? diagrams::PrepareDeformationDiagram(s, *s.data.messages)
                                       : diagrams::PrepareStressDiagram(s, *s.data.messages);
  if (!ready) return;
  diagrams::ValueOutputForm form = diagrams::OpenValueOutputDialog(s);
  form.ValuesOn = true;
  form.MemberButton = newChoice ? 0 : 1;
  const diagrams::ValueOutputNext next =
      diagrams::ApplyValueOutputOptions(s, *s.data.messages, s.ValueOutputWork, form);
  if (next == diagrams::ValueOutputNext::Stopped) return;
  if (next == diagrams::ValueOutputNext::OutputSelection) {
    diagrams::OpenOutputSelection(s);
    if (!diagrams::ConfirmOutputSelection(s, everyItem())) return;
  }
  changeScale(s);
}

void reactionChain(engine::Session &s) {
  s.DialogId = diagrams::ChainId::ReactionChain;
  if (!diagrams::PrepareReactionDiagram(s, *s.data.messages)) return;
  diagrams::LoadReactionRange(s);
  if (diagrams::StoreReactionRange(s, {})) {
    diagrams::DirectionChoice d = diagrams::OpenDirectionChoice(s);
    d.Checks = {1, 1, 1, 1, 1, 1};
    d.ValuesOn = true;
    if (diagrams::ConfirmDirectionChoice(s, d)) redraw(s);
  }
  diagrams::CloseRangeDialog(s);
}

void modeShapeChain(engine::Session &s, int mode) {
  diagrams::OpenModeChoice(s);
  if (!diagrams::ConfirmModeChoice(s, *s.data.messages, std::to_string(mode))) return;
  if (!diagrams::ApplyModeNumber(s, *s.data.messages)) return;
  redraw(s);
  changeScale(s);
}

// The check-ratio display of the first check case: both ratios with values,
// first for every member, then for a member list chosen anew.
void checkRatioChain(engine::Session &s) {
  for (int option : {diagrams::OptionAllMembers, diagrams::OptionNewList}) {
    diagrams::CheckChainHooks hooks;
    hooks.openCaseDialog = [&] {
      diagrams::CheckCaseForm form;
      diagrams::LoadCheckCaseForm(s, form);
      diagrams::ClickCheckCase(form, 0);
      diagrams::ConfirmCheckCaseForm(s, form);
    };
    hooks.openOptionDialog = [&] {
      diagrams::CheckOptionForm form;
      diagrams::LoadCheckOptionForm(s, form);
      form.chkM = form.chkQ = 1;
      form.option = option;
      diagrams::ApplyCheckOptionForm(s, s.CheckOptionsWork, form, hooks);
    };
    hooks.openOutputSelection = [&] {
      diagrams::OpenOutputSelection(s, &s.CheckOptionsWork);
      if (diagrams::ConfirmOutputSelection(s, everyItem(), &s.CheckOptionsWork)) redraw(s);
    };
    hooks.refresh = [&] { redraw(s); };
    s.DialogId = diagrams::ChainId::CheckRatios;
    diagrams::ShowSectionCheckResults(s, hooks);
  }
}

// The shear and axial layers in the styles the defaults do not draw: as
// bands with automatic labels, as bands with labels at every manual
// position and the text turned the other way, and as arrows likewise. Each
// is answered with OK in "応力表示形式", which stores the controls and
// repaints every kept layer of the window.
void drawStressInEveryLabelStyle(engine::Session &s) {
  struct Style {
    bool arrows, automatic, turned;
  };
  static constexpr Style styles[] = {
      {false, true, false}, {false, false, true}, {true, false, true}};
  const diagrams::StressLabelValues defaults = diagrams::DefaultStressLabelOptions();
  for (const Style &style : styles) {
    diagrams::StressLabelValues controls = defaults;
    for (diagrams::LabelDiagram d :
         {diagrams::LabelDiagram::Shear, diagrams::LabelDiagram::Axial}) {
      controls[std::size_t(diagrams::AutomaticOption(d))] = style.automatic ? -1 : 0;
      for (int p : diagrams::PositionOptions(d))
        controls[std::size_t(p)] = -1;
    }
    for (int o : {data::ShearDrawArrow, data::AxialDrawArrow})
      controls[std::size_t(o)] = style.arrows ? -1 : 0;
    for (int o : {data::ShearCharDirctPara, data::AxialCharDirctPara})
      if (style.turned) controls[std::size_t(o)] = controls[std::size_t(o)] != 0 ? 0 : -1;
    diagrams::StoreLabelOptions(s.data.settings, controls);
    if (!engine::WindowSlotValid(s, s.CurrentWindow)) return;
    s.RepaintNeeded = 1;
    engine::RefreshView(s);
  }
}

} // namespace

void DrawEveryResultDiagram(FuzzSession &f) {
  engine::Session &s = f.s;
  s.CurrentWindow = s.DialogWindow = 0;
  switch (s.data.dataKind) {
  case data::DataKind::Result3D:
    valueOutputChain(s, Deformation, true);
    valueOutputChain(s, Moment, false);
    valueOutputChain(s, Shear, true);
    valueOutputChain(s, Axial, false);
    reactionChain(s);
    drawStressInEveryLabelStyle(s);
    break;
  case data::DataKind::EigenResult3D:
    for (int mode = 1; mode <= std::min<int>(3, s.data.model.EigenModeCount); ++mode)
      modeShapeChain(s, mode);
    break;
  case data::DataKind::ResultM:
    checkRatioChain(s);
    break;
  default:
    break;
  }
  s.DialogId = 0;
}

void DrawCalcGroupsInEveryMode(FuzzSession &f) {
  engine::Session &s = f.s;
  s.CurrentWindow = s.DialogWindow = 0;
  for (int mode = 0; mode <= 2; ++mode) {
    diagrams::CalcLabelForm form;
    diagrams::LoadCalcForm(s, form);
    form.gMode = form.cMode = mode;
    const bool read = diagrams::ConfirmCalcForm(s, form);
    diagrams::UnloadCalcForm(s);
    if (!read) return;
  }
}

} // namespace qora::fuzz
