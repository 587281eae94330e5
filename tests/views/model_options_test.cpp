// The model-option dialogs without their forms: number labels, support
// conditions, member ranges, isolated nodes and section names of a window.
#include "tests/views/views_fixture.h"

#include "engine/view_dialog_options.h"

namespace views_test {
namespace {

using V = std::vector<int>;

struct RangeCase {
  const char *from, *to;
  V beams; // beams selected
};
// Beams 1 to 4 exist.
const RangeCase BeamRanges[] = {
    {"", "", {1, 2, 3, 4}}, {"2", "3", {2, 3}}, {"3", "2", {}}, {"2", "", {1, 2}}, {"", "3", {}},
};

class NumberLabels : public ViewsFixture {};

TEST_F(NumberLabels, RangeOfAShownKindSelectsItsNumbers) {
  for (const RangeCase &c : BeamRanges) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    NumberLabelForm form;
    form.Shown = {0, 1, 0, 0};
    form.From[1] = c.from;
    form.To[1] = c.to;
    ConfirmNumberLabels(s, form, refresh());
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(view().MemberNumbers.Orders[0], LayerState::Kept);
    EXPECT_EQ(selected(BeamsKind, view().MemberNumbers.Lists[0]), c.beams);
  }
}

TEST_F(NumberLabels, StoresTheFormAndOpensWithItAgain) {
  EXPECT_EQ(LoadNumberLabelForm(s, 0).Shown, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
  NumberLabelForm form;
  form.Shown = {1, 1, 0, 1};
  form.From = {"2", "3", "9", ""};
  form.To = {"4", "", "9", "1"};
  form.LetterOn = {1, 1, 1};
  ConfirmNumberLabels(s, form, refresh());
  const DecorationRecord &d = s.DecorationOptions[0];
  EXPECT_EQ(s.WindowSlots[0].DialogApplied[NumberLabelDialogId], 1);
  EXPECT_EQ(d[0].Range, (std::array<std::int32_t, 3>{2, 4, 0}));
  EXPECT_EQ(d[0].Option, 0);
  EXPECT_EQ(d[1].Range, (std::array<std::int32_t, 3>{3, 0, 0}));
  EXPECT_EQ(d[1].Option, 1);
  // An unchecked row keeps neither range nor letter.
  EXPECT_EQ(d[2].Shown, 0);
  EXPECT_EQ(d[2].Range, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(d[2].Option, 0);
  EXPECT_EQ(view().MemberNumbers.Options, (std::array<std::int16_t, 3>{1, 0, 1}));
  EXPECT_EQ(selected(NodesKind, view().NodeNumbers.List), (V{2, 3, 4}));

  const NumberLabelForm again = LoadNumberLabelForm(s, 0);
  EXPECT_EQ(again.Shown, form.Shown);
  EXPECT_EQ(again.From, (std::array<std::string, 4>{"2", "3", "", ""}));
  EXPECT_EQ(again.To, (std::array<std::string, 4>{"4", "", "", "1"}));
  EXPECT_EQ(again.LetterOn, (std::array<std::int16_t, 3>{1, 0, 1}));
}

TEST_F(NumberLabels, RecordWithoutTheAppliedFlagIsNotShown) {
  // A recalled set-up writes the record but not the flag.
  s.DecorationOptions[0][1] = {1, {5, 6, 0}, 1};
  EXPECT_EQ(LoadNumberLabelForm(s, 0).Shown[1], 0);
  EXPECT_EQ(LoadNumberLabelForm(s, 0).From[1], "");
}

TEST_F(NumberLabels, SwitchingOffADrawnKindRepaintsAndFrameRules) {
  NumberLabelForm on;
  on.Shown = {1, 1, 1, 1};
  ConfirmNumberLabels(s, on, refresh());
  ASSERT_EQ(view().NodeNumbers.Order, LayerState::Kept);
  NumberLabelForm off;
  off.Shown = {0, 1, 0, 0};
  ConfirmNumberLabels(s, off, [](Session &) {});
  EXPECT_EQ(s.RepaintNeeded, 1);
  EXPECT_EQ(view().NodeNumbers.Order, LayerState::Off);
  EXPECT_EQ(view().MemberNumbers.Orders, (std::array<std::int16_t, 3>{1, 0, 0}));
  RefreshView(s);

  // Node numbers bring the frame back only when the node marks are off too;
  // member numbers whenever the frame is off.
  NumberLabelForm nodes;
  nodes.Shown = {1, 0, 0, 0};
  view().FrameDrawing.Order = 0;
  view().NodeMarks.Order = LayerState::Kept;
  ConfirmNumberLabels(s, nodes, [](Session &) {});
  EXPECT_EQ(view().FrameDrawing.Order, 0);
  view().NodeMarks.Order = 0;
  ConfirmNumberLabels(s, nodes, [](Session &) {});
  EXPECT_EQ(view().FrameDrawing.Order, LayerState::Pending);
  NumberLabelForm walls;
  walls.Shown = {0, 0, 0, 1};
  view().FrameDrawing.Order = 0;
  view().NodeMarks.Order = LayerState::Kept;
  ConfirmNumberLabels(s, walls, [](Session &) {});
  EXPECT_EQ(view().FrameDrawing.Order, LayerState::Pending);
}

class SupportConditions : public ViewsFixture {};

TEST_F(SupportConditions, CellsToggleAndReadAsFlags) {
  const std::pair<const char *, const char *> toggles[] = {
      {"1", "0"}, {"0", "1"}, {"", "1"}, {"5", "1"}, {"1.0", "0"}};
  for (const auto &[cell, next] : toggles)
    EXPECT_EQ(ToggleDofCell(cell), next) << cell;
  const std::pair<const char *, int> values[] = {
      {"1", 1}, {"", 0}, {"0", 0}, {"0.6", 1}, {"70000", 0}, {"-70000", 0}, {"1e99", 0}};
  for (const auto &[cell, value] : values)
    EXPECT_EQ(DofCellValue(cell), value) << cell;
}

TEST_F(SupportConditions, OkStoresRangeAndDigitsAndDrawsTheLayer) {
  SupportForm first = LoadSupportForm(s, 0);
  EXPECT_EQ(first.From, "");
  EXPECT_EQ(first.Cells, (std::array<std::string, 6>{"1", "1", "1", "1", "1", "1"}));

  SupportForm form;
  form.From = "2";
  form.Cells = {"1", "0", "1", "0", "0", "0"};
  ConfirmSupportConditions(s, form, refresh());
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(s.SupportOptions[0].Range, (std::array<std::int32_t, 3>{2, 0, 0}));
  EXPECT_EQ(view().Supports.DofShown, (std::array<std::int16_t, 6>{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(view().Supports.Order, LayerState::Kept);
  EXPECT_EQ(selected(NodesKind, view().Supports.List), (V{1, 2}));
  const SupportForm again = LoadSupportForm(s, 0);
  EXPECT_EQ(again.From, "2");
  EXPECT_EQ(again.To, "");
  EXPECT_EQ(again.Cells, form.Cells);

  // Only a to value: the layer is on but no node is selected.
  form.From = "";
  form.To = "3";
  ConfirmSupportConditions(s, form, refresh());
  EXPECT_EQ(s.RepaintNeeded, 0); // the repaint has run
  EXPECT_EQ(view().Supports.Order, LayerState::Kept);
  EXPECT_EQ(selected(NodesKind, view().Supports.List), V{});
}

TEST_F(SupportConditions, AllDigitsOffDrawsWholeCodes) {
  SupportForm form;
  form.Cells.fill("0");
  ConfirmSupportConditions(s, form, refresh());
  // The layer, once drawn, takes all six digits back.
  EXPECT_EQ(view().Supports.DofShown, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.SupportOptions[0].Dof[0], 0);
}

class MemberRanges : public ViewsFixture {};

TEST_F(MemberRanges, BothDialogsSetTheirOwnLayer) {
  for (std::int16_t id : {EndConditionDialogId, LocalAxisDialogId}) {
    for (const RangeCase &c : BeamRanges) {
      SCOPED_TRACE(std::to_string(id) + ": " + c.from + " to " + c.to);
      view().FrameDrawing.Order = 0;
      ConfirmMemberRange(s, id, {c.from, c.to}, refresh());
      const ListLayer &layer = id == EndConditionDialogId ? view().EndConditions : view().LocalAxes;
      EXPECT_EQ(layer.Order, LayerState::Kept);
      EXPECT_EQ(view().FrameDrawing.Order, LayerState::Kept);
      EXPECT_EQ(selected(BeamsKind, layer.List), c.beams);
      EXPECT_EQ(s.WindowSlots[0].DialogApplied[std::size_t(id)], 1);
    }
  }
  const MemberRangeRecord &ends = s.EndConditionRange[0];
  EXPECT_EQ(ends[0], 0);
  EXPECT_EQ(ends[1], 3);
  EXPECT_EQ(LoadMemberRangeForm(s, 0, EndConditionDialogId).To, "3");
  EXPECT_EQ(LoadMemberRangeForm(s, 0, LocalAxisDialogId).From, "");
}

TEST_F(MemberRanges, OneDialogLeavesTheOtherAlone) {
  ConfirmMemberRange(s, LocalAxisDialogId, {"20", ""}, refresh());
  EXPECT_EQ(s.LocalAxisRange[0][0], 20);
  EXPECT_EQ(s.EndConditionRange[0][0], 0);
  EXPECT_EQ(s.WindowSlots[0].DialogApplied[EndConditionDialogId], 0);
  EXPECT_EQ(view().EndConditions.Order, 0);
  EXPECT_EQ(LoadMemberRangeForm(s, 0, EndConditionDialogId).From, "");
}

class IsolatedNodes : public ViewsFixture {};

TEST_F(IsolatedNodes, AnswersSwitchTheNodeMarks) {
  view().NodeMarks.Order = 0;
  view().NodeMarks.Option = 0;
  AnswerIsolatedNodes(s, IsolatedNodeAnswer::Yes, refresh());
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(view().NodeMarks.Order, LayerState::Kept);
  EXPECT_EQ(view().NodeMarks.Option, 1);
  // Marks were added over the picture: no repaint was asked for.
  EXPECT_EQ(s.RepaintNeeded, 0);

  refreshed = false;
  AnswerIsolatedNodes(s, IsolatedNodeAnswer::Cancel, refresh());
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(view().NodeMarks.Order, LayerState::Kept);
  EXPECT_EQ(view().NodeMarks.Option, 0);

  AnswerIsolatedNodes(s, IsolatedNodeAnswer::No, [](Session &) {});
  EXPECT_EQ(s.RepaintNeeded, 1);
  EXPECT_EQ(view().NodeMarks.Order, LayerState::Off);
  EXPECT_EQ(view().NodeMarks.Option, 0);
}

TEST_F(IsolatedNodes, YesMarksOnlyTheNodeWithoutMembers) {
  view().NodeMarks.Order = 0;
  AnswerIsolatedNodes(s, IsolatedNodeAnswer::Yes, [](Session &) {});
  const auto circles = only(draw(LayerRenderer::NodeMarks), RecordedCall::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_FLOAT_EQ(float(circles[0].x1), 40.0f); // node 5 at (40, 40) in plan
}

class SectionNames : public ViewsFixture {};

TEST_F(SectionNames, OkCopiesTheKindsAndSwitchesTheLayerOn) {
  EXPECT_EQ(LoadSectionNameForm(s, 0), (SectionNameForm{1, 1, 1}));
  view().FrameDrawing.Order = 0;
  ConfirmSectionNames(s, {1, 0, 1}, refresh());
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(view().SectionNames.Shown, (std::array<std::int16_t, 3>{1, 0, 1}));
  EXPECT_EQ(view().SectionNames.Order, LayerState::Kept);
  EXPECT_EQ(view().FrameDrawing.Order, LayerState::Kept);
  EXPECT_EQ(LoadSectionNameForm(s, 0), (SectionNameForm{1, 0, 1}));
  ConfirmSectionNames(s, {0, 0, 0}, [](Session &) {});
  EXPECT_EQ(s.RepaintNeeded, 1);
}

TEST_F(SectionNames, WorksOnItsOwnWindowOnly) {
  ASSERT_TRUE(GrowWindowArrays(s, 1));
  ASSERT_TRUE(PrepareWindowViewArrays(s, 1));
  InitViewSettings(s.WindowViews[1], s.data.dataKind, "");
  ConfirmSectionNames(s, {0, 1, 0}, [](Session &) {});
  EXPECT_EQ(LoadSectionNameForm(s, 1), (SectionNameForm{1, 1, 1}));
  EXPECT_EQ(s.WindowSlots[1].DialogApplied[SectionNameDialogId], 0);
}

} // namespace
} // namespace views_test
