// Range lists reach the diagrams from registration files as they were
// stored, so an entry may hold any 32-bit value. The most negative one has
// no magnitude in 32 bits; it must name a number beyond every item, as any
// other end past the last item does, in every diagram that walks a list.
#include <climits>
#include <functional>
#include <sstream>

#include "diagrams/value_output.h"
#include "tests/diagrams/diagram_fixture.h"

namespace diagrams_test {
namespace {

class RangeEntries : public DiagramFixture {
protected:
  void SetUp() override {
    node(101, 0, 0, 0);
    node(104, 6, 0, 0);
    node(107, 6, 0, 4);
    node(120, 0, 0, 4);
    beam(201, 1, 2);
    beam(205, 2, 3);
    beam(230, 3, 4);
    wall(301, {1, 2, 3, 4});
    ready();
    auto &d = s.data.results.DisplacementCache[0];
    for (int i = 1; i <= 4; ++i)
      d[i] = {i, 0.01f * float(i), 0.02f, -0.03f * float(i)};
    auto &r = s.data.results.ReactionCache[0];
    r[1].r = {0, 0, 12, 0, 0, 0};
    view().Reactions.Directions = {0, 0, 1, 0, 0, 0};
    view().Reactions.ShowValues = 1;
    s.DeformationOutput[0].GridFlag = 1;
  }

public:
  // The table's cases set lists and draw through these.
  using FrameFixture::s;
  using FrameFixture::view;

  // What a user would see of a drawing: every text and line with its place.
  std::string picture(LayerRenderer which) {
    std::ostringstream out;
    for (const auto &c : draw(which))
      out << int(c.kind) << ' ' << c.text << ' ' << c.x1 << ',' << c.y1 << ' ' << c.x2 << ','
          << c.y2 << '\n';
    return out.str();
  }
  std::string codes() {
    std::ostringstream out;
    for (auto c : s.MemberDrawCodes[0])
      out << c << ' ';
    return out.str();
  }
};

struct EntryCase {
  const char *name;
  // Puts `end` into the lists of the case and returns what the user meets.
  std::function<std::string(RangeEntries &, std::int32_t end)> run;
};

TEST_F(RangeEntries, TheMostNegativeEntryEndsARangeBeyondEveryItem) {
  using R = RangeEntries;
  const EntryCase cases[] = {
      {"DeformationValuesFromANode",
       [](R &f, std::int32_t end) {
         f.view().Deformation.Lists = {};
         f.view().Deformation.Lists[0][0] = 104;
         f.view().Deformation.Lists[0][1] = end;
         f.view().Deformation.Lists[2][0] = end;
         return f.picture(LayerRenderer::Deformation);
       }},
      {"DeformationValuesAfterTheLargestNumber",
       [](R &f, std::int32_t end) {
         f.view().Deformation.Lists = {};
         f.view().Deformation.Lists[1][0] = INT_MAX;
         f.view().Deformation.Lists[1][1] = end;
         return f.picture(LayerRenderer::Deformation);
       }},
      {"ReactionRange",
       [](R &f, std::int32_t end) {
         f.view().Reactions.From = end;
         f.view().Reactions.To = end;
         return f.picture(LayerRenderer::SupportReactions);
       }},
      {"MomentValueMembers",
       [](R &f, std::int32_t end) {
         auto &l = f.view().Moment.Lists;
         l = {};
         l[0][0] = 205;
         l[0][1] = end;
         l[1][0] = INT_MAX;
         l[1][1] = end;
         l[2][0] = end;
         qora::diagrams::MarkListedDiagramMembers(f.s, 1);
         return f.codes();
       }},
      {"AxialValueMembers",
       [](R &f, std::int32_t end) {
         auto &l = f.view().Axial.Lists;
         l = {};
         l[0][0] = end;
         l[1][0] = 1;
         l[1][1] = end;
         qora::diagrams::MarkAxialDiagramMembers(f.s);
         return f.codes();
       }},
  };
  for (const EntryCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The reaction legend leaves the picture's font at its own size, so the
    // two compared drawings both come after a first one.
    c.run(*this, -100000);
    const std::string beyond = c.run(*this, -100000);
    EXPECT_EQ(c.run(*this, INT_MIN), beyond);
  }
  // The deformation values were drawn at all: nodes 104 to 120.
  view().Deformation.Lists = {};
  view().Deformation.Lists[0][0] = 104;
  view().Deformation.Lists[0][1] = INT_MIN;
  EXPECT_EQ(texts(draw(LayerRenderer::Deformation)).size(), 3u);
}

} // namespace
} // namespace diagrams_test
