#include "diagrams/value_output.h"

#include "diagrams/chain_window.h"
#include "engine/session.h"
#include "platform/message_box.h"

namespace qora::diagrams {
namespace {

bool isStressId(int id) {
  return id == ChainId::Moment || id == ChainId::Shear || id == ChainId::Axial;
}

// The fallback when "前指定と同じ" finds no stored choice.
constexpr const char *NoChoiceText = "指定がありません。";
constexpr const char *NoChoiceAutomaticText = "指定がありません　自動セットします";
constexpr const char *NoChoiceAllText = "指定がありません　全部材出力します";

} // namespace

int MemberButtonCount(int dialogId) {
  return dialogId == ChainId::Deformation ? 2 : 3;
}

std::string ValueOutputCaption(int dialogId) {
  switch (dialogId) {
  case ChainId::Moment:
    return "モーメント図";
  case ChainId::Shear:
    return "せん断力図";
  case ChainId::Axial:
    return "軸力図";
  default:
    return {};
  }
}

std::string AutomaticChoiceCaption(int dialogId) {
  if (dialogId == ChainId::Moment || dialogId == ChainId::Shear) return "自動セット";
  if (dialogId == ChainId::Axial) return "全部材";
  return {};
}

ValueOutputForm OpenValueOutputDialog(engine::Session &s) {
  if (const engine::ValueOutputOptions *rec = ValueOutputRecord(s, s.DialogId, s.DialogWindow))
    s.ValueOutputWork = *rec;
  else
    s.ValueOutputWork = {};
  ValueOutputForm form;
  LoadValueOutputOptions(s, s.ValueOutputWork, form);
  return form;
}

void LoadValueOutputOptions(const engine::Session &s, const engine::ValueOutputOptions &record,
                            ValueOutputForm &form) {
  const int id = s.DialogId;
  const int w = s.DialogWindow;
  const bool applied = w >= 0 && std::size_t(w) < s.WindowSlots.size() && id >= 0 &&
                       id < engine::DialogIdCount &&
                       s.WindowSlots[std::size_t(w)].DialogApplied[std::size_t(id)] >= 1;
  if (applied) form.ValuesOn = record.ShowValues == 1;
  const bool deformation = id == ChainId::Deformation;
  if (record.ListMode == 2)
    form.MemberButton = deformation ? 1 : 2;
  else
    form.MemberButton = deformation ? 0 : 1;
}

void ReadValueOutputOptions(engine::Session &s, engine::ValueOutputOptions &record,
                            const ValueOutputForm &form) {
  const int id = s.DialogId;
  const bool deformation = id == ChainId::Deformation;
  if (form.ValuesOn) {
    record.ShowValues = 1;
  } else {
    record.ShowValues = 0;
    if (deformation) record.GridFlag = 0;
  }
  const int e = form.MemberButton;
  if (e == 0) {
    record.MemberChoice = 1;
  } else if (e == 1) {
    if (deformation) {
      record.MemberChoice = 2;
    } else {
      record.MemberChoice = id == ChainId::Axial ? 4 : 3;
      record.GridFlag = 0;
    }
  } else if (e == 2 && !deformation) {
    record.MemberChoice = 2;
  }
  if (std::int16_t *mark = AppliedMark(s, s.DialogWindow, id))
    if (*mark == 0) *mark = 1;
}

bool ValueOutputFrameEnabled(int dialogId, const ValueOutputForm &form) {
  return dialogId != ChainId::Deformation || form.ValuesOn;
}

ValueOutputNext ApplyValueOutputOptions(engine::Session &s, platform::MessageBoxes &messages,
                                        engine::ValueOutputOptions &record,
                                        const ValueOutputForm &form) {
  const int id = s.DialogId;
  if (!ValueOutputRecord(s, id, s.DialogWindow) ||
      (!isStressId(id) && id != ChainId::Deformation)) {
    s.DialogId = 0;
    return ValueOutputNext::Stopped;
  }
  ReadValueOutputOptions(s, record, form);
  if (id == ChainId::Deformation) {
    if (record.ShowValues != 1 || record.MemberChoice != 2) {
      record.ListMode = record.MemberChoice;
    } else if (record.ListMode == 2) {
      record.GridFlag = 1;
    } else {
      messages.show(NoChoiceText);
      record.ShowValues = 0;
    }
  } else if (record.MemberChoice == 2) {
    if (record.ListMode == 1 || record.ListMode == 2) {
      record.ListMode = 2;
    } else if (id == ChainId::Axial) {
      messages.show(NoChoiceAllText);
      record.ListMode = 4;
    } else {
      messages.show(NoChoiceAutomaticText);
      record.ListMode = 3;
    }
  } else {
    record.ListMode = record.MemberChoice;
  }

  const bool newChoice = id == ChainId::Deformation
                             ? record.ShowValues == 1 && record.MemberChoice == 1
                             : record.MemberChoice == 1;
  if (newChoice) return ValueOutputNext::OutputSelection;

  engine::ValueOutputOptions *target = ValueOutputRecord(s, id, s.CurrentWindow);
  if (!target) {
    s.DialogId = 0;
    return ValueOutputNext::Stopped;
  }
  *target = record;
  SwitchDiagramLayerOn(s, id);
  return ValueOutputNext::ScaleDialog;
}

void CancelValueOutputDialog(engine::Session &s) {
  s.DialogId = 0;
}

bool HasAnyOutputSelection(const engine::ValueOutputOptions &record) {
  for (const engine::SelectionGrid &g : record.SelectionGrids)
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 6; ++c)
        if (g[std::size_t(7 * r + c)] != 0) return true;
  return false;
}

bool IsScaleDialogNeeded(int) {
  return true;
}

} // namespace qora::diagrams
