// Loading the frame model from the work files.
#include <gtest/gtest.h>

#include "data/model_loader.h"
#include "data/unit_system.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "fixture.h"
#include "platform/cp932.h"

namespace qora::data::test {
namespace {

TEST(ModelLoader, LoadsTheUnpackedResultModel) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(3)))).ok());
  fx.session.settings.PrintMargins = {2.0f, 2.0f, 2.5f, 2.5f};
  ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
  ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0]);
  const ModelTables &m = fx.session.model;
  EXPECT_EQ(m.AnalysisKind, AnalysisKind::Static);
  EXPECT_EQ(m.NodeCount, 4);
  EXPECT_EQ(m.BeamCount, 2);
  EXPECT_EQ(m.TrussCount, 1);
  EXPECT_EQ(m.WallCount, 1);
  EXPECT_EQ(m.MemberTotal, 4);
  EXPECT_EQ(m.SectionCount, 2);
  EXPECT_EQ(m.ResultCaseCount, 3);
  EXPECT_EQ(m.CombinationCaseCount, 1);
  EXPECT_EQ(m.BasicLoadCaseCount, 2);
  EXPECT_EQ(m.ModelTitle, "SAMPLE FRAME" + std::string(28, ' ') + "two bays");
  EXPECT_EQ(m.NodeTable[3].number, 30);
  EXPECT_FLOAT_EQ(m.NodeTable[3].z, 3.5f);
  EXPECT_EQ(m.SupportCodeTable[1].code, "111111");
  EXPECT_EQ(m.SupportCodeTable[2].code, "000001");
  EXPECT_EQ(m.SupportCodeTable[3].code, "      ");
  EXPECT_EQ(m.SupportCodeTable[2].nodeIndex, 2);
  // Beam 1: section 1, end codes 12 and 0; beam 2: no section, end code 101.
  EXPECT_EQ(m.BeamTable[1].sectionName, "H-100");
  EXPECT_EQ(m.BeamTable[1].endCodeI, "012");
  EXPECT_EQ(m.BeamTable[1].endCodeJ, "   ");
  EXPECT_EQ(m.BeamTable[2].sectionName, "    ");
  EXPECT_EQ(m.BeamTable[2].endCodeI, "101");
  EXPECT_EQ(m.TrussTable[1].number, 5);
  EXPECT_EQ(m.TrussTable[1].sectionName, "C-200");
  EXPECT_EQ(m.WallTable[1].label, "W1");
  // Element numbering: beams, truss, wall.
  EXPECT_EQ(m.ElementNodeTable[1], (ElementNodes{1, 2, 12, 0}));
  EXPECT_EQ(m.ElementNodeTable[3], (ElementNodes{1, 3, 7, 8}));
  EXPECT_EQ(m.ElementNodeTable[4], (ElementNodes{1, 2, 3, 4}));
  EXPECT_EQ(m.ElementAxisTable[4], (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(m.firstWallElement(), 4);
  // Attachments: node 1 has beam 1, the truss and the wall.
  EXPECT_EQ(m.NodeTable[1].attached, 3);
  EXPECT_EQ(m.NodeTable[2].attached, 3);
  EXPECT_EQ(m.NodeTable[4].attached, 1);
  EXPECT_EQ(m.NodeBoundingBox, (std::array<float, 6>{0, 6, 0, 0, 0, 3.5f}));
  EXPECT_EQ(m.ReaderCounts[0], 4);
  EXPECT_EQ(m.ReaderCounts[9], 2);
  EXPECT_EQ(m.ReaderCounts[10], 1);
  EXPECT_EQ(m.ReaderCounts[11], 1);
  EXPECT_EQ(fx.session.UnitSystem, 6);
  EXPECT_FLOAT_EQ(fx.session.settings.PrintMargins.Left, 2.5f);
  EXPECT_FLOAT_EQ(fx.session.settings.PrintMargins.Right, 2.0f);
  EXPECT_FLOAT_EQ(fx.session.settings.PrintMargins.Upper, 2.0f);
  EXPECT_FLOAT_EQ(fx.session.settings.PrintMargins.Under, 2.0f);
  EXPECT_TRUE(fx.boxes.shown.empty());
}

TEST(ModelLoader, ReloadingCountsAttachmentsAfresh) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(1)))).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  EXPECT_EQ(fx.session.model.NodeTable[1].attached, 3);
}

TEST(ModelLoader, EigenKindReadsShortForms) {
  SessionFixture fx(DataKind::EigenResult3D);
  ASSERT_TRUE(
      UnpackEigenDrawingFile(fx.session, fx.drawingFile(buildPle(sampleFrame(1)), "F.PLE")).ok());
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  const ModelTables &m = fx.session.model;
  EXPECT_EQ(m.AnalysisKind, AnalysisKind::Eigen);
  EXPECT_EQ(m.EigenModeCount, 3);
  EXPECT_EQ(m.NodeTable[4].number, 40);
  EXPECT_EQ(m.SupportCodeTable[1].code, "");
  EXPECT_EQ(m.SupportCodeTable[1].nodeIndex, 0);
  EXPECT_EQ(m.BeamTable[1].sectionName, "");
  EXPECT_EQ(m.BeamTable[1].endCodeI, "");
  EXPECT_EQ(m.ElementNodeTable[1], (ElementNodes{1, 2, 0, 0}));
  EXPECT_EQ(m.WallTable[1].label, "");
  EXPECT_EQ(m.WallTable[1].corners, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(m.SectionTable.size(), 0u);
}

// An eigen drawing file holds no section records: whatever its control
// record says about sections neither stops the unpacking nor the load.
TEST(ModelLoader, EigenKindIgnoresTheSectionCount) {
  for (std::int32_t sections : {5, -1, 0x7FFFFFFF}) {
    SCOPED_TRACE(sections);
    SessionFixture fx(DataKind::EigenResult3D);
    Bytes ple = buildPle(sampleFrame(1));
    putI32(ple.data() + 1 + 21, sections);
    ASSERT_TRUE(UnpackEigenDrawingFile(fx.session, fx.drawingFile(ple, "F.PLE")).ok());
    ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
    ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0]);
    EXPECT_EQ(fx.session.model.NodeCount, 4);
    EXPECT_EQ(fx.session.model.SectionTable.size(), 0u);
  }
}

TEST(ModelLoader, InputKindReadsTheInputProgramsFiles) {
  SessionFixture fx(DataKind::Input3D);
  MiniFrame f = sampleFrame(1);
  f.control.title = "INPUT";
  writeInputFiles(f, fx.session.workFolder);
  ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
  const ModelTables &m = fx.session.model;
  EXPECT_EQ(m.ModelTitle, "INPUT" + std::string(35, ' ') + "two bays");
  EXPECT_EQ(m.SectionTable.size(), 3u);
  EXPECT_EQ(m.BeamTable[1].sectionName, "H-100");
  EXPECT_EQ(m.TrussTable[1].sectionName, "C-200");
}

TEST(ModelLoader, FormatZeroPadded) {
  EXPECT_EQ(FormatZeroPadded(6, 0), "      ");
  EXPECT_EQ(FormatZeroPadded(6, 1), "000001");
  EXPECT_EQ(FormatZeroPadded(6, 101010), "101010");
  EXPECT_EQ(FormatZeroPadded(6, 1234567), "1234567");
  EXPECT_EQ(FormatZeroPadded(6, -5), "00000-5");
  EXPECT_EQ(FormatZeroPadded(3, 12), "012");
}

TEST(ModelLoader, TitleAndLabelText) {
  // Twenty double-byte characters fill the 40-byte title.
  std::string title;
  for (int i = 0; i < 20; ++i)
    title += "構";
  std::string field = platform::utf8ToCp932(title);
  ASSERT_EQ(field.size(), 40u);
  EXPECT_EQ(BuildModelTitle(field, "ABC" + std::string(29, ' ')), title + "ABC");
  EXPECT_EQ(BuildModelTitle(std::string(40, ' '), std::string(32, ' ')), "");
  // A title whose last byte starts a double-byte character still ends at
  // its 40 bytes: the subtitle follows it whole.
  const std::string cut =
      BuildModelTitle(std::string(39, 'A') + "\x82", "XYZ" + std::string(29, ' '));
  EXPECT_EQ(cut.substr(0, 39), std::string(39, 'A'));
  EXPECT_EQ(cut.substr(cut.size() - 3), "XYZ");
  // Double-byte characters of a wall label become one blank each.
  EXPECT_EQ(CleanWallLabel(platform::utf8ToCp932("壁壁") + "W1" + "  "), "W1");
  EXPECT_EQ(CleanWallLabel(std::string(8, ' ')), "");
  EXPECT_EQ(CleanWallLabel(std::string("A\x01"
                                       "B\x7F"
                                       "C   ",
                                       8)),
            "A B C");
  EXPECT_EQ(CleanWallLabel(std::string("\xB1\xB2W     ", 8)), "ｱｲW");
}

// AnalysisKind, the case counts and the unit code are 16-bit values of the
// control record's 32-bit fields.
TEST(ModelLoader, KindAndCaseCountsAreTakenAs16Bit) {
  const struct {
    std::int32_t l1, l9;
    AnalysisKind kind;
    int resultCases, basicCases, modes, unitSystem;
  } table[] = {
      {1, 6, AnalysisKind::Static, 3, 2, 0, 6},
      {0x10001, 0x10009, AnalysisKind::Static, 3, 2, 0, 9},
      {4, 4, AnalysisKind::Eigen, 0, 0, 3, 1},
      {0x20004, 12, AnalysisKind::Eigen, 0, 0, 3, 1},
      {2, 0, AnalysisKind(2), 0, 0, 0, 0},
  };
  for (const auto &c : table) {
    SCOPED_TRACE(c.l1);
    SessionFixture fx;
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(3)))).ok());
    Bytes control = readFile(fx.work("CONTROL.WOK"));
    putI32(control.data() + 1, c.l1);
    putI32(control.data() + 33, c.l9);
    writeFile(fx.work("CONTROL.WOK"), control);
    ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
    const ModelTables &m = fx.session.model;
    EXPECT_EQ(m.AnalysisKind, c.kind);
    EXPECT_EQ(m.ResultCaseCount, c.resultCases);
    EXPECT_EQ(m.BasicLoadCaseCount, c.basicCases);
    EXPECT_EQ(m.EigenModeCount, c.modes);
    EXPECT_EQ(fx.session.UnitSystem, c.unitSystem);
  }
}

TEST(ModelLoader, UnitSystemFromUnitCode) {
  const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 2},   {3, 3},  {4, 1},  {5, 5},
                                       {8, 8}, {9, 9}, {11, 11}, {12, 1}, {-1, 1}, {99, 1}};
  for (auto [code, unit] : table)
    EXPECT_EQ(unitSystemFromDataUnitCode(code), unit) << code;
}

} // namespace
} // namespace qora::data::test
