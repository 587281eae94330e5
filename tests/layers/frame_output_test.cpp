// The frame output control logic: the grids a window shows, the cell rule,
// OK on a window, and the number layers brought back.
#include "tests/layers/layer_fixture.h"

#include "engine/frame_output_control.h"

namespace layers_test {
namespace {

TEST(FrameCells, ValueOfTheCellText) {
  struct Case {
    const char *text;
    std::int32_t value;
  } cases[] = {{"", 0},    {"12", 12},   {" 12 ", 12}, {"-99999", -99999}, {"2.5", 2},
               {"3.5", 4}, {"-2.5", -2}, {"abc", 0},   {"1e3", 1000},      {"+7", 7},
               {"12x", 0}, {"0", 0},     {"9e20", 0},  {"nan", 0}};
  for (const auto &c : cases)
    EXPECT_EQ(FrameCellValue(c.text), c.value) << c.text;
  EXPECT_TRUE(FrameCellShouldBeEmpty("0"));
  EXPECT_TRUE(FrameCellShouldBeEmpty("x"));
  EXPECT_FALSE(FrameCellShouldBeEmpty(""));
  EXPECT_FALSE(FrameCellShouldBeEmpty("5"));
  EXPECT_EQ(FrameCellText(0), "");
  EXPECT_EQ(FrameCellText(-99999), "-99999");
}

class FrameOutput : public FrameFixture {
protected:
  void SetUp() override {
    for (int i = 1; i <= 4; ++i)
      node(i, float(i), 0, 0);
    beam(1, 1, 2);
    beam(2, 2, 3);
    beam(3, 3, 4);
    finish();
    s.DialogWindow = 0;
  }
  std::array<std::array<std::string, 77>, FrameGridCount> texts{};
};

TEST_F(FrameOutput, FirstOpeningShowsAllMembersAndNoNodes) {
  EXPECT_EQ(GridCell(InitialFrameGrid(s, 0, 0), 0, 0), 0);
  for (int g = 1; g < 4; ++g) {
    SelectionGrid cells = InitialFrameGrid(s, 0, g);
    EXPECT_EQ(GridCell(cells, 0, 0), AllItems);
    EXPECT_EQ(GridCell(cells, 1, 0), 0);
  }
}

TEST_F(FrameOutput, OkStoresPacksFitsAndBringsNumbersBack) {
  texts[1][0] = "2";
  texts[1][1] = "-3";
  texts[1][2] = "";
  texts[1][3] = "1";                      // after the first empty cell: stored, not packed
  texts[1][6] = "9";                      // seventh column: stored, never packed
  s.DecorationOptions[0][1] = {1, {}, 1}; // beam numbers with the letter
  view().NodeNumbers.Order = LayerState::Kept;
  ConfirmFrameOutput(s, texts);

  EXPECT_EQ(s.WindowSlots[0].DialogApplied[1], 1);
  const SelectionGrid &beams = s.FrameRangeGrids[0][1];
  EXPECT_EQ(GridCell(beams, 0, 0), 2);
  EXPECT_EQ(GridCell(beams, 3, 0), 1);
  EXPECT_EQ(GridCell(beams, 6, 0), 9);
  const RangeList &list = view().FrameDrawing.BeamList;
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], -3);
  EXPECT_EQ(list[2], 0);
  EXPECT_EQ(view().FrameDrawing.NodeList[0], 0);
  // Only beams 2 and 3 are drawn; the other layers are cleared, beam numbers
  // come back with their letter and node numbers stay off.
  EXPECT_EQ(s.MemberDrawCodes[0][1], 0);
  EXPECT_EQ(s.MemberDrawCodes[0][2], 1);
  EXPECT_EQ(view().FrameDrawing.Order, LayerState::Kept);
  EXPECT_EQ(view().NodeNumbers.Order, LayerState::Off);
  EXPECT_EQ(view().MemberNumbers.Orders[0], LayerState::Kept);
  std::vector<std::string> numbers;
  for (const auto &c : only(screen.calls(), Kind::Text))
    numbers.push_back(c.text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"B2", "B3"}));

  // The stored grid is shown again next time.
  EXPECT_EQ(GridCell(InitialFrameGrid(s, 0, 1), 3, 0), 1);
  EXPECT_EQ(GridCell(InitialFrameGrid(s, 0, 2), 0, 0), 0);
}

TEST_F(FrameOutput, EmptyFirstCellListsNothing) {
  ConfirmFrameOutput(s, texts);
  for (int e = 1; e <= 3; ++e)
    EXPECT_EQ(s.MemberDrawCodes[0][e], 0);
}

TEST_F(FrameOutput, ApplyFrameOptionsSwitchesTheNumberWords) {
  auto &d = s.DecorationOptions[0];
  view().FrameDrawing.Order = 0;
  view().NodeMarks.Order = 0;
  d[0].Shown = 1;
  d[2] = {1, {}, 0};
  d[3] = {0, {}, 1};
  view().MemberNumbers.Orders[2] = LayerState::Kept;
  view().MemberNumbers.Options[2] = 1;
  d[1].Shown = 5; // any other value leaves the layer alone
  view().MemberNumbers.Orders[0] = LayerState::Kept;
  s.RepaintNeeded = 0;
  ApplyFrameOptions(s);
  EXPECT_EQ(view().FrameDrawing.Order, LayerState::Pending);
  EXPECT_EQ(view().NodeNumbers.Order, LayerState::Pending);
  EXPECT_EQ(view().MemberNumbers.Orders, (std::array<std::int16_t, 3>{100, 1, 0}));
  EXPECT_EQ(view().MemberNumbers.Options[2], 0);
  EXPECT_EQ(s.RepaintNeeded, 1);
}

} // namespace
} // namespace layers_test
