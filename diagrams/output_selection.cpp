#include "diagrams/output_selection.h"

#include "diagrams/chain_window.h"
#include "diagrams/value_output.h"
#include "engine/ranges.h"
#include "engine/redraw.h"
#include "engine/session.h"
#include "engine/view_dialog_common.h"

namespace qora::diagrams {
namespace {

bool anyCell(const engine::SelectionGrid &g) {
  for (int r = 0; r < OutputGridRows; ++r)
    for (int c = 0; c < OutputGridColumns; ++c)
      if (g[std::size_t(7 * r + c)] != 0) return true;
  return false;
}

// Each grid read adds 2 to the window's applied mark while it stands below 2
// or at 5 (options read 1, grids read 2, scale confirmed 4).
void raiseMarkForGrid(engine::Session &s) {
  if (std::int16_t *mark = AppliedMark(s, s.DialogWindow, s.DialogId))
    if (*mark < 2 || *mark == 5) *mark = std::int16_t(*mark + 2);
}

engine::DiagramLayer *diagramLayer(engine::WindowView &v, int id) {
  switch (id) {
  case ChainId::Deformation:
    return &v.Deformation;
  case ChainId::Moment:
    return &v.Moment;
  case ChainId::Shear:
    return &v.Shear;
  case ChainId::Axial:
    return &v.Axial;
  default:
    return nullptr;
  }
}

bool checkWindowValid(const engine::Session &s) {
  const int w = s.DialogWindow;
  return engine::WindowSlotValid(s, w) && std::size_t(w) < s.WindowViews.size() &&
         std::size_t(w) < s.CheckOptions.size();
}

// Steps shared by OK and Cancel of the check display: frame and layer on.
void switchCheckLayerOn(engine::Session &s) {
  engine::WindowView &v = s.WindowViews[std::size_t(s.DialogWindow)];
  SwitchFrameOnIfBare(v);
  engine::RequestLayer(s, v.CheckRatios.Order);
}

} // namespace

std::string OutputGridCaption(int dialogId, int grid) {
  static const char *const Captions[4][3] = {
      {"δxの値を表示する節点", "δyの値を表示する節点", "δzの値を表示する節点"},
      {"Ｍyを図化する骨組部材", "Ｍzを図化する骨組部材", "Ｍを図化する壁"},
      {"Ｑzを図化する骨組部材", "Ｑyを図化する骨組部材", "Ｑを図化する壁"},
      {"骨組部材軸力を図化する", "トラス材軸力を図化する", "壁軸力を図化する"}};
  if (grid < 0 || grid > 2) return {};
  if (dialogId >= ChainId::Deformation && dialogId <= ChainId::Axial)
    return Captions[dialogId - ChainId::Deformation][grid];
  if (dialogId == ChainId::CheckRatios) {
    if (grid == 0) return "Ｍの検定値を表示する部材";
    if (grid == 1) return "Ｑの検定値を表示する部材";
  }
  return {};
}

OutputSelection OpenOutputSelection(engine::Session &s,
                                    const engine::CheckOptionRecord *checkWork) {
  OutputSelection o;
  o.DialogId = s.DialogId;
  const bool check = o.DialogId == ChainId::CheckRatios;
  o.GridCount = check ? 2 : 3;
  for (int g = 0; g < 3; ++g)
    o.Captions[std::size_t(g)] = OutputGridCaption(o.DialogId, g);
  o.FormHeightTwips = check ? 5000 : 6800;
  o.ButtonTopTwips = check ? 4000 : 5800;
  const std::int16_t *mark = AppliedMark(s, s.DialogWindow, s.DialogId);
  if (mark && *mark >= 3) {
    if (check) {
      if (checkWork) {
        o.Grids[0] = checkWork->MemberGridM;
        o.Grids[1] = checkWork->MemberGridQ;
      }
    } else {
      o.Grids = s.ValueOutputWork.SelectionGrids;
    }
  }
  return o;
}

std::int32_t OutputCellValue(const std::string &text) {
  const double v = engine::RoundHalfEven(engine::LeadingNumberValue(text));
  if (!(v >= -2147483647.0 && v <= 2147483647.0)) return 0;
  return std::int32_t(v);
}

bool ConfirmOutputSelection(engine::Session &s, const std::array<engine::SelectionGrid, 3> &typed,
                            engine::CheckOptionRecord *checkWork) {
  const int id = s.DialogId;
  if (id == ChainId::CheckRatios) {
    if (!checkWork || !checkWindowValid(s)) {
      s.DialogId = 0;
      return false;
    }
    engine::CheckOptionRecord copy = *checkWork;
    copy.MemberGridM = typed[0];
    raiseMarkForGrid(s);
    copy.MemberGridQ = typed[1];
    raiseMarkForGrid(s);
    if (anyCell(copy.MemberGridM) || anyCell(copy.MemberGridQ)) {
      *checkWork = copy;
      checkWork->GridFlag = 1;
      checkWork->ListState = 2;
    } else {
      checkWork->MemberMode = 2;
      checkWork->ListState = 3;
    }
    engine::WindowView &v = s.WindowViews[std::size_t(s.DialogWindow)];
    engine::PackSelectionGridIfSet(checkWork->GridFlag, checkWork->MemberGridM,
                                   v.CheckRatios.MCheckList);
    engine::PackSelectionGridIfSet(checkWork->GridFlag, checkWork->MemberGridQ,
                                   v.CheckRatios.QCheckList);
    s.CheckOptions[std::size_t(s.DialogWindow)] = *checkWork;
    switchCheckLayerOn(s);
    s.DialogId = 0;
    return true;
  }

  engine::ValueOutputOptions *target = ValueOutputRecord(s, id, s.DialogWindow);
  if (!target) {
    s.DialogId = 0;
    return false;
  }
  engine::ValueOutputOptions &work = s.ValueOutputWork;
  engine::ValueOutputOptions copy = work;
  for (int g = 0; g < 3; ++g) {
    copy.SelectionGrids[std::size_t(g)] = typed[std::size_t(g)];
    raiseMarkForGrid(s);
  }
  if (HasAnyOutputSelection(copy)) {
    work = copy;
    work.GridFlag = 1;
    work.ListMode = 2;
  } else if (id == ChainId::Deformation) {
    // The deformation renderer writes values by GridFlag: values off means
    // the flag off too, or an earlier choice would go on being written.
    work.ShowValues = 0;
    work.GridFlag = 0;
  } else if (id == ChainId::Axial) {
    work.MemberChoice = 4;
    work.ListMode = 4;
  } else {
    work.MemberChoice = 3;
    work.ListMode = 3;
  }
  engine::DiagramLayer *layer = diagramLayer(s.WindowViews[std::size_t(s.DialogWindow)], id);
  for (int g = 0; g < 3; ++g)
    engine::PackSelectionGridIfSet(work.GridFlag, work.SelectionGrids[std::size_t(g)],
                                   layer->Lists[std::size_t(g)]);
  *target = work;
  SwitchDiagramLayerOn(s, id);
  return true;
}

bool CancelOutputSelection(engine::Session &s) {
  const int id = s.DialogId;
  if (id == ChainId::CheckRatios) {
    // The check options keep what the window stored; the layer is still
    // drawn with them.
    if (!checkWindowValid(s)) return false;
    switchCheckLayerOn(s);
    return true;
  }
  if (!ValueOutputRecord(s, id, s.DialogWindow)) {
    s.DialogId = 0;
    return false;
  }
  engine::ValueOutputOptions &work = s.ValueOutputWork;
  if (id == ChainId::Deformation) {
    work.ShowValues = 0;
    work.GridFlag = 0;
  } else if (id == ChainId::Axial)
    work.MemberChoice = 4;
  else
    work.MemberChoice = 3;
  SwitchDiagramLayerOn(s, id);
  return true;
}

} // namespace qora::diagrams
