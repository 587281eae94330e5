// The load-diagram chain without its forms: the load-kind choice, the case
// and range dialogs it opens, and the preparation that reads the loads,
// switches the layer on and titles the window.
#include <gtest/gtest.h>

#include <filesystem>

#include "diagrams/load_case_choice.h"
#include "diagrams/load_chain.h"
#include "diagrams/load_files.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "platform/message_box.h"
#include "tools/gen/load_files.h"

namespace {

using namespace qora;
namespace d = qora::diagrams;
namespace fs = std::filesystem;

class LoadChain : public ::testing::Test {
protected:
  LoadChain() {
    dir = fs::temp_directory_path() /
          (std::string("qora_load_chain_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    s.data.workFolder = dir.string();
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::Input3D;
    // Three cases: nodal loads in cases 1 and 3, CMQ in case 2, no member loads.
    set.cases.push_back({10, {{1, {1}}}, {}, {}});
    set.cases.push_back({20, {}, {5}, {}});
    set.cases.push_back({30, {{2, {2}}, {3, {3}}}, {}, {}});
    set.temperature.push_back({1, 20});
  }
  ~LoadChain() override { fs::remove_all(dir); }

  void open() {
    ASSERT_TRUE(gen::writeLoadFiles(dir.string(), set).ok);
    ASSERT_TRUE(d::ReadLoadControl(s));
    ASSERT_TRUE(engine::GrowWindowArrays(s, 0));
    ASSERT_TRUE(engine::PrepareWindowViewArrays(s, 0));
    s.CurrentWindow = s.DialogWindow = 0;
    auto &o = s.LoadDiagramOptions[0];
    o.CaseRows = {-1, -1, -1, -1, -1, -1};
  }
  // The case dialog as the user answers it: the row-th listed case, or cancel.
  std::function<void()> caseDialog(int row) {
    return [this, row] {
      ++caseDialogs;
      d::CaseChoice c = d::OpenCaseChoice(s);
      if (row == 0) {
        d::CancelCaseChoice(s, c);
        return;
      }
      d::SelectCaseRow(c, row);
      d::ConfirmCaseChoice(s, c);
    };
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto &m : boxes.shown)
      t.push_back(m.text);
    return t;
  }

  fs::path dir;
  gen::LoadFileSet set;
  engine::Session s;
  platform::ScriptedMessageBoxes boxes;
  int caseDialogs = 0;
};

TEST_F(LoadChain, KindWithoutDataEndsTheChainWithTheMessage) {
  open();
  for (int kind : {d::MemberLoadKind, d::ForcedDisplacementKind}) {
    SCOPED_TRACE(kind);
    boxes.shown.clear();
    int ranges = 0;
    s.DialogId = d::LoadChainDialogId;
    d::ConfirmLoadKind(s, kind, {caseDialog(1), [&] { ++ranges; }});
    EXPECT_EQ(texts(), std::vector<std::string>{"指定された荷重のデータはありません。"});
    EXPECT_EQ(ranges, 0);
    EXPECT_EQ(caseDialogs, 0);
    EXPECT_EQ(s.DialogId, 0);
    EXPECT_EQ(s.LoadDiagramOptions[0].LoadKind, kind);
  }
}

TEST_F(LoadChain, PerCaseKindAsksForTheCaseThenTheRangeUnderTheChainsId) {
  open();
  s.DialogId = d::LoadChainDialogId;
  int idDuringRange = -1;
  d::ConfirmLoadKind(s, d::NodalLoadKind, {caseDialog(2), [&] { idDuringRange = s.DialogId; }});
  // The second listed case with nodal loads is the third of the file.
  EXPECT_EQ(s.LoadDiagramOptions[0].CaseRows[0], 3);
  EXPECT_EQ(idDuringRange, d::LoadChainDialogId);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(s.LoadChainCancelled, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LoadChain, CancelledCaseDialogOpensNoRange) {
  open();
  s.DialogId = d::LoadChainDialogId;
  int ranges = 0;
  d::ConfirmLoadKind(s, d::CmqLoadKind, {caseDialog(0), [&] { ++ranges; }});
  EXPECT_EQ(ranges, 0);
  EXPECT_EQ(s.LoadChainCancelled, 1);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(LoadChain, WholeFileKindGoesStraightToTheRange) {
  open();
  int ranges = 0;
  d::ConfirmLoadKind(s, d::TemperatureLoadKind, {caseDialog(1), [&] { ++ranges; }});
  EXPECT_EQ(ranges, 1);
  EXPECT_EQ(caseDialogs, 0);
}

TEST_F(LoadChain, PrepareReadsSwitchesOnAndTitles) {
  open();
  auto &v = s.WindowViews[0];
  auto &o = s.LoadDiagramOptions[0];
  o.LoadKind = d::NodalLoadKind;
  o.CaseRows[0] = 3;
  v.FrameDrawing.Order = 0;
  ASSERT_EQ(d::PrepareLoadDiagram(s, caseDialog(1)), 0);
  EXPECT_EQ(caseDialogs, 0); // a case chosen once is not asked for again
  EXPECT_EQ(v.NodalLoads.Order, 1);
  EXPECT_EQ(v.FrameDrawing.Order, 1); // the model under the loads
  EXPECT_EQ(s.WindowCaptions[0][1], "節点荷重　［荷重ケース　3］");
  EXPECT_EQ(s.NodalLoadCache[0][2].node, 3);
  EXPECT_EQ(s.RepaintNeeded, 0);
  // Asked again on a drawn layer: the picture is cleared and redrawn.
  v.NodalLoads.Order = 100;
  ASSERT_EQ(d::PrepareLoadDiagram(s, caseDialog(1)), 0);
  EXPECT_EQ(s.RepaintNeeded, 1);
  EXPECT_EQ(v.NodalLoads.Order, 1);
}

TEST_F(LoadChain, PrepareAsksForACaseNeverChosen) {
  open();
  auto &o = s.LoadDiagramOptions[0];
  o.LoadKind = d::CmqLoadKind;
  s.DialogId = 0; // the recall of a registration
  ASSERT_EQ(d::PrepareLoadDiagram(s, caseDialog(1)), 0);
  EXPECT_EQ(caseDialogs, 1);
  EXPECT_EQ(o.CaseRows[1], 2);
  EXPECT_EQ(s.WindowCaptions[0][1], "ＣＭＱ荷重［荷重ケース　2］");
  EXPECT_EQ(s.DialogId, 0);
  // Cancelled: nothing is switched on.
  o.LoadKind = d::NodalLoadKind;
  EXPECT_EQ(d::PrepareLoadDiagram(s, caseDialog(0)), 1);
  EXPECT_EQ(s.WindowViews[0].NodalLoads.Order, 0);
}

TEST_F(LoadChain, ReaderFailureLeavesTheLayerAlone) {
  open();
  fs::remove(dir / "NODEF.WOK");
  auto &o = s.LoadDiagramOptions[0];
  o.LoadKind = d::NodalLoadKind;
  o.CaseRows[0] = 1;
  EXPECT_EQ(d::PrepareLoadDiagram(s, {}), 1);
  EXPECT_EQ(texts(), std::vector<std::string>{"節点荷重データ読み込みエラー"});
  EXPECT_EQ(s.WindowViews[0].NodalLoads.Order, 0);
}

TEST_F(LoadChain, TemperatureFileIsReadOnce) {
  open();
  auto &o = s.LoadDiagramOptions[0];
  o.LoadKind = d::TemperatureLoadKind;
  ASSERT_EQ(d::PrepareLoadDiagram(s, {}), 0);
  EXPECT_EQ(s.WindowCaptions[0][1], "温度荷重");
  fs::remove(dir / "TEMPF.WOK");
  EXPECT_EQ(d::PrepareLoadDiagram(s, {}), 0); // kept from the first reading
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(s.TemperatureLoadTable.size(), 2u);
}

TEST(LoadChainTitles, TitlesNameTheCaseRow) {
  EXPECT_EQ(d::LoadDiagramTitle(2, 4), "部材荷重［荷重ケース　4］");
  EXPECT_EQ(d::LoadDiagramTitle(3, 0), "強制変位");
  EXPECT_EQ(d::LoadDiagramTitle(9, 0), "");
}

} // namespace
