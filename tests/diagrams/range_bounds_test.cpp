// The range dialogs on a frame numbered as real ones are, with gaps between
// the storeys: a number typed in a gap bounds the range like any other, and
// a range wholly inside a gap draws nothing at all. Each case types a
// range into a dialog's store step and reads what the layer drew.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "diagrams/diagram_layers.h"
#include "diagrams/range_choice.h"
#include "engine/projection.h"
#include "engine/view_dialog_options.h"
#include "tests/diagrams/diagram_fixture.h"

namespace diagrams_test {
namespace {

namespace d = qora::diagrams;

class RangeBounds : public DiagramFixture {
protected:
  void SetUp() override {
    d::RegisterLoadLayers(s.layers);
    s.data.settings.NodeForceStyle = {0x0000C0, "ＭＳ ゴシック", 9, 0, 0, 0, 0};
    s.data.settings.CMQForceStyle = {0xC00000, "ＭＳ 明朝", 9, 0, 0, 0, 0};
    // A plane frame of three floors, four grid lines, seen in elevation:
    // nodes 101-104 (the supports), 201-204, 301-304; columns 101-104 and
    // girders 111-113 in storey 1, 201-204 and 211-213 in storey 2.
    for (int floor = 1; floor <= 3; ++floor)
      for (int k = 0; k < 4; ++k)
        node(100 * floor + 1 + k, 6.0f * float(k), 0, 4.0f * float(floor - 1),
             floor == 1 ? "111111" : "000000");
    auto index = [](int floor, int k) { return 4 * (floor - 1) + 1 + k; };
    for (int storey = 1; storey <= 2; ++storey) {
      for (int k = 0; k < 4; ++k)
        member(100 * storey + 1 + k, index(storey, k), index(storey + 1, k), {1, 0, 0});
      for (int k = 0; k < 3; ++k)
        member(100 * storey + 11 + k, index(storey + 1, k), index(storey + 1, k + 1), {0, 0, 1});
    }
    s.LoadCaseTotal = 1;
    const int beams = int(s.data.model.BeamTable.size()) - 1;
    s.LoadCaseTable = {{}, {1, 8, beams, 0}};
    s.NodalLoadMax = 8, s.CmqLoadMax = beams;
    ready();
    s.DialogWindow = 0;

    // Reactions at the supports and loads on the upper nodes and every
    // beam, each value telling its item: the node's number over 10.
    auto &r = s.data.results.ReactionCache[0];
    for (int i = 1; i <= 4; ++i)
      r[std::size_t(i)].r = {0, 0, float(number(i)) / 10, 0, 0, 0};
    view().Reactions.Directions = {0, 0, 1, 0, 0, 0};
    view().Reactions.ShowValues = 1;
    s.LoadDiagramOptions.resize(1);
    s.NodalLoadCache.assign(1, std::vector<NodalLoadEntry>(9));
    s.CmqLoadCache.assign(1, std::vector<std::int32_t>(std::size_t(beams) + 1));
    s.LoadDiagramOptions[0].CaseRows = {1, 1, 1, -1, -1, -1};
    for (int i = 1; i <= 8; ++i)
      s.NodalLoadCache[0][std::size_t(i)] = {number(i + 4), {0, 0, float(number(i + 4)) / 10}};
    for (int b = 1; b <= beams; ++b)
      s.CmqLoadCache[0][std::size_t(b)] = s.data.model.BeamTable[std::size_t(b)].number;
    view().NodalLoads.Directions = {0, 0, 1, 0, 0, 0};
    view().NodalLoads.ShowValues = 1;
    s.DecimalOptions[0] = {1, 1, 1, 1, 1, 1};
  }

  void member(int number, int i, int j, std::array<float, 3> orientation) {
    // The member-end codes tell the beam: its number at end i.
    beam(number, i, j, "", std::to_string(number), "000", orientation);
  }
  int number(int nodeIndex) const { return s.data.model.NodeTable[std::size_t(nodeIndex)].number; }

  // The beam whose projected midpoint is (X, Y), 0 for none.
  int beamAt(double X, double Y) {
    const auto &m = s.data.model;
    for (int b = 1; b < int(m.BeamTable.size()); ++b) {
      const auto &e = m.BeamTable[std::size_t(b)];
      const auto &p = m.NodeTable[std::size_t(e.nodeI)];
      const auto &q = m.NodeTable[std::size_t(e.nodeJ)];
      float x = 0, y = 0;
      ProjectPoint(s, (p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2, x, y);
      if (std::fabs(x - X) < 1e-3 && std::fabs(y - Y) < 1e-3) return e.number;
    }
    return 0;
  }

public:
  using FrameFixture::s;
  using FrameFixture::view;

  // What a layer drew: the items it drew, in ascending order, and whether
  // it drew anything at all (symbols, labels or its legend).
  struct Drawn {
    std::vector<int> items;
    bool anything = false;
  };
  Drawn drawn(LayerRenderer which) {
    Drawn out;
    const auto calls = draw(which);
    for (const auto &c : calls) {
      if (c.kind == Kind::Clear) continue;
      out.anything = true;
      int item = 0;
      switch (which) {
      case LayerRenderer::SupportReactions:
      case LayerRenderer::NodalLoads:
        // Value labels: the node's number over 10.
        if (c.kind == Kind::Text && !c.text.empty() && std::isdigit((unsigned char)c.text[0]))
          item = int(std::lround(std::stod(c.text) * 10));
        break;
      case LayerRenderer::NodeNumbers:
      case LayerRenderer::MemberNumbers:
        if (c.kind == Kind::Text) item = std::stoi(c.text);
        break;
      case LayerRenderer::MemberEndConditions:
        if (c.kind == Kind::Text && c.text != "000") item = std::stoi(c.text);
        break;
      case LayerRenderer::CmqMarks:
        if (c.kind == Kind::Text) item = beamAt(c.x1, c.y1);
        break;
      case LayerRenderer::MemberLocalAxes:
        if (c.kind == Kind::Line) item = beamAt(c.x1, c.y1);
        break;
      default:
        break;
      }
      if (item != 0) out.items.push_back(item);
    }
    std::sort(out.items.begin(), out.items.end());
    out.items.erase(std::unique(out.items.begin(), out.items.end()), out.items.end());
    return out;
  }
};

// The range dialogs, each as its OK stores a typed pair and its layer.
struct Dialog {
  const char *name;
  LayerRenderer layer;
  void (*type)(RangeBounds &, std::int32_t from, std::int32_t to);
};

void reactions(RangeBounds &f, std::int32_t from, std::int32_t to) {
  ASSERT_TRUE(d::StoreReactionRange(f.s, {from, to}));
}
void nodalLoads(RangeBounds &f, std::int32_t from, std::int32_t to) {
  ASSERT_TRUE(d::StoreLoadRange(f.s, 0, {from, to}));
}
void cmqLoads(RangeBounds &f, std::int32_t from, std::int32_t to) {
  ASSERT_TRUE(d::StoreLoadRange(f.s, 1, {from, to}));
}
std::string field(std::int32_t v) {
  return v == 0 ? "" : std::to_string(v);
}
void endConditions(RangeBounds &f, std::int32_t from, std::int32_t to) {
  ConfirmMemberRange(f.s, EndConditionDialogId, {field(from), field(to)});
}
void localAxes(RangeBounds &f, std::int32_t from, std::int32_t to) {
  ConfirmMemberRange(f.s, LocalAxisDialogId, {field(from), field(to)});
}

// The number labels: node numbers in the first row, beam numbers in the
// second.
void nodeNumbers(RangeBounds &f, std::int32_t from, std::int32_t to) {
  NumberLabelForm form;
  form.Shown[0] = 1;
  form.From[0] = field(from), form.To[0] = field(to);
  ConfirmNumberLabels(f.s, form);
}
void beamNumbers(RangeBounds &f, std::int32_t from, std::int32_t to) {
  NumberLabelForm form;
  form.Shown[1] = 1;
  form.From[1] = field(from), form.To[1] = field(to);
  ConfirmNumberLabels(f.s, form);
}

const Dialog SupportReactions{"支点反力図", LayerRenderer::SupportReactions, reactions};
const Dialog NodalLoads{"節点荷重", LayerRenderer::NodalLoads, nodalLoads};
const Dialog CmqLoads{"ＣＭＱ荷重", LayerRenderer::CmqMarks, cmqLoads};
const Dialog EndConditions{"材端条件", LayerRenderer::MemberEndConditions, endConditions};
const Dialog LocalAxes{"部材座標方向軸", LayerRenderer::MemberLocalAxes, localAxes};
const Dialog NodeNumbers{"修飾: 節点番号", LayerRenderer::NodeNumbers, nodeNumbers};
const Dialog BeamNumbers{"修飾: 部材番号", LayerRenderer::MemberNumbers, beamNumbers};

struct BoundCase {
  const char *name;
  const Dialog &dialog;
  std::int32_t from, to; // as typed, 0 for a blank field
  std::vector<int> items;
  // Whether anything is drawn: the reaction and nodal-load legends stay for
  // a range whose ends are items, even reversed.
  bool anything;
};

const std::vector<int> AllBeams{101, 102, 103, 104, 111, 112, 113,
                                201, 202, 203, 204, 211, 212, 213};

TEST_F(RangeBounds, NumbersInGapsBoundTheRangeInEveryRangeDialog) {
  std::vector<BoundCase> cases = {
      // Supports 101-104; the next node is 201.
      {"from in a gap", SupportReactions, 50, 103, {101, 102, 103}, true},
      {"to in a gap", SupportReactions, 102, 150, {102, 103, 104}, true},
      {"both in gaps", SupportReactions, 50, 150, {101, 102, 103, 104}, true},
      {"from above to", SupportReactions, 104, 102, {}, true},
      {"wholly inside a gap", SupportReactions, 105, 199, {}, false},
      {"the whole numbering", SupportReactions, 1, 99999, {101, 102, 103, 104}, true},
      {"from alone, in a gap", SupportReactions, 103, 0, {101, 102, 103}, true},
      // Nodal loads on 201-204 and 301-304.
      {"from in a gap", NodalLoads, 150, 203, {201, 202, 203}, true},
      {"to in a gap", NodalLoads, 202, 250, {202, 203, 204}, true},
      {"both in gaps", NodalLoads, 205, 399, {301, 302, 303, 304}, true},
      {"from above to", NodalLoads, 304, 201, {}, true},
      {"wholly inside a gap", NodalLoads, 205, 300, {}, false},
      {"the whole numbering", NodalLoads, 1, 99999, {201, 202, 203, 204, 301, 302, 303, 304}, true},
      // The number labels, which always drew by bounds.
      {"from in a gap", NodeNumbers, 150, 203, {201, 202, 203}, true},
      {"to in a gap", NodeNumbers, 202, 250, {202, 203, 204}, true},
      {"both in gaps", NodeNumbers, 205, 399, {301, 302, 303, 304}, true},
      {"from above to", NodeNumbers, 304, 201, {}, false},
      {"wholly inside a gap", NodeNumbers, 205, 300, {}, false},
      {"from in a gap", BeamNumbers, 105, 112, {111, 112}, true},
      {"both in gaps", BeamNumbers, 114, 210, {201, 202, 203, 204}, true},
      {"wholly inside a gap", BeamNumbers, 114, 200, {}, false},
      {"the whole numbering", BeamNumbers, 1, 99999, AllBeams, true},
  };
  // The member ranges, drawn on every beam (101-104, 111-113, 201-204,
  // 211-213), bound alike in each of their dialogs.
  for (const Dialog *memberRange : {&CmqLoads, &EndConditions, &LocalAxes}) {
    const Dialog &m = *memberRange;
    for (const BoundCase &row :
         std::initializer_list<BoundCase>{{"from in a gap", m, 105, 112, {111, 112}, true},
                                          {"to in a gap", m, 203, 210, {203, 204}, true},
                                          {"both in gaps", m, 114, 210, {201, 202, 203, 204}, true},
                                          {"from above to", m, 213, 101, {}, false},
                                          {"wholly inside a gap", m, 114, 200, {}, false},
                                          {"the whole numbering", m, 1, 99999, AllBeams, true}})
      cases.push_back(row);
  }
  for (const BoundCase &c : cases) {
    SCOPED_TRACE(std::string(c.dialog.name) + ": " + c.name + " (" + std::to_string(c.from) +
                 " to " + std::to_string(c.to) + ")");
    c.dialog.type(*this, c.from, c.to);
    const Drawn d = drawn(c.dialog.layer);
    EXPECT_EQ(d.items, c.items);
    EXPECT_EQ(d.anything, c.anything);
  }
}

} // namespace
} // namespace diagrams_test
