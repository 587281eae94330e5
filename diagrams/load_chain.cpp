#include "diagrams/load_chain.h"

#include <algorithm>

#include "diagrams/load_files.h"
#include "engine/session.h"

namespace qora::diagrams {

namespace {

using engine::Session;

engine::LoadDiagramOptionRecord *windowOptions(Session &s) {
  const std::size_t w = std::size_t(s.CurrentWindow);
  if (s.CurrentWindow < 0 || w >= s.LoadDiagramOptions.size() || w >= s.WindowViews.size())
    return nullptr;
  return &s.LoadDiagramOptions[w];
}

void say(Session &s, const char *text) {
  if (s.data.messages) s.data.messages->show(text);
}

// Shows the case dialog and hands the chain its id back afterwards: the
// dialog closes with DialogId 0, but the chain is still open.
void askCase(Session &s, const std::function<void()> &showCaseDialog) {
  const std::int16_t chainId = s.DialogId;
  if (showCaseDialog)
    showCaseDialog();
  else
    s.LoadChainCancelled = 1; // no dialog to ask with: nothing can be chosen
  s.DialogId = chainId;
}

// The layer's order word of a load kind.
std::int16_t *layerOrder(engine::WindowView &v, int kind) {
  switch (kind) {
  case NodalLoadKind:
    return &v.NodalLoads.Order;
  case CmqLoadKind:
    return &v.CmqLoads.Order;
  case MemberLoadKind:
    return &v.MemberLoads.Order;
  case ForcedDisplacementKind:
    return &v.ForcedDisplacements.Order;
  case TemperatureLoadKind:
    return &v.TemperatureLoads.Order;
  default:
    return nullptr;
  }
}

} // namespace

std::int64_t LoadKindTotal(const Session &s, int kind) {
  std::int64_t total = 0;
  const std::size_t rows = std::min<std::size_t>(
      s.LoadCaseTable.size(), std::size_t(std::max<std::int32_t>(0, s.LoadCaseTotal)) + 1);
  for (std::size_t i = 1; i < rows; ++i) {
    const engine::LoadCaseEntry &e = s.LoadCaseTable[i];
    switch (kind) {
    case NodalLoadKind:
      total += e.nodalCount;
      break;
    case CmqLoadKind:
      total += e.cmqCount;
      break;
    case MemberLoadKind:
      total += e.memberCount;
      break;
    default:
      break;
    }
  }
  return total;
}

std::string LoadDiagramTitle(int kind, int caseRow) {
  const std::string row = std::to_string(caseRow);
  switch (kind) {
  case NodalLoadKind:
    return "節点荷重　［荷重ケース　" + row + "］";
  case CmqLoadKind:
    return "ＣＭＱ荷重［荷重ケース　" + row + "］";
  case MemberLoadKind:
    return "部材荷重［荷重ケース　" + row + "］";
  case ForcedDisplacementKind:
    return "強制変位";
  case TemperatureLoadKind:
    return "温度荷重";
  default:
    return {};
  }
}

bool LoadChainAvailable(const Session &s) {
  return s.LoadCaseTotal > 0 && s.CurrentWindow >= 0 &&
         std::size_t(s.CurrentWindow) < s.LoadDiagramOptions.size() &&
         std::size_t(s.CurrentWindow) < s.WindowViews.size();
}

int LoadLoadKindOption(const Session &s) {
  if (!LoadChainAvailable(s)) return 0;
  const int k = s.LoadDiagramOptions[std::size_t(s.CurrentWindow)].LoadKind;
  return k >= 0 && k <= 4 ? k : 0;
}

void ReadLoadKindOption(Session &s, int selected) {
  engine::LoadDiagramOptionRecord *o = windowOptions(s);
  if (o && selected >= 0 && selected <= 4) o->LoadKind = std::int16_t(selected);
}

void CloseLoadKind(Session &s) {
  s.DialogId = 0;
}

void ConfirmLoadKind(Session &s, int selected, const LoadChainDialogs &dialogs) {
  s.LoadChainCancelled = 0;
  ReadLoadKindOption(s, selected);
  const engine::LoadDiagramOptionRecord *o = windowOptions(s);
  if (!o) {
    CloseLoadKind(s);
    return;
  }
  const int k = o->LoadKind;
  bool noData = false;
  if (k <= MemberLoadKind)
    noData = LoadKindTotal(s, k) <= 0;
  else if (k == ForcedDisplacementKind)
    noData = s.ForcedDisplacementCount <= 0;
  else
    noData = s.TemperatureLoadCount <= 0;
  if (noData) {
    s.DialogId = 0;
    say(s, TextNoLoadOfKind);
    CloseLoadKind(s);
    return;
  }
  if (k <= MemberLoadKind) {
    askCase(s, dialogs.showCaseDialog);
    if (s.LoadChainCancelled == 1) {
      CloseLoadKind(s);
      return;
    }
  }
  if (dialogs.showRangeDialog) dialogs.showRangeDialog();
  CloseLoadKind(s);
}

std::int16_t PrepareLoadDiagram(Session &s, const std::function<void()> &showCaseDialog) {
  engine::LoadDiagramOptionRecord *o = windowOptions(s);
  if (!o) return 1;
  const int k = o->LoadKind;
  if (k < NodalLoadKind || k > TemperatureLoadKind) return 1;
  int row = 0;
  if (k <= MemberLoadKind) {
    if (o->CaseRows[std::size_t(k)] == -1) {
      if (LoadKindTotal(s, k) <= 0) {
        say(s, TextNoLoadOfKind);
        return 1;
      }
      const std::int16_t before = s.DialogId;
      s.DialogId = LoadChainDialogId;
      askCase(s, showCaseDialog);
      s.DialogId = before;
      if (s.LoadChainCancelled == 1) return 1;
      o = windowOptions(s);
      if (!o) return 1;
    }
    row = o->CaseRows[std::size_t(k)];
  }
  // The model is drawn under the loads.
  engine::WindowView &v = s.currentView();
  if (v.FrameDrawing.Order == 0) v.FrameDrawing.Order = 1;
  bool read = true;
  switch (k) {
  case NodalLoadKind:
    read = ReadNodalLoads(s, row);
    break;
  case CmqLoadKind:
    read = ReadCmqLoads(s, row);
    break;
  case MemberLoadKind:
    read = ReadMemberLoads(s, row);
    break;
  case ForcedDisplacementKind:
    if (s.ForcedDisplacementsRead == 0) read = ReadForcedDisplacements(s);
    break;
  default:
    if (s.TemperatureLoadsRead == 0) read = ReadTemperatureLoads(s);
    break;
  }
  if (!read) return 1;
  std::int16_t *order = layerOrder(v, k);
  if (*order == engine::LayerState::Kept) s.RepaintNeeded = 1;
  *order = engine::LayerState::Pending;
  const std::size_t w = std::size_t(s.CurrentWindow);
  if (w < s.WindowCaptions.size()) s.WindowCaptions[w][1] = LoadDiagramTitle(k, row);
  return 0;
}

} // namespace qora::diagrams
