#include "registration/entry_window.h"

#include <cmath>

#include "engine/frame_output_control.h"
#include "engine/session.h"
#include "registration/entry_files.h"

namespace qora::registration {

namespace {

using engine::WindowView;
using G = EntryGeneration;

constexpr int FrameOutputDialogId = 1;
constexpr int ViewDirectionDialogId = 16;

template <class T> T *slotOf(std::vector<T> &v, int w) {
  return w >= 0 && std::size_t(w) < v.size() ? &v[std::size_t(w)] : nullptr;
}
template <class T> const T *slotOf(const std::vector<T> &v, int w) {
  return w >= 0 && std::size_t(w) < v.size() ? &v[std::size_t(w)] : nullptr;
}

// Entries 0 to 60 of a list (a record's lists have the window's type).
void copyList(const EntryList &from, EntryList &to) {
  for (int k = 0; k < StoredListEntries; ++k)
    to[std::size_t(k)] = from[std::size_t(k)];
}

std::int16_t scaleWord(float scale) {
  return RoundHalfEven16(double(scale));
}

void fillDiagram(const engine::DiagramLayer &layer, const engine::ValueOutputOptions *options,
                 const engine::DecimalRecord *decimals, int decimalSlot, bool deformation,
                 EntryDiagramBlock &block) {
  if (options) {
    if (!deformation) block.Settings[0] = options->ListMode;
    block.Settings[1] = scaleWord(options->ScaleFactor);
    block.Settings[2] = deformation ? options->GridFlag : options->ShowValues;
  }
  if (decimals) block.Settings[3] = (*decimals)[std::size_t(decimalSlot)];
  for (int k = 0; k < 3; ++k)
    copyList(layer.Lists[std::size_t(k)], block.Lists[std::size_t(k)]);
}

void applyDiagram(const EntryDiagramBlock &block, engine::DiagramLayer &layer,
                  engine::ValueOutputOptions *options, engine::DecimalRecord *decimals,
                  int decimalSlot, bool deformation) {
  if (layer.Order == 0) return;
  if (options) {
    options->ScaleFactor = float(block.Settings[1]);
    if (deformation) {
      options->GridFlag = block.Settings[2];
    } else {
      options->ListMode = block.Settings[0];
      options->ShowValues = block.Settings[2];
    }
  }
  if (decimals) (*decimals)[std::size_t(decimalSlot)] = block.Settings[3];
  for (int k = 0; k < 3; ++k)
    copyList(block.Lists[std::size_t(k)], layer.Lists[std::size_t(k)]);
}

void fillDirected(const engine::DirectedLayer &layer, EntryDirectedBlock &block) {
  block.Range[0] = layer.From;
  block.Range[1] = layer.To;
  for (int k = 0; k < 6; ++k)
    block.Directions[std::size_t(k)] = layer.Directions[std::size_t(k)];
  block.ShowValues = layer.ShowValues;
}

void applyDirected(const EntryDirectedBlock &block, engine::DirectedLayer &layer) {
  layer.From = block.Range[0];
  layer.To = block.Range[1];
  for (int k = 0; k < 6; ++k)
    layer.Directions[std::size_t(k)] = block.Directions[std::size_t(k)];
  layer.ShowValues = block.ShowValues;
}

// The five load layers in the order of their slots 15 to 19.
std::array<std::int16_t *, 5> loadWords(WindowView &v) {
  return {&v.NodalLoads.Order, &v.CmqLoads.Order, &v.MemberLoads.Order,
          &v.ForcedDisplacements.Order, &v.TemperatureLoads.Order};
}

// The load layer words from slots 19 down to 15: each non-zero one is taken
// and switches the other four off, so the lowest slot that is set wins; with
// all five 0 the window keeps its load layers.
void applyLoadWords(const EntryRecord &r, WindowView &v) {
  auto words = loadWords(v);
  for (int slot = LayerSlot::TemperatureLoads; slot >= LayerSlot::NodalLoads; --slot) {
    const std::int16_t saved = r.LayerOrders[std::size_t(slot)];
    if (saved == 0) continue;
    for (int k = 0; k < 5; ++k)
      *words[std::size_t(k)] = k == slot - LayerSlot::NodalLoads ? saved : std::int16_t(0);
  }
}

void applyLoadRanges(const EntryRecord &r, WindowView &v) {
  if (r.LayerOrders[LayerSlot::NodalLoads] != 0) {
    const std::int16_t order = v.NodalLoads.Order;
    applyDirected(r.NodalLoadBlock, v.NodalLoads);
    v.NodalLoads.Order = order;
  }
  if (r.LayerOrders[LayerSlot::CmqLoads] != 0) {
    v.CmqLoads.From = r.CmqLoadBlock.Range[0];
    v.CmqLoads.To = r.CmqLoadBlock.Range[1];
  }
  if (r.LayerOrders[LayerSlot::MemberLoads] != 0) {
    v.MemberLoads.From = r.MemberLoadBlock.Range[0];
    v.MemberLoads.To = r.MemberLoadBlock.Range[1];
  }
  if (r.LayerOrders[LayerSlot::ForcedDisplacements] != 0) {
    const std::int16_t order = v.ForcedDisplacements.Order;
    applyDirected(r.ForcedDisplacementBlock, v.ForcedDisplacements);
    v.ForcedDisplacements.Order = order;
  }
  if (r.LayerOrders[LayerSlot::TemperatureLoads] != 0) {
    v.TemperatureLoads.From = r.TemperatureLoadBlock.Range[0];
    v.TemperatureLoads.To = r.TemperatureLoadBlock.Range[1];
    v.TemperatureLoads.ShowValues = r.TemperatureLoadBlock.ShowValues;
  }
}

void setDialogApplied(engine::Session &s, int dialog) {
  if (auto *slot = slotOf(s.WindowSlots, s.DialogWindow))
    slot->DialogApplied[std::size_t(dialog)] = 1;
}

// Cell (row r, column c), both from 1, of each frame grid shows list entry
// 6 (r - 1) + (c - 1): entries 0 to 59.
void rebuildFrameGrids(engine::Session &s, const engine::FrameLayer &frame) {
  engine::FrameRangeGridSet *grids = slotOf(s.FrameRangeGrids, s.DialogWindow);
  if (!grids) return;
  const engine::RangeList *lists[4] = {&frame.NodeList, &frame.BeamList, &frame.TrussList,
                                       &frame.WallList};
  for (int g = 0; g < 4; ++g)
    for (int r = 1; r <= engine::FrameGridRows; ++r)
      for (int c = 1; c <= engine::FrameGridColumns; ++c)
        engine::GridCell((*grids)[std::size_t(g)], c - 1, r - 1) =
            (*lists[g])[std::size_t(6 * (r - 1) + (c - 1))];
}

} // namespace

bool FillEntryFromWindow(const engine::Session &s, const EntryIndexRecord &index, EntryRecord &r) {
  const int w = s.CurrentWindow;
  const WindowView *vp = slotOf(s.WindowViews, w);
  if (!vp) return false;
  const WindowView &v = *vp;
  const int kind = data::code(s.data.dataKind);
  const bool kind3D = kind <= 9;

  r.Number = index.Number;
  r.Title = index.Title;

  auto &L = r.LayerOrders;
  L[LayerSlot::Frame] = v.FrameDrawing.Order;
  L[LayerSlot::NodeMarks] = v.NodeMarks.Order;
  L[LayerSlot::NodeNumbers] = v.NodeNumbers.Order;
  L[LayerSlot::Supports] = kind3D ? v.Supports.Order : std::int16_t(0);
  L[LayerSlot::BeamNumbers] = v.MemberNumbers.Orders[0];
  L[LayerSlot::TrussNumbers] = v.MemberNumbers.Orders[1];
  L[LayerSlot::WallNumbers] = v.MemberNumbers.Orders[2];
  L[LayerSlot::SectionNames] = v.SectionNames.Order;
  L[LayerSlot::EndConditions] = kind3D ? v.EndConditions.Order : std::int16_t(0);
  L[LayerSlot::LocalAxes] = v.LocalAxes.Order;
  const bool result = kind == 4, input = kind == 1;
  L[LayerSlot::Deformation] = result ? v.Deformation.Order : std::int16_t(0);
  L[LayerSlot::Moment] = result ? v.Moment.Order : std::int16_t(0);
  L[LayerSlot::Shear] = result ? v.Shear.Order : std::int16_t(0);
  L[LayerSlot::Axial] = result ? v.Axial.Order : std::int16_t(0);
  L[LayerSlot::NodalLoads] = input ? v.NodalLoads.Order : std::int16_t(0);
  L[LayerSlot::CmqLoads] = input ? v.CmqLoads.Order : std::int16_t(0);
  L[LayerSlot::MemberLoads] = input ? v.MemberLoads.Order : std::int16_t(0);
  L[LayerSlot::ForcedDisplacements] = input ? v.ForcedDisplacements.Order : std::int16_t(0);
  L[LayerSlot::TemperatureLoads] = input ? v.TemperatureLoads.Order : std::int16_t(0);
  L[LayerSlot::Reactions] = result ? v.Reactions.Order : std::int16_t(0);
  L[LayerSlot::CalcGroups] = kind == 11 ? v.CalcGroups : std::int16_t(0);
  L[LayerSlot::CheckRatios] = kind == 14 ? v.CheckRatios.Order : std::int16_t(0);

  r.GlobalAxesOrder = v.GlobalAxesLayer;
  r.RangeLimits = v.FrameDrawing.RangeBox;
  copyList(v.FrameDrawing.NodeList, r.NodeList);
  copyList(v.FrameDrawing.BeamList, r.BeamList);
  copyList(v.FrameDrawing.TrussList, r.TrussList);
  copyList(v.FrameDrawing.WallList, r.WallList);

  r.NumberOrders = {v.NodeNumbers.Order, v.MemberNumbers.Orders[0], v.MemberNumbers.Orders[1],
                    v.MemberNumbers.Orders[2]};
  if (const auto *d = slotOf(s.DecorationOptions, w)) {
    r.NodeNumberRange = {(*d)[0].Range[0], (*d)[0].Range[1]};
    for (int k = 0; k < 3; ++k) {
      const engine::DecorationBlock &b = (*d)[std::size_t(k + 1)];
      r.MemberNumberRanges[std::size_t(2 * k)] = b.Range[0];
      r.MemberNumberRanges[std::size_t(2 * k + 1)] = b.Range[1];
      r.MemberNumberOptions[std::size_t(k)] = b.Option;
    }
  }
  if (kind3D)
    if (const auto *sup = slotOf(s.SupportOptions, w)) {
      r.SupportRange = {sup->Range[0], sup->Range[1]};
      for (int k = 0; k < 6; ++k)
        r.SupportDofs[std::size_t(k)] = sup->Dof[std::size_t(k)];
    }
  if (const auto *sn = slotOf(s.SectionNameOptions, w))
    r.SectionNameFlags = {(*sn)[0], (*sn)[1], (*sn)[2]};
  if (kind3D)
    if (const auto *ec = slotOf(s.EndConditionRange, w)) r.EndConditionRange = {(*ec)[0], (*ec)[1]};
  if (const auto *la = slotOf(s.LocalAxisRange, w)) r.LocalAxisRange = {(*la)[0], (*la)[1]};

  if (result) {
    const auto *dec = slotOf(s.DecimalOptions, w);
    fillDiagram(v.Deformation, slotOf(s.DeformationOutput, w), dec, 0, true, r.DeformationBlock);
    fillDiagram(v.Moment, slotOf(s.MomentOutput, w), dec, 1, false, r.MomentBlock);
    fillDiagram(v.Shear, slotOf(s.ShearOutput, w), dec, 2, false, r.ShearBlock);
    fillDiagram(v.Axial, slotOf(s.AxialOutput, w), dec, 3, false, r.AxialBlock);
    fillDirected(v.Reactions, r.ReactionBlock);
  }

  r.ViewBlock.Projection = v.Projection;
  if (const auto *a = slotOf(s.ViewAngles, w)) r.ViewBlock.ViewAngles = {(*a)[0], (*a)[1], (*a)[3]};
  r.ViewBlock.Eye = v.Eye;

  if (input) {
    fillDirected(v.NodalLoads, r.NodalLoadBlock);
    r.CmqLoadBlock.Range[0] = v.CmqLoads.From;
    r.CmqLoadBlock.Range[1] = v.CmqLoads.To;
    r.MemberLoadBlock.Range[0] = v.MemberLoads.From;
    r.MemberLoadBlock.Range[1] = v.MemberLoads.To;
    fillDirected(v.ForcedDisplacements, r.ForcedDisplacementBlock);
    r.TemperatureLoadBlock.Range[0] = v.TemperatureLoads.From;
    r.TemperatureLoadBlock.Range[1] = v.TemperatureLoads.To;
    r.TemperatureLoadBlock.ShowValues = v.TemperatureLoads.ShowValues;
  }
  if (kind == 11) r.CalcLabelModes = v.CalcLabelModes;
  if (kind == 14) {
    if (const auto *c = slotOf(s.CheckOptions, w))
      r.CheckBlock.CheckSettings = {c->ListState, c->MemberMode, c->ShowRatio[0], c->ShowRatio[1]};
    copyList(v.CheckRatios.MCheckList, r.CheckBlock.CheckListM);
    copyList(v.CheckRatios.QCheckList, r.CheckBlock.CheckListQ);
  }
  return true;
}

bool ApplyEntryToWindow(engine::Session &s, const EntryRecord &r, EntryGeneration g) {
  const int w = s.CurrentWindow;
  WindowView *vp = slotOf(s.WindowViews, w);
  if (!vp || g == G::Unknown) return false;
  WindowView &v = *vp;
  const int kind = data::code(s.data.dataKind);
  const bool kind3D = kind <= 9;
  const bool current = g == G::Current;
  const auto &L = r.LayerOrders;

  // Layer words 1 to 10, whatever the data kind.
  v.FrameDrawing.Order = L[LayerSlot::Frame];
  v.NodeMarks.Order = L[LayerSlot::NodeMarks];
  v.NodeNumbers.Order = L[LayerSlot::NodeNumbers];
  v.Supports.Order = L[LayerSlot::Supports];
  v.MemberNumbers.Orders = {L[LayerSlot::BeamNumbers], L[LayerSlot::TrussNumbers],
                            L[LayerSlot::WallNumbers]};
  v.SectionNames.Order = L[LayerSlot::SectionNames];
  v.EndConditions.Order = L[LayerSlot::EndConditions];
  v.LocalAxes.Order = L[LayerSlot::LocalAxes];

  // Result diagrams: only a static-analysis result has them. (The oldest
  // generation once switched them on for every kind but the 3D input, which
  // would draw stress diagrams of an M data set that has no stress results.)
  const bool diagrams = kind == 4;
  v.Deformation.Order = diagrams ? L[LayerSlot::Deformation] : std::int16_t(0);
  v.Moment.Order = diagrams ? L[LayerSlot::Moment] : std::int16_t(0);
  v.Shear.Order = diagrams ? L[LayerSlot::Shear] : std::int16_t(0);
  v.Axial.Order = diagrams ? L[LayerSlot::Axial] : std::int16_t(0);
  if (current) v.Reactions.Order = diagrams ? L[LayerSlot::Reactions] : std::int16_t(0);

  // Load layers.
  if (current || g == G::G2600) {
    if (kind == 1) {
      applyLoadWords(r, v);
    } else {
      for (std::int16_t *word : loadWords(v))
        *word = 0;
    }
  }

  // Calculation groups and check ratios.
  if (current || g == G::G2600) {
    v.CalcGroups = kind == 11 ? L[LayerSlot::CalcGroups] : std::int16_t(0);
    v.CheckRatios.Order = kind == 14 ? L[LayerSlot::CheckRatios] : std::int16_t(0);
  } else if (g == G::G2522) {
    if (kind == 11) v.CalcGroups = L[LayerSlot::CalcGroups];
    if (kind == 14) v.CheckRatios.Order = L[LayerSlot::CheckRatios];
  }

  v.GlobalAxesLayer = r.GlobalAxesOrder;
  v.FrameDrawing.RangeBox = r.RangeLimits;

  // View.
  if (auto *a = slotOf(s.ViewAngles, w)) {
    (*a)[0] = r.ViewBlock.ViewAngles[0];
    (*a)[1] = r.ViewBlock.ViewAngles[1];
    (*a)[3] = r.ViewBlock.ViewAngles[2];
  }
  if (current || g == G::G2600) {
    v.Projection = r.ViewBlock.Projection;
    v.Eye = r.ViewBlock.Eye;
  }
  setDialogApplied(s, ViewDirectionDialogId);

  // Frame lists.
  if (v.FrameDrawing.Order != 0) {
    copyList(r.NodeList, v.FrameDrawing.NodeList);
    copyList(r.BeamList, v.FrameDrawing.BeamList);
    copyList(r.TrussList, v.FrameDrawing.TrussList);
    copyList(r.WallList, v.FrameDrawing.WallList);
    if (current || g == G::G2522) {
      setDialogApplied(s, FrameOutputDialogId);
      rebuildFrameGrids(s, v.FrameDrawing);
    }
  }

  if (v.NodeMarks.Order != 0) v.NodeMarks.Option = 1;

  engine::DecorationRecord *deco = slotOf(s.DecorationOptions, w);
  if (v.NodeNumbers.Order != 0) {
    v.NodeNumbers.Order = r.NumberOrders[0];
    if (deco) {
      (*deco)[0].Range[0] = r.NodeNumberRange[0];
      (*deco)[0].Range[1] = r.NodeNumberRange[1];
    }
  }
  for (int k = 1; k <= 3; ++k) {
    std::int16_t &word = v.MemberNumbers.Orders[std::size_t(k - 1)];
    if (word == 0) continue;
    word = r.NumberOrders[std::size_t(k)];
    if (deco) {
      engine::DecorationBlock &b = (*deco)[std::size_t(k)];
      b.Range[0] = r.MemberNumberRanges[std::size_t(2 * (k - 1))];
      b.Range[1] = r.MemberNumberRanges[std::size_t(2 * (k - 1) + 1)];
      b.Option = r.MemberNumberOptions[std::size_t(k - 1)];
    }
  }

  const bool kindGuard = current || g == G::G2600; // supports and end codes of 3D kinds only
  if (v.Supports.Order != 0 && (!kindGuard || kind3D))
    if (auto *sup = slotOf(s.SupportOptions, w)) {
      sup->Range[0] = r.SupportRange[0];
      sup->Range[1] = r.SupportRange[1];
      for (int k = 0; k < 6; ++k)
        sup->Dof[std::size_t(k)] = r.SupportDofs[std::size_t(k)];
    }

  if (v.SectionNames.Order != 0) {
    if (auto *sn = slotOf(s.SectionNameOptions, w))
      for (int k = 0; k < 3; ++k)
        (*sn)[std::size_t(k)] = r.SectionNameFlags[std::size_t(k)];
    if (current) v.SectionNames.Shown = r.SectionNameFlags;
  }

  if (v.EndConditions.Order != 0 && (!kindGuard || kind3D))
    if (auto *ec = slotOf(s.EndConditionRange, w)) {
      (*ec)[0] = r.EndConditionRange[0];
      (*ec)[1] = r.EndConditionRange[1];
    }

  if (v.LocalAxes.Order != 0)
    if (auto *la = slotOf(s.LocalAxisRange, w)) {
      (*la)[0] = r.LocalAxisRange[0];
      (*la)[1] = r.LocalAxisRange[1];
    }

  if (diagrams) {
    auto *dec = slotOf(s.DecimalOptions, w);
    applyDiagram(r.DeformationBlock, v.Deformation, slotOf(s.DeformationOutput, w), dec, 0, true);
    applyDiagram(r.MomentBlock, v.Moment, slotOf(s.MomentOutput, w), dec, 1, false);
    applyDiagram(r.ShearBlock, v.Shear, slotOf(s.ShearOutput, w), dec, 2, false);
    applyDiagram(r.AxialBlock, v.Axial, slotOf(s.AxialOutput, w), dec, 3, false);
    if (current && v.Reactions.Order != 0) {
      const std::int16_t order = v.Reactions.Order;
      applyDirected(r.ReactionBlock, v.Reactions);
      v.Reactions.Order = order;
    }
  }

  if ((current || g == G::G2600) && kind == 1) applyLoadRanges(r, v);

  if (kind == 11 && ((g == G::G2522) || ((current || g == G::G2600) && v.CalcGroups != 0)))
    v.CalcLabelModes = r.CalcLabelModes;

  if (kind == 14 && g != G::G2222 && v.CheckRatios.Order != 0) {
    if (auto *c = slotOf(s.CheckOptions, w)) {
      c->ListState = r.CheckBlock.CheckSettings[0];
      c->MemberMode = r.CheckBlock.CheckSettings[1];
      c->ShowRatio[0] = r.CheckBlock.CheckSettings[2];
      c->ShowRatio[1] = r.CheckBlock.CheckSettings[3];
    }
    copyList(r.CheckBlock.CheckListM, v.CheckRatios.MCheckList);
    copyList(r.CheckBlock.CheckListQ, v.CheckRatios.QCheckList);
  }
  return true;
}

} // namespace qora::registration
