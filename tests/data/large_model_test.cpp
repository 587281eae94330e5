// Models beyond a few thousand nodes open: every node of the file is read,
// up to the largest count the node numbers allow.
#include <gtest/gtest.h>

#include "data/model_loader.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "large_frame.h"

namespace qora::data::test {
namespace {

TEST(LargeModel, OpensUpToTheLargestNodeCount) {
  struct Case {
    const char *name;
    MiniFrame frame;
    std::int32_t lastNumber;
  };
  const Case cases[] = {
      {"6000 nodes numbered by floor", floorFrame(100, 60), 10060},
      {"99999 nodes, no members", nodeCloud(99999), 99999},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(c.frame))).ok());
    const ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
    EXPECT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0]);
    EXPECT_TRUE(fx.boxes.shown.empty());
    const ModelTables &m = fx.session.model;
    ASSERT_EQ(m.NodeCount, int(c.frame.nodes.size()));
    EXPECT_EQ(m.NodeTable[std::size_t(m.NodeCount)].number, c.lastNumber);
    EXPECT_EQ(m.BeamCount, int(c.frame.beams.size()));
  }
}

} // namespace
} // namespace qora::data::test
