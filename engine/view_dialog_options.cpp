#include "engine/view_dialog_options.h"

#include <cmath>

#include "engine/frame_output_control.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/view_dialog_range_field.h"

namespace qora::engine {

namespace {

template <class T> bool has(const std::vector<T> &rows, int window) {
  return window >= 0 && std::size_t(window) < rows.size();
}

bool viewExists(const Session &s, int window) {
  return has(s.WindowViews, window);
}

void markApplied(Session &s, int window, int dialogId) {
  if (has(s.WindowSlots, window))
    s.WindowSlots[std::size_t(window)].DialogApplied[std::size_t(dialogId)] = 1;
}

// A stored from/to pair as the list builder's source.
void normalise(const std::array<std::int32_t, 3> &range, RangeList &target) {
  RangeList source{};
  source[0] = range[0];
  source[1] = range[1];
  NormaliseRangeSelection(source, target);
}

MemberRangeRecord *memberRangeRecord(Session &s, std::int16_t dialogId, int window) {
  auto &rows = dialogId == EndConditionDialogId ? s.EndConditionRange : s.LocalAxisRange;
  return has(rows, window) ? &rows[std::size_t(window)] : nullptr;
}

const MemberRangeRecord *memberRangeRecord(const Session &s, std::int16_t dialogId, int window) {
  const auto &rows = dialogId == EndConditionDialogId ? s.EndConditionRange : s.LocalAxisRange;
  return has(rows, window) ? &rows[std::size_t(window)] : nullptr;
}

} // namespace

bool DialogAppliedFor(const Session &s, int window, int dialogId) {
  return has(s.WindowSlots, window) && dialogId >= 0 && dialogId < DialogIdCount &&
         s.WindowSlots[std::size_t(window)].DialogApplied[std::size_t(dialogId)] == 1;
}

// --- number labels -------------------------------------------------------------------

NumberLabelForm LoadNumberLabelForm(const Session &s, int window) {
  NumberLabelForm form;
  if (!DialogAppliedFor(s, window, NumberLabelDialogId) || !has(s.DecorationOptions, window))
    return form;
  const DecorationRecord &d = s.DecorationOptions[std::size_t(window)];
  for (std::size_t i = 0; i < 4; ++i) {
    form.Shown[i] = d[i].Shown;
    form.From[i] = RangeFieldLoadText(d[i].Range[0]);
    form.To[i] = RangeFieldLoadText(d[i].Range[1]);
    if (i > 0) form.LetterOn[i - 1] = d[i].Option;
  }
  return form;
}

void ConfirmNumberLabels(Session &s, const NumberLabelForm &form, const ViewRefresh &refresh) {
  const int w = s.DialogWindow;
  if (!has(s.DecorationOptions, w)) return;
  // 1. Store.
  DecorationRecord &d = s.DecorationOptions[std::size_t(w)];
  for (std::size_t i = 0; i < 4; ++i) {
    DecorationBlock &b = d[i];
    b.Shown = form.Shown[i];
    const bool shown = b.Shown == 1;
    b.Range[0] = shown ? RangeFieldValue(form.From[i]) : 0;
    b.Range[1] = shown ? RangeFieldValue(form.To[i]) : 0;
    if (i > 0) b.Option = shown ? form.LetterOn[i - 1] : 0;
  }
  markApplied(s, w, NumberLabelDialogId);

  // 2. The lists of the shown kinds of CurrentWindow.
  const int c = s.CurrentWindow;
  if (!viewExists(s, c) || !has(s.DecorationOptions, c)) return;
  WindowView &v = s.WindowViews[std::size_t(c)];
  const DecorationRecord &cur = s.DecorationOptions[std::size_t(c)];
  if (cur[0].Shown == 1) normalise(cur[0].Range, v.NodeNumbers.List);
  for (std::size_t k = 0; k < 3; ++k)
    if (cur[k + 1].Shown == 1) normalise(cur[k + 1].Range, v.MemberNumbers.Lists[k]);

  // 3 to 5.
  ApplyFrameOptions(s);
  ApplyDrawingRanges(s);
  RunViewRefresh(s, refresh);
}

// --- support conditions ------------------------------------------------------------

SupportForm LoadSupportForm(const Session &s, int window) {
  SupportForm form;
  form.Cells.fill("1");
  if (!has(s.SupportOptions, window)) return form;
  const SupportOptionRecord &r = s.SupportOptions[std::size_t(window)];
  if (DialogAppliedFor(s, window, SupportDialogId)) {
    form.From = RangeFieldLoadText(r.Range[0]);
    form.To = RangeFieldLoadText(r.Range[1]);
  }
  // The grid takes the record once the dialog ever stored for the window.
  if (has(s.WindowSlots, window) &&
      s.WindowSlots[std::size_t(window)].DialogApplied[SupportDialogId] != 0)
    for (std::size_t c = 0; c < DofCount; ++c)
      form.Cells[c] = std::to_string(r.Dof[c]);
  return form;
}

std::string ToggleDofCell(const std::string &cell) {
  return LeadingNumberValue(cell) == 1 ? "0" : "1";
}

std::int16_t DofCellValue(const std::string &cell) {
  const double r = RoundHalfEven(LeadingNumberValue(cell));
  // A number that is no 16-bit flag is refused as "not drawn".
  if (!std::isfinite(r) || r < -32768 || r > 32767) return 0;
  return std::int16_t(r);
}

void ConfirmSupportConditions(Session &s, const SupportForm &form, const ViewRefresh &refresh) {
  const int w = s.DialogWindow;
  if (!has(s.SupportOptions, w)) return;
  // 1. Store.
  SupportOptionRecord &r = s.SupportOptions[std::size_t(w)];
  r.Range[0] = RangeFieldValue(form.From);
  r.Range[1] = RangeFieldValue(form.To);
  for (std::size_t c = 0; c < DofCount; ++c)
    r.Dof[c] = DofCellValue(form.Cells[c]);
  markApplied(s, w, SupportDialogId);

  // 2 to 5 on CurrentWindow.
  const int c = s.CurrentWindow;
  if (!viewExists(s, c) || !has(s.SupportOptions, c)) return;
  WindowView &v = s.WindowViews[std::size_t(c)];
  const SupportOptionRecord &cur = s.SupportOptions[std::size_t(c)];
  normalise(cur.Range, v.Supports.List);
  for (std::size_t k = 0; k < DofCount; ++k)
    v.Supports.DofShown[k] = cur.Dof[k];
  EnableSupportConditionLayer(s);
  RunViewRefresh(s, refresh);
}

// --- member ranges -------------------------------------------------------------------

MemberRangeForm LoadMemberRangeForm(const Session &s, int window, std::int16_t dialogId) {
  MemberRangeForm form;
  const MemberRangeRecord *r = memberRangeRecord(s, dialogId, window);
  if (!r || !DialogAppliedFor(s, window, dialogId)) return form;
  form.From = RangeFieldLoadText((*r)[0]);
  form.To = RangeFieldLoadText((*r)[1]);
  return form;
}

void ConfirmMemberRange(Session &s, std::int16_t dialogId, const MemberRangeForm &form,
                        const ViewRefresh &refresh) {
  if (dialogId != EndConditionDialogId && dialogId != LocalAxisDialogId) return;
  const int w = s.DialogWindow;
  MemberRangeRecord *r = memberRangeRecord(s, dialogId, w);
  if (!r) return;
  (*r)[0] = RangeFieldValue(form.From);
  (*r)[1] = RangeFieldValue(form.To);
  markApplied(s, w, dialogId);

  const int c = s.CurrentWindow;
  const MemberRangeRecord *cur = memberRangeRecord(s, dialogId, c);
  if (!viewExists(s, c) || !cur) return;
  WindowView &v = s.WindowViews[std::size_t(c)];
  if (dialogId == EndConditionDialogId) {
    normalise(*cur, v.EndConditions.List);
    EnableMemberEndLayer(s);
  } else {
    normalise(*cur, v.LocalAxes.List);
    EnableMemberAxesLayer(s);
  }
  RunViewRefresh(s, refresh);
}

// --- isolated nodes --------------------------------------------------------------------

void AnswerIsolatedNodes(Session &s, IsolatedNodeAnswer answer, const ViewRefresh &refresh) {
  const int c = s.CurrentWindow;
  if (!viewExists(s, c)) return;
  ListLayer &marks = s.WindowViews[std::size_t(c)].NodeMarks;
  if (answer == IsolatedNodeAnswer::Cancel) {
    marks.Option = 0;
    return;
  }
  const bool yes = answer == IsolatedNodeAnswer::Yes;
  if (marks.Order == LayerState::Kept) s.RepaintNeeded = 1;
  marks.Order = yes ? LayerState::Pending : LayerState::Off;
  marks.Option = yes ? 1 : 0;
  RangeList list = marks.List;
  CopySelectionList(list, marks.List);
  ApplyDrawingRanges(s);
  RunViewRefresh(s, refresh);
}

// --- section names -----------------------------------------------------------------------

SectionNameForm LoadSectionNameForm(const Session &s, int window) {
  SectionNameForm form{};
  if (!has(s.SectionNameOptions, window) || !viewExists(s, window)) return form;
  const WindowView &v = s.WindowViews[std::size_t(window)];
  // The record is written by this dialog's OK and by the recall of a
  // registered drawing, which brings the section-name layer with it. Until
  // then it holds nothing, and the boxes show the kinds the window itself
  // would draw: all three on a new window.
  const bool written =
      DialogAppliedFor(s, window, SectionNameDialogId) || v.SectionNames.Order != 0;
  for (std::size_t k = 0; k < 3; ++k)
    form[k] = written ? s.SectionNameOptions[std::size_t(window)][k] : v.SectionNames.Shown[k];
  return form;
}

void ConfirmSectionNames(Session &s, const SectionNameForm &form, const ViewRefresh &refresh) {
  const int w = s.DialogWindow;
  if (!has(s.SectionNameOptions, w)) return;
  SectionNameRecord &r = s.SectionNameOptions[std::size_t(w)];
  for (std::size_t k = 0; k < 3; ++k)
    r[k] = form[k];
  markApplied(s, w, SectionNameDialogId);

  const int c = s.CurrentWindow;
  if (!viewExists(s, c) || !has(s.SectionNameOptions, c)) return;
  WindowView &v = s.WindowViews[std::size_t(c)];
  for (std::size_t k = 0; k < 3; ++k)
    v.SectionNames.Shown[k] = s.SectionNameOptions[std::size_t(c)][k];
  EnableSectionNameLayer(s);
  RunViewRefresh(s, refresh);
}

} // namespace qora::engine
