// The DDE texts other than "Close": the ones that are ignored, and "Redraw",
// which reads the model and the loads again and redraws every window, and
// leaves a window the result caches it had.
#include "shell_fixture.h"

#include <array>
#include <functional>

#include "engine/painter_surface.h"
#include "engine/projection.h"
#include "shell/drawing_window.h"
#include "shell/picture_box.h"
#include "tools/qora-render/dialog_answers.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;

class ShellDde : public ShellFixture {};

TEST_F(ShellDde, DdeTextsOtherThanTheTwoAreIgnored) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  for (const char *t : {"redraw", "Close ", "close", "", "Quit"})
    window->onDdeExecute(t);
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  window->onDdeExecute("Close");
  EXPECT_EQ(endCalls, 1);
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
}

TEST_F(ShellDde, RedrawKeepsThePreviousModelWhenTheNewOneFailsItsChecks) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  const int nodes = session->data.model.NodeCount;
  const auto setten = appDir / "temp" / "SETTENI.WOK";
  const auto saved = root / "SETTENI.saved";
  fs::copy_file(setten, saved);
  fs::resize_file(setten, 10);
  window->onDdeExecute("Redraw");
  EXPECT_FALSE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, nodes);
  EXPECT_EQ(session->OpenWindowCount, 2);
  EXPECT_EQ(endCalls, 0);

  // A good model again: read once, every window redrawn, no message.
  messages.shown.clear();
  fs::copy_file(saved, setten, fs::copy_options::overwrite_existing);
  window->onDdeExecute("Redraw");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, nodes);
  EXPECT_EQ(session->HighestWindowSlot, 1);
}

TEST_F(ShellDde, RedrawFitsEveryWindowToTheReReadModel) {
  // The input program has grown the frame: after "Redraw" every node of the
  // new model stands inside the picture of each window.
  gen::FrameShape small;
  small.baysX = 1, small.baysY = 1, small.storeys = 1;
  writeDataSet(DataKind::Input3D, small);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  gen::FrameShape grown;
  grown.baysX = 4, grown.baysY = 3, grown.storeys = 6, grown.spanX = 9;
  writeDataSet(DataKind::Input3D, grown);
  window->onDdeExecute("Redraw");
  engine::Session &s = *session;
  const auto &m = s.data.model;
  ASSERT_GT(m.NodeCount, 50);
  for (int w = 0; w <= 1; ++w) {
    s.CurrentWindow = std::int16_t(w);
    const engine::UserScale us = window->drawingWindow(w)->picture()->surface()->userScale();
    for (int i = 1; i <= m.NodeCount; ++i) {
      float X, Y;
      engine::ProjectPoint(s, m.NodeTable[i].x, m.NodeTable[i].y, m.NodeTable[i].z, X, Y);
      EXPECT_GE(X, us.left) << w << " " << i;
      EXPECT_LE(X, us.left + us.width) << w << " " << i;
      EXPECT_LE(Y, us.top) << w << " " << i;
      EXPECT_GE(Y, us.top + us.height) << w << " " << i;
    }
  }
  EXPECT_EQ(s.ViewDirty, 0);
}

TEST_F(ShellDde, RedrawKeepsTheUsersZoomAndMoveAndFitsOnlyFittedWindows) {
  gen::FrameShape small;
  small.baysX = 1, small.baysY = 1, small.storeys = 1;
  writeDataSet(DataKind::Input3D, small);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  engine::Session &s = *session;
  auto scaleOf = [&](int w) { return window->drawingWindow(w)->picture()->surface()->userScale(); };
  auto same = [](const engine::UserScale &a, const engine::UserScale &b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  };
  // Whether every node of the model stands inside window w's picture.
  auto showsAllNodes = [&](int w) {
    s.CurrentWindow = std::int16_t(w);
    const engine::UserScale us = scaleOf(w);
    const auto &m = s.data.model;
    for (int i = 1; i <= m.NodeCount; ++i) {
      float X, Y;
      engine::ProjectPoint(s, m.NodeTable[i].x, m.NodeTable[i].y, m.NodeTable[i].z, X, Y);
      if (X < us.left || X > us.left + us.width || Y > us.top || Y < us.top + us.height)
        return false;
    }
    return true;
  };
  auto drag = [&](int w, int mode, QPointF from, QPointF to) {
    DrawingWindow *d = window->drawingWindow(w);
    const auto at = [d](QPointF p) { return d->picture()->toDrawing(p); };
    s.MouseMode = std::int16_t(mode);
    d->pictureMouseDown(Qt::LeftButton, at(from));
    d->pictureMouseMove(at(to));
    d->pictureMouseUp(Qt::LeftButton, at(to));
    s.MouseMode = 0;
  };
  // The input program grows the frame a little more before each redraw.
  int bays = 2;
  auto growAndRedraw = [&] {
    gen::FrameShape grown;
    grown.baysX = ++bays, grown.baysY = 2, grown.storeys = bays + 1, grown.spanX = 9;
    writeDataSet(DataKind::Input3D, grown);
    window->onDdeExecute("Redraw");
  };

  struct Step {
    const char *name;
    std::function<void()> act; // on window 0; window 1 is never touched
    bool keepsView;
  };
  const Step steps[] = {
      {"fitted", [] {}, false},
      {"zoomed",
       [&] {
         drag(0, 1, {100, 100}, {220, 180});
       },
       true},
      {"zoomed, then resized", [&] { window->drawingWindow(0)->onResize(); }, true},
      {"moved",
       [&] {
         drag(0, 2, {100, 100}, {160, 130});
       },
       true},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    const engine::UserScale before = scaleOf(0);
    growAndRedraw();
    EXPECT_EQ(same(scaleOf(0), before), step.keepsView);
    EXPECT_EQ(showsAllNodes(0), !step.keepsView);
    EXPECT_TRUE(showsAllNodes(1));
  }
  EXPECT_EQ(s.ViewDirty, 0);
}

TEST_F(ShellDde, RedrawResetsTheRangeBoxOfWindowsNotFittedByTheRangeDialog) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  auto &v0 = session->WindowViews.at(0).FrameDrawing.RangeBox;
  auto &v1 = session->WindowViews.at(1).FrameDrawing.RangeBox;
  v0 = {0, 1, 0, 1, 0, 1};
  v1 = {0, 1, 0, 1, 0, 1};
  session->WindowFitToRange.at(1) = 1;
  window->onDdeExecute("Redraw");
  const auto &bb = session->data.model.NodeBoundingBox;
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(v0[size_t(i)], bb[size_t(i)]) << i;
  EXPECT_EQ(v1, (std::array<float, 6>{0, 1, 0, 1, 0, 1}));
}

TEST_F(ShellDde, RedrawRereadsTheLoadsOfEveryWindowAndKeepsTheCurrentOne) {
  writeDataSet(DataKind::Input3D);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->HighestWindowSlot, 1);
  ASSERT_GT(session->LoadCaseTotal, 0);
  // A case with nodal loads.
  int caseRow = 0;
  for (int i = 1; i <= session->LoadCaseTotal && caseRow == 0; ++i)
    if (session->LoadCaseTable.at(size_t(i)).nodalCount > 0) caseRow = i;
  ASSERT_NE(caseRow, 0);
  for (int slot : {0, 1}) {
    auto &v = session->WindowViews.at(size_t(slot));
    v.NodalLoads.Order = 1;
    v.MemberLoads.Order = 2;
    auto &o = session->LoadDiagramOptions.at(size_t(slot));
    o.CaseRows[0] = caseRow;
    o.CaseRows[2] = caseRow;
  }
  // Window 0 is the one a dialog works on while the input program asks for
  // the redraw.
  session->CurrentWindow = session->DialogWindow = 0;
  const std::int32_t nodalMaxBefore = session->NodalLoadMax;
  // Drawn earlier in a window that no longer shows them.
  session->ForcedDisplacementsRead = 1;
  session->TemperatureLoadsRead = 1;

  // The input program has added bays: more loads in a case than before.
  gen::FrameShape bigger;
  bigger.baysX = 5;
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(bigger, frame));
  ASSERT_TRUE(gen::writeInputFolder((appDir / "temp").string(), frame));
  window->onDdeExecute("Redraw");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(session->data.model.NodeCount, int(frame.nodes.size()));
  ASSERT_NE(session->NodalLoadMax, nodalMaxBefore);

  // Every window holds the loads of the new files, not only the last one
  // redrawn; the last kind re-read is the chosen one.
  ASSERT_GE(session->NodalLoadCache.size(), 2u);
  for (int slot : {0, 1}) {
    const auto &rows = session->NodalLoadCache[size_t(slot)];
    ASSERT_GT(rows.size(), 1u) << slot;
    EXPECT_NE(rows[1].node, 0) << slot;
    EXPECT_EQ(session->LoadDiagramOptions.at(size_t(slot)).LoadKind, 2) << slot;
  }
  EXPECT_EQ(session->NodalLoadCache[0].size(), session->NodalLoadCache[1].size());
  EXPECT_EQ(session->NodalLoadCache[0][1].node, session->NodalLoadCache[1][1].node);
  EXPECT_EQ(session->CurrentWindow, 0);
  EXPECT_EQ(session->DialogWindow, 0);
  // The tables of the old files are not taken for the new ones.
  EXPECT_EQ(session->ForcedDisplacementsRead, 0);
  EXPECT_EQ(session->TemperatureLoadsRead, 0);
}

// A Redraw fits the result caches a window has read to the model read again;
// a window that never read one holds none after it, as before.
TEST_F(ShellDde, RedrawLeavesNoResultCacheInAWindowThatNeverReadOne) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->HighestWindowSlot, 1);
  // Rows of window `w`'s caches: displacements, reactions, stresses.
  const auto rows = [this](int w) {
    const data::ResultStore &r = session->data.results;
    auto size = [w](const auto &cache) {
      return std::size_t(w) < cache.size() ? cache[std::size_t(w)].size() : 0u;
    };
    return std::array<std::size_t, 3>{size(r.DisplacementCache), size(r.ReactionCache),
                                      size(r.StressCache)};
  };
  // The new window shows the moment diagram, with every dialog's default
  // answer: it reads its stresses and nothing else.
  {
    render::DialogAnswers answers(*session, std::nullopt);
    window->dispatchDrawingKind("モーメント図");
    QApplication::processEvents();
    ASSERT_EQ(answers.failure(), "");
  }
  const std::size_t elements = std::size_t(session->data.model.MemberTotal) + 1;
  const std::array<std::size_t, 3> none{}, stresses{0, 0, elements};
  ASSERT_EQ(rows(1), stresses);
  ASSERT_EQ(rows(0), none);

  window->onDdeExecute("Redraw");
  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
  EXPECT_EQ(rows(0), none);
  EXPECT_EQ(rows(1), stresses);
}

} // namespace
} // namespace qora::shell::testing
