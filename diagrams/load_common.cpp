#include "diagrams/load_common.h"

#include <algorithm>
#include <cmath>

#include "data/lookups.h"
#include "engine/ranges.h"

namespace qora::diagrams {

using namespace engine;

LoadLayerDevice PrepareLoadLayerDevice(Session &s) {
  LoadLayerDevice d;
  d.device = s.draw.OutputDevice;
  if (d.device != DeviceScreen && d.device != DevicePrinter) return d;
  d.surface = DeviceSurface(s, d.device);
  if (!d.surface) return d;
  if (std::size_t(s.CurrentWindow) >= s.WindowViews.size()) return d;
  d.ok = CurrentWindowRows(s, d.rows);
  return d;
}

int LoadNodeIndex(const data::ModelTables &m, std::int32_t number) {
  const int nodes = SafeCounts(m).nodes;
  if (nodes <= 0 || number <= 0) return 0;
  std::int32_t index = 0, n = number;
  data::LookUpNodeIndex(index, n, 1, nodes, m.NodeTable, 0);
  if (index < 1 || index > nodes || m.NodeTable[std::size_t(index)].number != number) return 0;
  return index;
}

int LoadBeamIndex(const data::ModelTables &m, std::int32_t number) {
  const int beams = SafeCounts(m).beams;
  if (beams <= 0 || number <= 0) return 0;
  std::int32_t index = 0, n = number;
  data::LookUpMemberIndex(index, n, 1, beams, m.BeamTable, 0);
  if (index < 1 || index > beams || m.BeamTable[std::size_t(index)].number != number) return 0;
  return index;
}

bool ExpandLoadRange(Session &s, const LoadLayerDevice &d, int kind, std::int32_t from,
                     std::int32_t to) {
  return ExpandFromToRange(s.data.model, kind, from, to, *d.rows.inRange);
}

std::int16_t LoadDecimals(const Session &s, int entry) {
  const std::size_t w = std::size_t(s.CurrentWindow);
  if (w >= s.DecimalOptions.size() || entry < 0 || entry >= int(s.DecimalOptions[w].size()))
    return 1;
  return s.DecimalOptions[w][std::size_t(entry)];
}

std::int32_t WindowCaseCount(const Session &s, int kind, std::size_t rowEntries) {
  const std::size_t w = std::size_t(s.CurrentWindow);
  if (w >= s.LoadDiagramOptions.size() || rowEntries == 0) return 0;
  const int row = s.LoadDiagramOptions[w].CaseRows[std::size_t(kind)];
  if (row < 1 || row > s.LoadCaseTotal || std::size_t(row) >= s.LoadCaseTable.size()) return 0;
  const LoadCaseEntry &e = s.LoadCaseTable[std::size_t(row)];
  const std::int32_t n = kind == 0 ? e.nodalCount : kind == 1 ? e.cmqCount : e.memberCount;
  return std::max<std::int32_t>(0, std::min<std::int32_t>(n, std::int32_t(rowEntries) - 1));
}

float DigitHeightUnits(const Session &s, const LoadLayerDevice &d) {
  float h = float(std::fabs(d.surface->textHeight("0")));
  if (d.device == DevicePrinter && s.draw.PrintScale[1] != 0) h /= s.draw.PrintScale[1];
  return h;
}

float DigitWidthUnits(const Session &s, const LoadLayerDevice &d) {
  float w = float(std::fabs(d.surface->textWidth("0")));
  if (d.device == DevicePrinter && s.draw.PrintScale[1] != 0) w /= s.draw.PrintScale[1];
  return w;
}

bool NodeLoadVisible(Session &s, const LoadLayerDevice &d, int n) {
  const data::ModelTables &m = s.data.model;
  const WindowView &view = s.currentView();
  std::vector<std::int16_t> &flags = *d.rows.inRange;
  std::vector<std::int16_t> &listed = *d.rows.listed;
  const std::int16_t f = RowFlag(flags, n);
  if (std::size_t(n) >= listed.size()) listed.resize(std::size_t(n) + 1, 0);
  const data::NodeEntry &e = m.NodeTable[std::size_t(n)];
  if (f > 0 && view.NodeMarks.Order != 0 && e.attached == 0) {
    const auto &box = view.FrameDrawing.RangeBox;
    listed[std::size_t(n)] = 1;
    if (e.x < box[0] || e.x > box[1] || e.y < box[2] || e.y > box[3] || e.z < box[4] ||
        e.z > box[5])
      listed[std::size_t(n)] = 0;
  }
  const bool candidate =
      listed[std::size_t(n)] >= 1 || RowFlag(*d.rows.ofDrawnMember, n) >= 1 || m.MemberTotal == 0;
  return candidate && f >= 1;
}

} // namespace qora::diagrams
