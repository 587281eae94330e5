#include "diagrams/check_common.h"

#include <algorithm>

#include "data/lookups.h"
#include "data/model.h"
#include "engine/primitives.h"
#include "engine/projection.h"
#include "engine/session.h"

namespace qora::diagrams {

int BeamTableCount(const data::ModelTables &m) {
  return std::max(0, std::min<int>(m.BeamCount, int(m.BeamTable.size()) - 1));
}

int ExactBeamIndex(const data::ModelTables &m, std::int32_t number) {
  const int count = BeamTableCount(m);
  if (number < 1 || count < 1) return 0;
  std::int32_t index = 0, n = number;
  data::LookUpMemberIndex(index, n, 1, count, m.BeamTable, 0);
  if (index < 1 || index > count) return 0;
  return m.BeamTable[std::size_t(index)].number == number ? index : 0;
}

void DrawBeamLine(engine::Session &s, std::int16_t device, int index, engine::Colour colour) {
  const data::ModelTables &m = s.data.model;
  if (index < 1 || index > BeamTableCount(m)) return;
  const int nodes = std::max(0, std::min<int>(m.NodeCount, int(m.NodeTable.size()) - 1));
  const data::BeamEntry &b = m.BeamTable[std::size_t(index)];
  if (b.nodeI < 1 || b.nodeI > nodes || b.nodeJ < 1 || b.nodeJ > nodes) return;
  const data::NodeEntry &ni = m.NodeTable[std::size_t(b.nodeI)];
  const data::NodeEntry &nj = m.NodeTable[std::size_t(b.nodeJ)];
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  engine::ProjectPoint(s, ni.x, ni.y, ni.z, x1, y1);
  engine::AdjustDrawPoint(x1, y1);
  engine::ProjectPoint(s, nj.x, nj.y, nj.z, x2, y2);
  engine::AdjustDrawPoint(x2, y2);
  engine::DrawClippedLine(s.draw, device, x1, y1, x2, y2, colour);
}

} // namespace qora::diagrams
