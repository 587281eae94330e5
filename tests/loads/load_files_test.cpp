// The six load work files: the control file and the start record of every
// case, the per-case readers and the whole-file readers, with missing,
// truncated and corrupt files.
#include <gtest/gtest.h>

#include <filesystem>

#include "diagrams/load_files.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "load_test_files.h"
#include "platform/message_box.h"
#include "tools/gen/load_files.h"

namespace {

using namespace qora;
using namespace loads_test;
namespace fs = std::filesystem;

class LoadFiles : public ::testing::Test {
protected:
  LoadFiles() {
    dir = fs::temp_directory_path() /
          ("qora_loads_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    s.data.workFolder = dir.string();
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::Input3D;
  }
  ~LoadFiles() override { fs::remove_all(dir); }

  void put(const char *name, const Bytes &b) { writeFile(dir / name, b.data); }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto &m : boxes.shown)
      t.push_back(m.text);
    return t;
  }
  // Control file read and window 0 prepared with caches for its maxima.
  void controlAndWindow(const Bytes &control) {
    put("LOADC.WOK", control);
    ASSERT_TRUE(diagrams::ReadLoadControl(s));
    ASSERT_TRUE(engine::GrowWindowArrays(s, 0));
    s.CurrentWindow = 0;
    boxes.shown.clear();
  }

  fs::path dir;
  engine::Session s;
  platform::ScriptedMessageBoxes boxes;
};

TEST_F(LoadFiles, ControlFileGivesStartsMaximaAndCaseCounts) {
  put("LOADC.WOK", loadControl(2, 3, {{10, 5, 0, 1}, {20, 0, 4, 0}, {30, 3, -2, 7}}));
  ASSERT_TRUE(diagrams::ReadLoadControl(s));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(s.LoadCaseTotal, 3);
  EXPECT_EQ(s.ForcedDisplacementCount, 2);
  EXPECT_EQ(s.TemperatureLoadCount, 3);
  ASSERT_EQ(s.LoadCaseTable.size(), 4u);
  EXPECT_EQ(s.LoadCaseTable[1].caseNumber, 10);
  EXPECT_EQ(s.LoadCaseTable[3].caseNumber, 30);
  EXPECT_EQ(s.NodalLoadStart, (std::vector<std::int32_t>{0, 1, 0, 6}));
  EXPECT_EQ(s.CmqLoadStart, (std::vector<std::int32_t>{0, 0, 1, 0}));
  EXPECT_EQ(s.MemberLoadStart, (std::vector<std::int32_t>{0, 1, 0, 2}));
  EXPECT_EQ(s.NodalLoadMax, 5);
  EXPECT_EQ(s.CmqLoadMax, 4);
  EXPECT_EQ(s.MemberLoadMax, 7);
  EXPECT_EQ(s.CasesWithNodalLoads, 2);
  EXPECT_EQ(s.CasesWithCmqLoads, 1);
  EXPECT_EQ(s.CasesWithMemberLoads, 2);
}

struct BadControl {
  const char *name;
  std::string bytes; // empty name: no file at all
  bool present;
  const char *message;
  std::int32_t totalAfter;
};

TEST_F(LoadFiles, BadControlFilesGiveTheirMessageOnce) {
  const std::string good = loadControl(0, 0, {{1, 1, 0, 0}, {2, 0, 1, 0}}).data;
  const std::vector<BadControl> cases = {
      {"missing", "", false, "荷重データはありません。", 0},
      {"three bytes", std::string(3, '\x01'), true, "荷重データはありません。", 0},
      {"zero cases", Bytes().i32(0).data, true, "荷重データはありません。", 0},
      {"count only", Bytes().i32(2).data, true, "荷重コントロールデータ読み込みエラー", 2},
      {"entry cut short", good.substr(0, good.size() - 3), true,
       "荷重コントロールデータ読み込みエラー", 2},
      {"negative count", Bytes().i32(-5).i32(0).i32(0).data, true,
       "荷重コントロールデータ読み込みエラー", 0},
      {"beyond 16 bits", Bytes().i32(40000).i32(0).i32(0).data, true,
       "荷重コントロールデータ読み込みエラー", 0},
  };
  for (const BadControl &c : cases) {
    boxes.shown.clear();
    fs::remove(dir / "LOADC.WOK");
    if (c.present) writeFile(dir / "LOADC.WOK", c.bytes);
    EXPECT_FALSE(diagrams::ReadLoadControl(s)) << c.name;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(s.LoadCaseTotal, c.totalAfter) << c.name;
    // Whatever was read, the tables never claim rows they do not have.
    EXPECT_TRUE(s.LoadCaseTable.empty() || s.LoadCaseTable.size() == std::size_t(c.totalAfter) + 1)
        << c.name;
    EXPECT_EQ(boxes.shown.empty() ? "" : boxes.shown[0].title, "") << c.name;
  }
}

TEST_F(LoadFiles, PerCaseReadersReadOnlyTheirCaseByRecordNumber) {
  controlAndWindow(loadControl(0, 0, {{10, 2, 1, 2}, {20, 0, 0, 0}, {30, 1, 2, 1}}));
  Bytes nodef;
  nodef.nodal(101, {1, 2, 3}).nodal(102, {4}).nodal(203, {0, 0, 0, 0, 0, 9});
  put("NODEF.WOK", nodef);
  put("CMQF.WOK", Bytes().i32(7).i32(8).i32(9));
  put("TYPEF.WOK", Bytes().i32(5).i32(1).i32(3).i32(6).i32(2).i32(4).i32(9).i32(12).i32(8));

  ASSERT_TRUE(diagrams::ReadNodalLoads(s, 3));
  const auto &nodal = s.NodalLoadCache[0];
  EXPECT_EQ(nodal[1].node, 203);
  EXPECT_FLOAT_EQ(nodal[1].values[5], 9.0f);
  EXPECT_EQ(nodal[2].node, 0); // cleared, not left from another case

  ASSERT_TRUE(diagrams::ReadCmqLoads(s, 3));
  EXPECT_EQ(s.CmqLoadCache[0][1], 8);
  EXPECT_EQ(s.CmqLoadCache[0][2], 9);

  ASSERT_TRUE(diagrams::ReadMemberLoads(s, 1));
  const auto &member = s.MemberLoadCache[0];
  EXPECT_EQ(member[1].member, 5);
  EXPECT_EQ(member[1].loadType, 1);
  EXPECT_EQ(member[1].direction, 3);
  EXPECT_EQ(member[2].member, 6);
  ASSERT_TRUE(diagrams::ReadMemberLoads(s, 3));
  EXPECT_EQ(member[1].member, 9);
  EXPECT_EQ(member[1].loadType, 12);
  EXPECT_EQ(member[1].direction, 8);
  EXPECT_EQ(member[2].member, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LoadFiles, CaseWithoutLoadsOfTheKindIsAnEmptyList) {
  controlAndWindow(loadControl(0, 0, {{1, 2, 0, 0}, {2, 0, 0, 0}}));
  put("NODEF.WOK", Bytes().nodal(1, {5}).nodal(2, {6}));
  ASSERT_TRUE(diagrams::ReadNodalLoads(s, 1));
  ASSERT_TRUE(diagrams::ReadNodalLoads(s, 2));
  EXPECT_EQ(s.NodalLoadCache[0][1].node, 0);
  EXPECT_EQ(s.NodalLoadCache[0][2].node, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

// A corrupt count in LOADC.WOK far beyond what the per-case file holds:
// opening a window and reading the case must not reserve memory for records
// that are not there; the reader stops at the end of the file as for any
// short file.
TEST_F(LoadFiles, CountBeyondItsFileReservesOnlyTheRecordsPresent) {
  constexpr std::int32_t huge = 300000000;
  put("NODEF.WOK", Bytes().nodal(11, {1}).nodal(12, {2}));
  put("CMQF.WOK", Bytes().i32(7).i32(8));
  put("TYPEF.WOK", Bytes().i32(5).i32(1).i32(3).i32(6).i32(2).i32(4));
  controlAndWindow(loadControl(0, 0, {{1, huge, huge, huge}}));
  EXPECT_EQ(s.NodalLoadMax, 2);
  EXPECT_EQ(s.CmqLoadMax, 2);
  EXPECT_EQ(s.MemberLoadMax, 2);
  EXPECT_EQ(s.NodalLoadStart[1], 1);

  EXPECT_FALSE(diagrams::ReadNodalLoads(s, 1));
  EXPECT_FALSE(diagrams::ReadCmqLoads(s, 1));
  EXPECT_FALSE(diagrams::ReadMemberLoads(s, 1));
  EXPECT_EQ(texts(), (std::vector<std::string>{"節点荷重データ読み込みエラー",
                                               "ＣＭＱ荷重データ読み込みエラー",
                                               "部材荷重データ読み込みエラー"}));
  ASSERT_EQ(s.NodalLoadCache[0].size(), 3u);
  EXPECT_EQ(s.NodalLoadCache[0][2].node, 12);
  ASSERT_EQ(s.CmqLoadCache[0].size(), 3u);
  EXPECT_EQ(s.CmqLoadCache[0][2], 8);
  ASSERT_EQ(s.MemberLoadCache[0].size(), 3u);
  EXPECT_EQ(s.MemberLoadCache[0][2].member, 6);
}

struct BadCaseRead {
  const char *name;
  const char *file;
  std::string bytes; // empty: the file is absent
  int reader;        // 0 nodal, 1 CMQ, 2 member
  int caseRow;
  const char *message;
  int keptEntries; // entries read before the failure stay
};

TEST_F(LoadFiles, BadPerCaseFilesGiveTheirMessage) {
  const std::string typef = Bytes()
                                .i32(1)
                                .i32(1)
                                .i32(1)
                                .i32(2)
                                .i32(1)
                                .i32(2)
                                .i32(3)
                                .i32(1)
                                .i32(0) // direction 0
                                .i32(4)
                                .i32(1)
                                .i32(3)
                                .i32(5)
                                .i32(1)
                                .i32(3)
                                .data;
  const std::string zeroMember = Bytes().i32(1).i32(1).i32(1).i32(0).i32(1).i32(2).data;
  const std::vector<BadCaseRead> cases = {
      {"nodal missing", "NODEF.WOK", "", 0, 1, "節点荷重データ読み込みエラー", 0},
      {"nodal empty file", "NODEF.WOK", std::string(), 0, 1, "節点荷重データ読み込みエラー", 0},
      {"nodal cut in record 2", "NODEF.WOK", Bytes().nodal(1, {1}).nodal(2, {2}).cut(40).data, 0, 1,
       "節点荷重データ読み込みエラー", 1},
      {"nodal row 0", "NODEF.WOK", Bytes().nodal(1, {1}).nodal(2, {2}).data, 0, 0,
       "節点荷重データ読み込みエラー", 0},
      {"nodal row past the cases", "NODEF.WOK", Bytes().nodal(1, {1}).nodal(2, {2}).data, 0, 3,
       "節点荷重データ読み込みエラー", 0},
      {"cmq missing", "CMQF.WOK", "", 1, 1, "ＣＭＱ荷重データ読み込みエラー", 0},
      {"cmq short", "CMQF.WOK", Bytes().i32(4).data, 1, 1, "ＣＭＱ荷重データ読み込みエラー", 1},
      {"member direction 0", "TYPEF.WOK", typef, 2, 1, "部材荷重データ読み込みエラー", 2},
      {"member number 0", "TYPEF.WOK", zeroMember, 2, 1, "部材荷重データ読み込みエラー", 1},
  };
  for (const BadCaseRead &c : cases) {
    SCOPED_TRACE(c.name);
    controlAndWindow(loadControl(0, 0, {{1, 2, 2, 5}, {2, 0, 0, 0}}));
    for (const char *f : {"NODEF.WOK", "CMQF.WOK", "TYPEF.WOK"})
      fs::remove(dir / f);
    if (std::string(c.name).find("missing") == std::string::npos) writeFile(dir / c.file, c.bytes);
    bool ok = c.reader == 0   ? diagrams::ReadNodalLoads(s, c.caseRow)
              : c.reader == 1 ? diagrams::ReadCmqLoads(s, c.caseRow)
                              : diagrams::ReadMemberLoads(s, c.caseRow);
    EXPECT_FALSE(ok);
    EXPECT_EQ(texts(), std::vector<std::string>{c.message});
    int kept = 0;
    for (int k = 1; k <= 5; ++k) {
      bool set =
          c.reader == 0 ? (k < int(s.NodalLoadCache[0].size()) && s.NodalLoadCache[0][k].node != 0)
          : c.reader == 1
              ? (k < int(s.CmqLoadCache[0].size()) && s.CmqLoadCache[0][k] != 0)
              : (k < int(s.MemberLoadCache[0].size()) && s.MemberLoadCache[0][k].member != 0);
      kept += set;
    }
    EXPECT_EQ(kept, c.keptEntries);
  }
}

TEST_F(LoadFiles, WholeFileReadersFillTheirTableAndFlag) {
  controlAndWindow(loadControl(2, 3, {{1, 0, 0, 0}}));
  put("DISPF.WOK", Bytes().nodal(101, {0, 0, -0.01f}).nodal(104, {0.5f}));
  put("TEMPF.WOK", Bytes().i32(201).f32(20).i32(202).f32(0).i32(203).f32(-5));
  ASSERT_TRUE(diagrams::ReadForcedDisplacements(s));
  ASSERT_TRUE(diagrams::ReadTemperatureLoads(s));
  EXPECT_EQ(s.ForcedDisplacementsRead, 1);
  EXPECT_EQ(s.TemperatureLoadsRead, 1);
  ASSERT_EQ(s.ForcedDisplacementTable.size(), 3u);
  EXPECT_EQ(s.ForcedDisplacementTable[2].node, 104);
  EXPECT_FLOAT_EQ(s.ForcedDisplacementTable[1].values[2], -0.01f);
  ASSERT_EQ(s.TemperatureLoadTable.size(), 4u);
  EXPECT_FLOAT_EQ(s.TemperatureLoadTable[3].value, -5.0f);

  // Cleared flags (a new data set) and the end of the program.
  diagrams::ClearLoadReadFlags(s);
  EXPECT_EQ(s.ForcedDisplacementsRead, 0);
  EXPECT_EQ(s.ForcedDisplacementTable.size(), 3u);
  diagrams::DiscardLoadStartTables(s);
  EXPECT_TRUE(s.ForcedDisplacementTable.empty());
  EXPECT_TRUE(s.LoadCaseTable.empty());
}

struct BadWholeFile {
  const char *name;
  bool temperature;
  std::int32_t count;
  std::string bytes;
  bool present;
};

TEST_F(LoadFiles, BadWholeFilesGiveTheirMessageAndLeaveTheFlag) {
  const std::vector<BadWholeFile> cases = {
      {"disp missing", false, 1, "", false},
      {"disp empty", false, 1, "", true},
      {"disp count 0", false, 0, Bytes().nodal(1, {1}).data, true},
      {"disp fewer records than counted", false, 3, Bytes().nodal(1, {1}).data, true},
      {"temp missing", true, 1, "", false},
      {"temp negative count", true, -1, Bytes().i32(1).f32(2).data, true},
      {"temp cut in a record", true, 2, Bytes().i32(1).f32(2).i32(3).data, true},
      {"temp huge count", true, 2000000000, Bytes().i32(1).f32(2).data, true},
  };
  for (const BadWholeFile &c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    s.ForcedDisplacementsRead = s.TemperatureLoadsRead = 0;
    s.ForcedDisplacementCount = s.TemperatureLoadCount = c.count;
    const char *file = c.temperature ? "TEMPF.WOK" : "DISPF.WOK";
    fs::remove(dir / file);
    if (c.present) writeFile(dir / file, c.bytes);
    bool ok =
        c.temperature ? diagrams::ReadTemperatureLoads(s) : diagrams::ReadForcedDisplacements(s);
    EXPECT_FALSE(ok);
    EXPECT_EQ(texts(), std::vector<std::string>{c.temperature ? "温度荷重データ読み込みエラー"
                                                              : "強制変位データ読み込みエラー"});
    EXPECT_EQ(c.temperature ? s.TemperatureLoadsRead : s.ForcedDisplacementsRead, 0);
  }
}

TEST_F(LoadFiles, GeneratedFilesReadBackAsWritten) {
  gen::LoadFileSet set;
  set.cases.push_back({10, {{101, {1, 0, 0, 0, 0, 0}}}, {5}, {{5, 2, 4}}});
  set.cases.push_back({20, {}, {}, {}});
  set.cases.push_back({30, {{102, {0, 2}}, {103, {0, 0, 3}}}, {6, 7}, {}});
  set.forced.push_back({101, {0, 0, -1}});
  set.temperature.push_back({103, 15});
  ASSERT_TRUE(gen::writeLoadFiles(dir.string(), set).ok);
  ASSERT_TRUE(diagrams::ReadLoadControl(s));
  ASSERT_TRUE(engine::GrowWindowArrays(s, 0));
  s.CurrentWindow = 0;
  EXPECT_EQ(s.LoadCaseTable[3].caseNumber, 30);
  ASSERT_TRUE(diagrams::ReadNodalLoads(s, 3));
  EXPECT_EQ(s.NodalLoadCache[0][2].node, 103);
  EXPECT_FLOAT_EQ(s.NodalLoadCache[0][2].values[2], 3.0f);
  ASSERT_TRUE(diagrams::ReadCmqLoads(s, 3));
  EXPECT_EQ(s.CmqLoadCache[0][2], 7);
  ASSERT_TRUE(diagrams::ReadMemberLoads(s, 1));
  EXPECT_EQ(s.MemberLoadCache[0][1].direction, 4);
  ASSERT_TRUE(diagrams::ReadForcedDisplacements(s));
  ASSERT_TRUE(diagrams::ReadTemperatureLoads(s));
  EXPECT_FLOAT_EQ(s.TemperatureLoadTable[1].value, 15.0f);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LoadFiles, RedrawRereadsTheShownLayersInOrder) {
  controlAndWindow(loadControl(1, 1, {{1, 1, 1, 0}, {2, 1, 0, 0}}));
  put("NODEF.WOK", Bytes().nodal(11, {1}).nodal(12, {2}));
  put("CMQF.WOK", Bytes().i32(3));
  put("TEMPF.WOK", Bytes().i32(5).f32(1));
  ASSERT_TRUE(engine::PrepareWindowViewArrays(s, 0));
  auto &o = s.LoadDiagramOptions[0];
  o.CaseRows = {2, 1, -1, -1, -1, -1};
  auto &v = s.WindowViews[0];
  v.NodalLoads.Order = 100;
  v.CmqLoads.Order = 100;
  v.TemperatureLoads.Order = 100;
  s.CurrentWindow = 3; // the redraw names the window itself
  diagrams::RereadWindowLoads(s, 0);
  EXPECT_EQ(s.CurrentWindow, 3);
  EXPECT_EQ(s.NodalLoadCache[0][1].node, 12);
  EXPECT_EQ(s.CmqLoadCache[0][1], 3);
  EXPECT_EQ(s.TemperatureLoadsRead, 1);
  EXPECT_EQ(o.LoadKind, 4);
  EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
