// A result window holds the displacement, reaction and stress caches only
// once one of its diagrams reads them: a window that shows the frame holds
// none. Each diagram reads only its own cache and draws as it does from
// caches that were sized to the model when the window opened.
#include "shell_fixture.h"

#include <QImage>
#include <optional>

#include "shell/drawing_window.h"
#include "shell/picture_box.h"
#include "tests/support/result_caches.h"
#include "tools/qora-render/dialog_answers.h"

namespace qora::shell::testing {
namespace {

struct Diagram {
  const char *caption; // in the drawing-kind list
  data::ResultLoadedFlag reads;
};
const Diagram Diagrams[] = {
    {"モーメント図", data::LoadedStresses}, {"せん断力図", data::LoadedStresses},
    {"軸力図", data::LoadedStresses},       {"変形図", data::LoadedDisplacements},
    {"支点反力図", data::LoadedReactions},
};

gen::FrameShape gapsFrame() {
  gen::FrameShape shape;
  shape.baysX = 3, shape.baysY = 2, shape.storeys = 5;
  shape.numbering = gen::Numbering::Gaps;
  shape.title = "Frame numbered from 101 with gaps, 3 by 2 bays and five storeys";
  return shape;
}
gen::FrameShape unitCode9Frame() {
  gen::FrameShape shape;
  shape.baysX = 2, shape.baysY = 3, shape.storeys = 4;
  shape.unitCode = 9;
  shape.forceFactor = 9.80665;
  shape.beamPoints = 5;
  shape.varyPointsByCase = true;
  return shape;
}

class ResultCaches : public ShellFixture {
protected:
  // Rows of window `w`'s caches: displacements, reactions, stresses.
  std::array<std::size_t, 3> rows(int w) const {
    const data::ResultStore &r = session->data.results;
    auto size = [w](const auto &cache) {
      return std::size_t(w) < cache.size() ? cache[std::size_t(w)].size() : 0u;
    };
    return {size(r.DisplacementCache), size(r.ReactionCache), size(r.StressCache)};
  }
  std::array<std::size_t, 3> modelRows(data::ResultLoadedFlag f) const {
    const data::ModelTables &m = session->data.model;
    const std::size_t nodes = std::size_t(m.NodeCount) + 1;
    const std::size_t elements = std::size_t(m.MemberTotal) + 1;
    return {f == data::LoadedDisplacements ? nodes : 0u, f == data::LoadedReactions ? nodes : 0u,
            f == data::LoadedStresses ? elements : 0u};
  }

  // Picks the diagram in the drawing-kind list with every dialog's default
  // answer, as a user taking the defaults does, and answers the picture of
  // the current window.
  QImage draw(const Diagram &d) {
    render::DialogAnswers answers(*session, std::nullopt);
    window->dispatchDrawingKind(d.caption);
    QApplication::processEvents();
    EXPECT_EQ(answers.failure(), "");
    return picture();
  }
  QImage picture() const {
    return window->drawingWindow(session->CurrentWindow)
        ->picture()
        ->image()
        .convertToFormat(QImage::Format_RGB32)
        .copy();
  }

  // Opens the data set again from the File menu: one window, no diagram.
  void reopen() {
    dialogs.answers.push_back(pltPath());
    window->runCommand(CommandId::OpenFile);
    QApplication::processEvents();
    ASSERT_EQ(session->HighestWindowSlot, 0);
  }

  void run(const gen::FrameShape &shape) {
    writeDataSet(data::DataKind::Result3D, shape);
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    window->resize(900, 650);
    QApplication::processEvents();
    window->runCommand(CommandId::NewDrawing);
    ASSERT_EQ(session->HighestWindowSlot, 1);
    const std::array<std::size_t, 3> none{};
    EXPECT_EQ(rows(0), none);
    EXPECT_EQ(rows(1), none);

    for (const Diagram &d : Diagrams) {
      SCOPED_TRACE(d.caption);
      reopen();
      EXPECT_EQ(rows(0), none);
      const QImage frame =
          window->drawingWindow(0)->picture()->image().convertToFormat(QImage::Format_RGB32);
      const QImage lazy = draw(d);
      ASSERT_TRUE(session->data.results.resultLoaded(0, d.reads));
      EXPECT_EQ(rows(0), modelRows(d.reads));

      // The same diagram in a window whose caches were sized at its opening.
      reopen();
      const data::ModelTables &m = session->data.model;
      qora::test_support::sizeWindowCaches(session->data.results, 0, m.NodeCount, m.MemberTotal);
      const QImage sized = draw(d);
      ASSERT_EQ(lazy.size(), sized.size());
      EXPECT_TRUE(lazy != frame) << "the diagram was not drawn";
      EXPECT_TRUE(lazy == sized);
    }
    EXPECT_TRUE(messages.shown.empty());
  }
};

TEST_F(ResultCaches, FrameNumberedWithGaps) {
  run(gapsFrame());
}

TEST_F(ResultCaches, UnitCode9WithAForceFactor) {
  run(unitCode9Frame());
}

} // namespace
} // namespace qora::shell::testing
