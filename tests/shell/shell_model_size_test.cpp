// The model tables and every window's flag rows and caches follow the model
// that is read: a DDE "Redraw" of a model that grew or shrank, or another
// data set opened from the File menu, leaves them as long as the model and
// draws each window as a fresh opening of the same model does.
#include "shell_fixture.h"

#include <QImage>
#include <algorithm>
#include <vector>

#include "shell/drawing_window.h"
#include "shell/picture_box.h"

namespace qora::shell::testing {
namespace {

gen::FrameShape gapsFrame(int baysX, int baysY, int storeys) {
  gen::FrameShape shape;
  shape.baysX = baysX, shape.baysY = baysY, shape.storeys = storeys;
  shape.numbering = gen::Numbering::Gaps;
  return shape;
}

// The frames a data set is read with in turn: the small one, a larger one,
// the small one again.
const gen::FrameShape SmallFrame = gapsFrame(2, 2, 3);
const gen::FrameShape LargeFrame = gapsFrame(5, 4, 7);

class ModelSize : public ShellFixture {
protected:
  std::vector<QImage> pictures() const {
    std::vector<QImage> out;
    for (int w = 0; w <= session->HighestWindowSlot; ++w)
      out.push_back(
          window->drawingWindow(w)->picture()->image().convertToFormat(QImage::Format_RGB32));
    return out;
  }

  // Every table and per-window row holds the model's rows and no more (row
  // 0 is the unused leading row).
  void expectSizedToModel(const char *step) const {
    SCOPED_TRACE(step);
    const engine::Session &s = *session;
    const data::ModelTables &m = s.data.model;
    const std::size_t elements = std::size_t(m.MemberTotal) + 1;
    const std::size_t nodes = std::size_t(m.NodeCount) + 1;
    EXPECT_EQ(m.NodeTable.size(), nodes);
    EXPECT_EQ(m.ElementNodeTable.size(), elements);
    EXPECT_EQ(m.ElementAxisTable.size(), elements);
    const data::ResultStore &r = s.data.results;
    for (int w = 0; w <= s.HighestWindowSlot; ++w) {
      SCOPED_TRACE(w);
      EXPECT_EQ(s.MemberDrawCodes.at(w).size(), elements);
      EXPECT_EQ(s.MemberInRange.at(w).size(), std::max(elements, nodes));
      EXPECT_EQ(s.NodeListed.at(w).size(), nodes);
      EXPECT_EQ(s.NodeOfDrawnMember.at(w).size(), nodes);
      if (s.data.dataKind != data::DataKind::Input3D) {
        // A result cache is held once a diagram has read it, and then for
        // the model's rows.
        auto expectRows = [&](std::size_t size, data::ResultLoadedFlag flag, std::size_t rows) {
          EXPECT_EQ(size, r.resultLoaded(w, flag) ? rows : 0u) << "flag " << int(flag);
        };
        expectRows(r.DisplacementCache.at(w).size(), data::LoadedDisplacements, nodes);
        expectRows(r.ReactionCache.at(w).size(), data::LoadedReactions, nodes);
        expectRows(r.StressCache.at(w).size(), data::LoadedStresses, elements);
      }
    }
  }
};

int differingPixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

void expectSamePictures(const std::vector<QImage> &fresh, const std::vector<QImage> &now) {
  ASSERT_EQ(now.size(), fresh.size());
  for (std::size_t w = 0; w < fresh.size(); ++w) {
    SCOPED_TRACE(w);
    // A picture with nothing drawn would match any other empty one.
    EXPECT_GT(differingPixels(fresh[w], QImage(fresh[w].size(), QImage::Format_RGB32)), 0);
    EXPECT_EQ(differingPixels(fresh[w], now[w]), 0);
  }
}

TEST_F(ModelSize, RedrawOfALargerThenASmallerModelSizesEveryWindowToIt) {
  writeDataSet(data::DataKind::Input3D, SmallFrame);
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  ASSERT_EQ(session->HighestWindowSlot, 1);
  expectSizedToModel("fresh");
  const int smallNodes = session->data.model.NodeCount;
  const std::vector<QImage> fresh = pictures();

  writeDataSet(data::DataKind::Input3D, LargeFrame);
  window->onDdeExecute("Redraw");
  ASSERT_GT(session->data.model.NodeCount, 2 * smallNodes);
  expectSizedToModel("grown");

  writeDataSet(data::DataKind::Input3D, SmallFrame);
  window->onDdeExecute("Redraw");
  ASSERT_EQ(session->data.model.NodeCount, smallNodes);
  expectSizedToModel("shrunk");
  expectSamePictures(fresh, pictures());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ModelSize, OpeningALargerThenASmallerDataSetSizesEveryWindowToIt) {
  gen::Frame large;
  ASSERT_TRUE(gen::buildFrame(LargeFrame, large));
  ASSERT_TRUE(gen::writePlt(pltPath("LARGE"), large));
  writeDataSet(data::DataKind::Result3D, SmallFrame);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  window->runCommand(CommandId::NewDrawing);
  expectSizedToModel("fresh");
  const int smallNodes = session->data.model.NodeCount;
  const std::vector<QImage> fresh = pictures();

  struct Step {
    const char *name, *file;
  };
  const Step steps[] = {{"larger", "LARGE"}, {"smaller again", "FRAME"}};
  for (const Step &step : steps) {
    dialogs.answers.push_back(pltPath(step.file));
    window->runCommand(CommandId::OpenFile);
    QApplication::processEvents();
    window->runCommand(CommandId::NewDrawing);
    ASSERT_EQ(session->HighestWindowSlot, 1) << step.name;
    expectSizedToModel(step.name);
  }
  EXPECT_EQ(session->data.model.NodeCount, smallNodes);
  expectSamePictures(fresh, pictures());
  EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace qora::shell::testing
