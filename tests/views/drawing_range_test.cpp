// The drawing range of a window: six fields into the range box, blank sides
// from the node bounding box, the fit to what stays displayed.
#include "tests/views/views_fixture.h"

#include "engine/view_dialog_range.h"

namespace views_test {
namespace {

class DrawingRange : public ViewsFixture {
protected:
  std::array<float, 6> box() { return view().FrameDrawing.RangeBox; }
  // Node bounding box: x 0..40, y 0..40, z 0..5.
};

TEST_F(DrawingRange, BlankSidesComeFromTheNodeBox) {
  struct Case {
    DrawRangeTexts texts;
    std::array<float, 6> box;
  };
  const Case cases[] = {
      {{"", "", "", "", "", ""}, {0, 40, 0, 40, 0, 5}},
      {{"5", "", "", "", "", ""}, {5, 40, 0, 40, 0, 5}},
      {{"-9999999", "12.5", "", "1e1", "", ""}, {0, 12.5f, 0, 10, 0, 5}},
      // Nothing checks that from <= to.
      {{"30", "10", "", "", "", ""}, {30, 10, 0, 40, 0, 5}},
      // A text that does not start with a number is stored as 0.
      {{"", "", "", "", "x", ""}, {0, 40, 0, 40, 0, 5}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.texts[0] + "|" + c.texts[1] + "|" + c.texts[3] + "|" + c.texts[4]);
    EXPECT_EQ(ConfirmDrawRange(s, c.texts, refresh()), -1);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(box(), c.box);
    EXPECT_EQ(s.WindowFitToRange[0], 1);
    EXPECT_EQ(s.WindowSlots[0].DialogApplied[DrawRangeDialogId], 1);
  }
}

TEST_F(DrawingRange, MembersOutsideTheBoxAreNotDisplayed) {
  ConfirmDrawRange(s, {"", "14", "", "", "", ""}, refresh());
  // Beam 1 (midpoint x 5) stays, beam 2 (midpoint x 15) goes.
  EXPECT_EQ(s.MemberDrawCodes[0][1], 1);
  EXPECT_EQ(s.MemberDrawCodes[0][2], 0);
  ConfirmDrawRange(s, {"", "", "", "", "", ""}, refresh());
  EXPECT_EQ(s.MemberDrawCodes[0][2], 1);
}

TEST_F(DrawingRange, ReopeningShowsTheStoredSidesOfThatWindowOnly) {
  EXPECT_EQ(LoadDrawRangeFields(s, 0), (DrawRangeTexts{"", "", "", "", "", ""}));
  ConfirmDrawRange(s, {"1.5", "", "-2", "", "", "12345678"}, refresh());
  EXPECT_EQ(s.DrawRangeInput[0][1], DrawRangeBlank);
  EXPECT_EQ(LoadDrawRangeFields(s, 0), (DrawRangeTexts{"1.5", "", "-2", "", "", "1.234568E+07"}));
  ASSERT_TRUE(GrowWindowArrays(s, 1));
  EXPECT_EQ(LoadDrawRangeFields(s, 1), (DrawRangeTexts{"", "", "", "", "", ""}));
}

TEST_F(DrawingRange, FieldsOutsideTheSingleRangeAreRefused) {
  const std::pair<const char *, bool> cases[] = {{"", true},      {"1e38", true}, {"-1e38", true},
                                                 {"1e39", false}, {"abc", false}, {"1 2", false},
                                                 {"1E+5", true},  {"-", false}};
  for (const auto &[text, ok] : cases)
    EXPECT_EQ(DrawRangeFieldAcceptable(text), ok) << text;

  // OK reached with such a text stores nothing at all.
  ConfirmDrawRange(s, {"1", "2", "", "", "", ""}, refresh());
  refreshed = false;
  const auto before = box();
  EXPECT_EQ(ConfirmDrawRange(s, {"3", "1e39", "", "", "", ""}, refresh()), 1);
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(box(), before);
  EXPECT_EQ(s.DrawRangeInput[0][0], 1.0f);
}

} // namespace
} // namespace views_test
