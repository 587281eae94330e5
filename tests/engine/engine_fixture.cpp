#include "engine_fixture.h"

#include "engine/ranges.h"

namespace qora::engine::test {

void SetModel(Session &s, const std::vector<NodeRow> &nodes,
              const std::vector<std::array<int, 3>> &beams,
              const std::vector<std::array<int, 3>> &trusses,
              const std::vector<std::array<int, 5>> &walls) {
  data::ModelTables &m = s.data.model;
  m = data::ModelTables{};
  m.NodeTable.assign(1, {});
  for (const auto &n : nodes)
    m.NodeTable.push_back({n.number, 0, n.x, n.y, n.z});
  m.NodeCount = int(nodes.size());
  m.BeamTable.assign(1, {});
  m.TrussTable.assign(1, {});
  m.WallTable.assign(1, {});
  m.sizeElementTables(int(beams.size() + trusses.size() + walls.size()));
  int element = 0;
  for (const auto &b : beams) {
    data::BeamEntry e;
    e.number = b[0], e.nodeI = b[1], e.nodeJ = b[2];
    m.BeamTable.push_back(e);
    m.ElementNodeTable[++element] = {b[1], b[2], 0, 0};
    m.NodeTable[b[1]].attached++, m.NodeTable[b[2]].attached++;
  }
  for (const auto &t : trusses) {
    data::TrussEntry e;
    e.number = t[0], e.nodeI = t[1], e.nodeJ = t[2];
    m.TrussTable.push_back(e);
    m.ElementNodeTable[++element] = {t[1], t[2], 0, 0};
    m.NodeTable[t[1]].attached++, m.NodeTable[t[2]].attached++;
  }
  for (const auto &w : walls) {
    data::WallEntry e;
    e.number = w[0];
    e.corners = {w[1], w[2], w[3], w[4]};
    m.WallTable.push_back(e);
    m.ElementNodeTable[++element] = {w[1], w[2], w[3], w[4]};
    for (int k = 1; k <= 4; ++k)
      m.NodeTable[w[k]].attached++;
  }
  m.BeamCount = int(beams.size());
  m.TrussCount = int(trusses.size());
  m.WallCount = int(walls.size());
  m.MemberTotal = element;
  if (!nodes.empty()) {
    auto &bb = m.NodeBoundingBox;
    bb = {nodes[0].x, nodes[0].x, nodes[0].y, nodes[0].y, nodes[0].z, nodes[0].z};
    for (const auto &n : nodes) {
      bb[0] = std::min(bb[0], n.x), bb[1] = std::max(bb[1], n.x);
      bb[2] = std::min(bb[2], n.y), bb[3] = std::max(bb[3], n.y);
      bb[4] = std::min(bb[4], n.z), bb[5] = std::max(bb[5], n.z);
    }
  }
}

EngineFixture::EngineFixture() {
  s.data.messages = &messages;
  s.data.dataKind = data::DataKind::Result3D;
  s.draw.screen = &picture;
  SetModel(s, {{1, 0, 0, 0}, {2, 6, 0, 0}, {3, 6, 0, 3}, {4, 0, 0, 3}},
           {{1, 1, 4}, {2, 4, 3}, {3, 2, 3}}, {}, {});
}

void EngineFixture::OpenWindow(int slot) {
  GrowWindowArrays(s, slot);
  PrepareWindowViewArrays(s, slot);
  s.CurrentWindow = std::int16_t(slot);
  WindowView &v = s.WindowViews[slot];
  ClearLayerWords(v);
  const auto &bb = s.data.model.NodeBoundingBox;
  v.FrameDrawing.RangeBox = {bb[0], bb[1], bb[2], bb[3], bb[4], bb[5]};
  v.Projection = 0;
  v.Eye = {1, -1, 0.9902427f};
  s.ViewDirty = 1;
  InitViewSettings(v, s.data.dataKind, s.data.model.ModelTitle);
  ApplyDrawingRanges(s);
}

} // namespace qora::engine::test
