#pragma once
// A small frame in one drawing window, drawn on recording surfaces: the model
// built from a few nodes and members, the window's view set to plan (X = x,
// Y = y) or elevation (X = x, Y = z), every flag row prepared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layer_common.h"
#include "engine/layer_frame_model.h"
#include "engine/ranges.h"
#include "engine/recording_surface.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "engine/window_view.h"
#include "platform/message_box.h"

namespace layers_test {

using namespace qora;
using namespace qora::engine;
using Kind = RecordedCall::Kind;

class FrameFixture : public ::testing::Test {
protected:
  FrameFixture() {
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::Input3D;
    auto &m = s.data.model;
    m.NodeTable.resize(1);
    m.SupportCodeTable.resize(1);
    m.BeamTable.resize(1);
    m.TrussTable.resize(1);
    m.WallTable.resize(1);
    screen.setUserScale({-10, 10, 30, -20}); // x -10..20, y -10..10
    printer.setUserScale({0, 0, 40, 30});    // centimetres, Y down
    s.draw.screen = &screen;
    s.draw.printer = &printer;
    s.draw.VisibleRange = {-10, 20, -10, 10};
    s.draw.DigitWidth = {0.2f, 0.2f, 0, 0};
    s.draw.PrintScale = {1.0f, 1.0f, 1.0f}; // element 1: 1 cm per drawing unit
    s.draw.PrintOffsetX = 5;
    s.draw.PrintOffsetY = 15;
    s.draw.PrintAreaBox = {0, 40, 0, 30};
    auto &st = s.data.settings;
    st.ModelDrawColor = 0x00FF00;
    st.FrameLineWidth = 2;
    st.IndipendentNodeColor = 0xFFFFFF;
    st.NodeStyle = {0x0000FF, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.MemberNumberStyles[0] = {0xFF0000, "ＭＳ 明朝", 9, -1, 0, 0, 0};
    st.MemberNumberStyles[1] = {0x00FFFF, "ＭＳ 明朝", 9, 0, 0, 0, 0};
    st.MemberNumberStyles[2] = {0xFF00FF, "ＭＳ 明朝", 9, 0, 0, 0, 0};
    st.BoundaryConditionStyle = {0x008080, "ＭＳ ゴシック", 8, 0, 0, 0, 0};
    st.SectionNameStyle = {0x800000, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.EndConditionStyle = {0x000080, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    st.MemberCoordinateColor = 0x808000;
    st.GlobalCoordinateColor = 0x008000;
    st.ColorPrint = 0;
    RegisterFrameModelLayers(s.layers);
  }

  int node(int number, float x, float y, float z, std::string support = "000000") {
    auto &m = s.data.model;
    m.NodeTable.push_back({number, 0, x, y, z});
    int index = int(m.NodeTable.size()) - 1;
    m.SupportCodeTable.push_back({index, support});
    return index;
  }
  int beam(int number, int i, int j, std::string section = "", std::string endI = "000",
           std::string endJ = "000", std::array<float, 3> orientation = {0, 0, 1}) {
    auto &m = s.data.model;
    m.BeamTable.push_back({number, i, j, endI, endJ, section, orientation});
    return int(m.BeamTable.size()) - 1;
  }
  int truss(int number, int i, int j, std::string section = "") {
    auto &m = s.data.model;
    m.TrussTable.push_back({number, section, i, j});
    return int(m.TrussTable.size()) - 1;
  }
  int wall(int number, std::array<int, 4> corners, std::string label = "") {
    auto &m = s.data.model;
    m.WallTable.push_back({number, label, corners});
    return int(m.WallTable.size()) - 1;
  }

  // Counts, connections and element rows of the model, then the window:
  // plan view (eye straight above) or elevation (looking along +y).
  void finish(bool elevation = false) {
    auto &m = s.data.model;
    m.NodeCount = int(m.NodeTable.size()) - 1;
    m.BeamCount = int(m.BeamTable.size()) - 1;
    m.TrussCount = int(m.TrussTable.size()) - 1;
    m.WallCount = int(m.WallTable.size()) - 1;
    m.MemberTotal = m.BeamCount + m.TrussCount + m.WallCount;
    m.ReaderCounts[0] = m.NodeCount;
    m.ReaderCounts[9] = m.BeamCount;
    m.ReaderCounts[10] = m.TrussCount;
    m.ReaderCounts[11] = m.WallCount;
    m.sizeElementTables(m.MemberTotal);
    int e = 0;
    for (int b = 1; b <= m.BeamCount; ++b) {
      const auto &x = m.BeamTable[b];
      m.ElementNodeTable[++e] = {x.nodeI, x.nodeJ, 0, 0};
      attach(x.nodeI), attach(x.nodeJ);
    }
    for (int t = 1; t <= m.TrussCount; ++t) {
      const auto &x = m.TrussTable[t];
      m.ElementNodeTable[++e] = {x.nodeI, x.nodeJ, 0, 0};
      attach(x.nodeI), attach(x.nodeJ);
    }
    for (int w = 1; w <= m.WallCount; ++w) {
      const auto &c = m.WallTable[w].corners;
      m.ElementNodeTable[++e] = c;
      for (int k : c)
        attach(k);
    }
    std::array<float, 6> box{1e30f, -1e30f, 1e30f, -1e30f, 1e30f, -1e30f};
    for (int n = 1; n <= m.NodeCount; ++n) {
      const auto &p = m.NodeTable[n];
      box[0] = std::min(box[0], p.x), box[1] = std::max(box[1], p.x);
      box[2] = std::min(box[2], p.y), box[3] = std::max(box[3], p.y);
      box[4] = std::min(box[4], p.z), box[5] = std::max(box[5], p.z);
    }
    if (m.NodeCount == 0) box = {};
    m.NodeBoundingBox = box;

    ASSERT_TRUE(GrowWindowArrays(s, 0));
    ASSERT_TRUE(PrepareWindowViewArrays(s, 0));
    s.CurrentWindow = 0;
    WindowView &v = view();
    ClearLayerWords(v);
    v.FrameDrawing.RangeBox = {-1e6f, 1e6f, -1e6f, 1e6f, -1e6f, 1e6f};
    InitViewSettings(v, s.data.dataKind, m.ModelTitle);
    v.Projection = 0;
    v.Eye = elevation ? std::array<float, 3>{0, -1, 0} : std::array<float, 3>{0, 0, 1};
    v.ViewSinCos = {0, 1, 0, 1, 0, 1};
    ApplyDrawingRanges(s);
  }

  // Bad input, finished in plan: members with both ends on one node, a
  // panel on one node, coincident nodes, node references outside the table
  // and names outside the code page; supported nodes among them.
  void buildBadInput() {
    int a = node(1, 0, 0, 0, "111111"), b = node(2, 0, 0, 0, "110000"), c = node(3, 4, 0, 0);
    beam(1, a, a, "😀", "111", "111", {0, 0, 0});
    beam(2, a, b, "H-😀", "101", "101", {1, 0, 0});
    beam(3, a, 77, "X");
    truss(1, c, c, "");
    wall(1, {c, c, c, c}, "😀");
    wall(2, {a, b, c, 99});
    finish();
  }

  WindowView &view() { return s.WindowViews[0]; }

  // Draws one renderer on the screen (0), the printer (1) and returns the
  // calls recorded on that surface.
  std::vector<RecordedCall> draw(LayerRenderer which, std::int16_t device = DeviceScreen) {
    RecordingSurface &surface = device == DevicePrinter ? printer : screen;
    surface.clearCalls();
    s.draw.OutputDevice = device;
    s.layers.draw(which, s);
    s.draw.OutputDevice = DeviceScreen;
    return surface.calls();
  }

  static std::vector<RecordedCall> only(const std::vector<RecordedCall> &calls, Kind kind) {
    std::vector<RecordedCall> out;
    for (const auto &c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }

  Session s;
  RecordingSurface screen{800, 600, 15};
  RecordingSurface printer{4000, 3000, 3};
  platform::ScriptedMessageBoxes boxes;

private:
  void attach(int n) {
    auto &m = s.data.model;
    if (n >= 1 && n < int(m.NodeTable.size())) ++m.NodeTable[n].attached;
  }
};

} // namespace layers_test
