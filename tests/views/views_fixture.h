#pragma once
// A small frame in one window for the dialogs: nodes 1 to 5 on a line
// (node 5 without members), beams 1 to 4, trusses 1 and 2, one wall; the
// window drawn once, every layer as a new window has it. The refresh the
// dialogs get redraws the window and notes that it was asked for.
#include "tests/layers/layer_fixture.h"

#include "engine/redraw.h"
#include "engine/view_dialog_common.h"

namespace views_test {

using namespace qora;
using namespace qora::engine;

class ViewsFixture : public layers_test::FrameFixture {
protected:
  void SetUp() override {
    node(1, 0, 0, 0, "111111");
    node(2, 10, 0, 0, "110000");
    node(3, 20, 0, 0);
    node(4, 20, 10, 0);
    node(5, 40, 40, 5);
    node(6, 0, 10, 0);
    beam(1, 1, 2, "G1");
    beam(2, 2, 3, "G2");
    beam(3, 3, 4, "G3");
    beam(4, 4, 6, "G4");
    truss(1, 1, 4, "T1");
    truss(2, 2, 4, "T2");
    wall(1, {1, 2, 4, 6}, "W1");
    finish();
    s.DialogWindow = 0;
    s.ViewDirty = 1;
    RefreshView(s);
    refreshed = false;
  }

  // What the dialogs are given as their redraw.
  ViewRefresh refresh() {
    return [this](Session &session) {
      refreshed = true;
      RefreshView(session);
    };
  }

  // The user numbers of `kind` that a display list selects.
  std::vector<int> selected(int kind, RangeList list) {
    FlagRow flags;
    ExpandDisplayRangeList(s.data.model, kind, list, flags);
    std::vector<int> out;
    const auto &m = s.data.model;
    for (std::size_t i = 1; i < flags.size(); ++i) {
      if (flags[i] == 0) continue;
      switch (kind) {
      case NodesKind:
        out.push_back(m.NodeTable[i].number);
        break;
      case BeamsKind:
        out.push_back(m.BeamTable[i].number);
        break;
      case TrussesKind:
        out.push_back(m.TrussTable[i].number);
        break;
      default:
        out.push_back(m.WallTable[i].number);
      }
    }
    return out;
  }

  bool refreshed = false;
};

} // namespace views_test
