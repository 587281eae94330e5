#include "engine/layer_common.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_font.h"
#include "engine/dxf_entities.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/ranges.h"

namespace qora::engine {

Surface *DeviceSurface(const Session &s, std::int16_t device) {
  if (device == DeviceScreen) return s.draw.screen;
  if (device == DevicePrinter) return s.draw.printer;
  return nullptr;
}

Colour LayerColour(const Session &s, std::int16_t device, data::DisplayColor colour) {
  if (device == DevicePrinter && s.data.settings.ColorPrint == 0) return 0;
  return ToColour(colour);
}

ModelCounts SafeCounts(const data::ModelTables &m) {
  auto clamp = [](std::int32_t count, std::size_t size) {
    return std::max(0, std::min<int>(count, int(size) - 1));
  };
  ModelCounts c;
  c.nodes = clamp(m.NodeCount, m.NodeTable.size());
  c.beams = clamp(m.BeamCount, m.BeamTable.size());
  c.trusses = clamp(m.TrussCount, m.TrussTable.size());
  c.walls = clamp(m.WallCount, m.WallTable.size());
  // Element flags and element numbers stop at the element limit.
  c.beams = std::min(c.beams, data::MaxElements);
  c.trusses = std::min(c.trusses, data::MaxElements - c.beams);
  c.walls = std::min(c.walls, data::MaxElements - c.beams - c.trusses);
  return c;
}

bool CurrentWindowRows(Session &s, WindowRows &rows) {
  const int w = s.CurrentWindow;
  if (w < 0 || std::size_t(w) >= s.WindowViews.size()) return false;
  auto row = [w](std::vector<std::vector<std::int16_t>> &table) -> std::vector<std::int16_t> * {
    if (std::size_t(w) >= table.size()) table.resize(std::size_t(w) + 1);
    return &table[std::size_t(w)];
  };
  rows.drawCodes = row(s.MemberDrawCodes);
  rows.inRange = row(s.MemberInRange);
  rows.listed = row(s.NodeListed);
  rows.ofDrawnMember = row(s.NodeOfDrawnMember);
  const ModelCounts c = SafeCounts(s.data.model);
  const std::size_t elements = std::size_t(c.beams + c.trusses + c.walls) + 1;
  const std::size_t nodes = std::size_t(c.nodes) + 1;
  if (rows.drawCodes->size() < elements) rows.drawCodes->resize(elements, 0);
  if (rows.inRange->size() < std::max(elements, nodes))
    rows.inRange->resize(std::max(elements, nodes), 0);
  if (rows.listed->size() < nodes) rows.listed->resize(nodes, 0);
  if (rows.ofDrawnMember->size() < nodes) rows.ofDrawnMember->resize(nodes, 0);
  return true;
}

bool OpenLayerTarget(Session &s, LayerTarget &target) {
  if (!CurrentWindowRows(s, target.rows)) return false;
  target.device = s.draw.OutputDevice;
  target.dxf = target.device == DeviceDxf;
  target.surface = DeviceSurface(s, target.device);
  target.counts = SafeCounts(s.data.model);
  return target.dxf || target.surface;
}

void SetUpLabelText(Session &s, const LayerTarget &target, const std::string &dxfLayer,
                    std::int16_t dxfColour, std::int16_t alignH, std::int16_t alignV,
                    const data::DisplayStyle &style, std::int16_t printerAlign) {
  if (target.dxf) {
    SetDxfLabelTextValues(s.dxf, dxfLayer, dxfColour, alignH, alignV);
    return;
  }
  target.surface->setForeColour(LayerColour(s, target.device, style.Color));
  if (target.device == DevicePrinter) s.draw.TextAlignCode = printerAlign;
}

void ProjectedNodes::build(const Session &s, int nodeCount) {
  xs_.resize(std::size_t(nodeCount) + 1);
  ys_.resize(std::size_t(nodeCount) + 1);
  const WindowView &view = s.currentView();
  const auto &table = s.data.model.NodeTable;
  for (int n = 1; n <= nodeCount; ++n) {
    const data::NodeEntry &e = table[std::size_t(n)];
    ProjectPoint(view, e.x, e.y, e.z, xs_[std::size_t(n)], ys_[std::size_t(n)]);
  }
}

TextAlignScope::TextAlignScope(Surface *surface, int flags) : surface_(surface) {
  if (surface_) {
    previous_ = surface_->textAlign();
    surface_->setTextAlign(textAlignFromFlags(flags));
  }
}

TextAlignScope::~TextAlignScope() {
  if (surface_) surface_->setTextAlign(previous_);
}

void TextAlignScope::set(int flags) {
  if (surface_) surface_->setTextAlign(textAlignFromFlags(flags));
}

void SelectStyleFont(Session &s, std::int16_t orientation, const data::DisplayStyle &style) {
  SelectDrawFont(s.draw, orientation, style.FontName, style.FontSize, style.FontBold != 0,
                 style.FontItalic != 0, style.FontStrikethru != 0, style.FontUnderline != 0);
}

void LabelFontRun::select(std::int16_t orientation, const data::DisplayStyle &style) {
  // The labels of one member share its baseline: its angle is worked out once.
  const DrawContext &ctx = s_.draw;
  const bool sameBaseline = open_ && orientation == orientation_ &&
                            ctx.TextBaselineStart == baselineStart_ &&
                            ctx.TextBaselineEnd == baselineEnd_;
  const std::int32_t escapement = sameBaseline ? escapement_ : DrawFontEscapement(ctx, orientation);
  orientation_ = orientation;
  baselineStart_ = ctx.TextBaselineStart;
  baselineEnd_ = ctx.TextBaselineEnd;
  if (open_ && style_ == &style && escapement == escapement_ && s_.draw.CreatedFontHandle != 0)
    return;
  SelectStyleFont(s_, orientation, style);
  open_ = true;
  style_ = &style;
  escapement_ = escapement;
}

void LabelFontRun::end() {
  if (!open_) return;
  RestoreDrawFont(s_.draw);
  open_ = false;
  style_ = nullptr;
}

void ExpandLabelFlags(const data::ModelTables &m, int kind, RangeList &list,
                      std::vector<std::int16_t> &flags, int count) {
  ExpandDisplayRangeList(m, kind, list, flags);
  if (flags.size() < std::size_t(count) + 1) flags.resize(std::size_t(count) + 1, 0);
}

bool ListNamesMissingItem(const data::ModelTables &m, int kind, const RangeList &list) {
  for (std::size_t slot = 0; slot < list.size(); ++slot) {
    const std::int32_t e = list[slot];
    if (e == 0 || e == -AllItems) break; // 0 and 99999 end the list
    if (e < 0 || (slot == 0 && e == 1)) continue;
    if (!RangeHasItem(m, kind, e)) return true;
  }
  return false;
}

bool RangeDrawsNothing(const data::ModelTables &m, int kind, const RangeList &list,
                       const std::vector<std::int16_t> &flags, int count) {
  const std::size_t end = std::min(flags.size(), std::size_t(std::max(0, count)) + 1);
  for (std::size_t i = 1; i < end; ++i)
    if (flags[i] != 0) return false;
  return ListNamesMissingItem(m, kind, list);
}

bool ExpandFromToRange(const data::ModelTables &m, int kind, std::int32_t from, std::int32_t to,
                       std::vector<std::int16_t> &flags) {
  RangeList list{};
  list[0] = from;
  list[1] = to;
  const int count = RangeItemCount(m, kind);
  ExpandLabelFlags(m, kind, list, flags, count);
  return !RangeDrawsNothing(m, kind, list, flags, count);
}

std::string_view TrimmedView(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

} // namespace qora::engine
