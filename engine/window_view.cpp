#include "engine/window_view.h"

#include <algorithm>

namespace qora::engine {

namespace {

// Number of bytes of the UTF-8 sequence that starts with `lead`.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1; // a stray continuation byte counts as one character
}

} // namespace

std::string FixedText(const std::string &text, int length) {
  std::string out;
  int chars = 0;
  std::size_t i = 0;
  while (i < text.size() && chars < length) {
    std::size_t n =
        std::min<std::size_t>(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    out.append(text, i, n);
    i += n;
    ++chars;
  }
  if (chars < length) out.append(std::size_t(length - chars), ' ');
  return out;
}

std::string TrimBlanks(const std::string &text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

std::array<std::int16_t *, LayerWordCount> LayerWords(WindowView &v) {
  return {&v.FrameDrawing.Order,
          &v.NodeMarks.Order,
          &v.NodeNumbers.Order,
          &v.Supports.Order,
          &v.MemberNumbers.Orders[0],
          &v.MemberNumbers.Orders[1],
          &v.MemberNumbers.Orders[2],
          &v.SectionNames.Order,
          &v.EndConditions.Order,
          &v.LocalAxes.Order,
          &v.GlobalAxesLayer,
          &v.Deformation.Order,
          &v.Moment.Order,
          &v.Shear.Order,
          &v.Axial.Order,
          &v.Reactions.Order,
          &v.CalcGroups,
          &v.CheckRatios.Order,
          &v.NodalLoads.Order,
          &v.CmqLoads.Order,
          &v.MemberLoads.Order,
          &v.ForcedDisplacements.Order,
          &v.TemperatureLoads.Order};
}

void ClearLayerWords(WindowView &v) {
  v.FrameDrawing.Order = 0;
  v.NodeMarks.Order = 0;
  v.NodeNumbers.Order = 0;
  v.Supports.Order = 0;
  v.MemberNumbers.Orders = {0, 0, 0};
  v.SectionNames.Order = 0;
  v.EndConditions.Order = 0;
  v.LocalAxes.Order = 0;
  v.GlobalAxesLayer = 0;
  v.Deformation.Order = 0;
  v.Moment.Order = 0;
  v.Shear.Order = 0;
  v.Axial.Order = 0;
  v.CheckRatios.Order = 0;
  v.CalcGroups = 0;
}

void InitViewSettings(WindowView &v, data::DataKind kind, const std::string &modelTitle) {
  v.Projection = 0;
  v.EyeEntryMode = 1;
  v.TypedEye = {0, 0, 0};

  v.FrameDrawing.Order = LayerState::Pending;
  v.FrameDrawing.BeamList[0] = AllItems;
  v.FrameDrawing.TrussList[0] = AllItems;
  v.FrameDrawing.WallList[0] = AllItems;
  v.FrameDrawing.NodeList[0] = 0;

  const std::int16_t marks = kind == data::DataKind::Input3D ? 1 : 0;
  v.NodeMarks.Order = marks;
  v.NodeMarks.Option = marks;
  v.NodeMarks.List[0] = AllItems;

  v.NodeNumbers.Order = 0;
  v.NodeNumbers.List[0] = AllItems;
  v.Supports.Order = 0;
  v.Supports.List[0] = AllItems;
  v.Supports.DofShown = {1, 1, 1, 1, 1, 1};

  v.MemberNumbers.Orders = {0, 0, 0};
  for (auto &l : v.MemberNumbers.Lists)
    l[0] = AllItems;

  v.SectionNames.Order = 0;
  v.SectionNames.Shown = {1, 1, 1};

  v.EndConditions.Order = 0;
  v.EndConditions.List[0] = AllItems;
  v.LocalAxes.Order = 0;
  v.LocalAxes.List[0] = AllItems;
  v.GlobalAxesLayer = 0;

  for (DiagramLayer *d : {&v.Deformation, &v.Moment, &v.Shear, &v.Axial}) {
    d->Order = 0;
    for (auto &l : d->Lists)
      l[0] = AllItems;
  }

  v.Reactions.Order = 0;
  v.Reactions.Directions = {0, 0, 1, 0, 0, 0};
  v.Reactions.ShowValues = 0;

  v.PrintTitle.TitleOption = 0;
  v.PrintTitle.NewTitle = std::string(40, ' ');
  v.PrintTitle.DataTitle = FixedText(TrimBlanks(FixedText(modelTitle, 40)), 40);

  v.PrintContent.ContentOption = 0;
  v.CaseLabel = 0;
  v.CalcLabelModes = {0, 0};

  v.CheckRatios.MCheckList[0] = AllItems;
  v.CheckRatios.QCheckList[0] = AllItems;

  v.NodalLoads.Order = 0;
  v.NodalLoads.Directions = {1, 0, 1, 0, 1, 0};
  v.NodalLoads.ShowValues = 0;
  v.CmqLoads.Order = 0;
  v.MemberLoads.Order = 0;
  v.ForcedDisplacements.Order = 0;
  v.ForcedDisplacements.Directions = {1, 0, 1, 0, 1, 0};
  v.ForcedDisplacements.ShowValues = 0;
  v.TemperatureLoads.Order = 0;
  v.TemperatureLoads.ShowValues = 0;
}

} // namespace qora::engine
