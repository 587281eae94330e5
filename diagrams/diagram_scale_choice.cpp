#include "diagrams/diagram_scale_choice.h"

#include <cmath>

#include "diagrams/chain_window.h"
#include "engine/session.h"
#include "engine/view_dialog_common.h"
#include "platform/message_box.h"

namespace qora::diagrams {
namespace {

// The mark a window carries once its scale dialog was confirmed.
constexpr std::int16_t ScaleConfirmedMark = 5;

void storeWork(engine::Session &s) {
  if (engine::ValueOutputOptions *rec = ValueOutputRecord(s, s.DialogId, s.DialogWindow))
    *rec = s.ValueOutputWork;
}

} // namespace

std::string ScaleKindWord(int dialogId) {
  switch (dialogId) {
  case ChainId::Deformation:
    return "変位";
  case ChainId::Moment:
    return "モーメント";
  case ChainId::Shear:
    return "せん断力";
  case ChainId::Axial:
    return "軸力";
  case ChainId::ModeShape:
    return "固有モード";
  default:
    return {};
  }
}

ScaleChoice OpenScaleChoice(const engine::Session &s) {
  ScaleChoice c;
  c.Caption = ScaleKindWord(s.DialogId) + "のスケール変更";
  const int w = s.DialogWindow;
  const int id = s.DialogId;
  std::int16_t mark = 0;
  if (w >= 0 && std::size_t(w) < s.WindowSlots.size() && id >= 0 && id < engine::DialogIdCount)
    mark = s.WindowSlots[std::size_t(w)].DialogApplied[std::size_t(id)];
  if (mark < ScaleConfirmedMark) return c;
  const engine::ValueOutputOptions &work = s.ValueOutputWork;
  c.ChangeOn = work.ScaleChange == 1;
  c.FactorText = work.ScaleFactor == 0 ? std::string() : engine::SingleText(work.ScaleFactor);
  return c;
}

void ScaleChangeClicked(ScaleChoice &choice) {
  choice.ChangeOn = true;
  // Not `= "1"`: GCC 12 warns of an overlapping copy (a false -Wrestrict)
  // for that form.
  if (!engine::IsNumericText(choice.FactorText)) choice.FactorText.assign(1, '1');
}

bool ScaleFactorAccepted(const std::string &text) {
  if (engine::TrimBlanks(text).empty()) return true;
  if (!engine::IsNumericText(text)) return false;
  const auto v = engine::LeadingSingleValue(text);
  return v && *v > 0.0f && *v <= 100.0f;
}

std::string AcceptedFactorText(const std::string &text) {
  const auto v = engine::LeadingSingleValue(text);
  return v && *v != 0.0f ? engine::SingleText(*v) : std::string();
}

bool ConfirmScaleChoice(engine::Session &s, platform::MessageBoxes &messages,
                        const ScaleChoice &choice, bool &redraw) {
  redraw = false;
  if (!ScaleFactorAccepted(choice.FactorText)) {
    messages.show(std::string(engine::DataSettingErrorMessage));
    return false;
  }
  engine::ValueOutputOptions &work = s.ValueOutputWork;
  work.ScaleChange = choice.ChangeOn ? 1 : 0;
  if (work.ScaleChange == 1) {
    const auto v = engine::LeadingSingleValue(choice.FactorText);
    work.ScaleFactor = v && *v != 0.0f ? *v : 1.0f;
  }
  // A window closed meanwhile gets nothing stored.
  if (!ValueOutputRecord(s, s.DialogId, s.DialogWindow)) return true;
  if (std::int16_t *mark = AppliedMark(s, s.DialogWindow, s.DialogId))
    if (*mark <= 3) *mark = std::int16_t(*mark + 4);
  storeWork(s);
  if (work.ScaleChange == 1) redraw = SwitchDiagramLayerOn(s, s.DialogId);
  return true;
}

void CancelScaleChoice(engine::Session &s) {
  storeWork(s);
}

void CloseScaleChoice(engine::Session &s) {
  s.DialogId = 0;
}

} // namespace qora::diagrams
