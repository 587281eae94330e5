// DXF export of a small frame through the drawing dispatcher: the exact
// entity text of the frame layer and title, and every frame-model layer read
// back by an independent DXF reader.
#include "tests/layers/layer_fixture.h"

#include <filesystem>
#include <unistd.h>

#include "engine/dxf_entities.h"
#include "engine/redraw.h"
#include "output/dxf_export.h"
#include "tests/layers/dxf_test_util.h"

namespace layers_test {
namespace {

namespace fs = std::filesystem;

// A file name of this process alone: test programs of other builds may run at
// the same time on the same machine.
std::string TempDxfPath(const std::string &tag) {
  return (fs::temp_directory_path() /
          ("qora_dxf_frame_" + tag + "_" + std::to_string(::getpid()) + ".dxf"))
      .string();
}

class DxfFrame : public FrameFixture {
protected:
  void SetUp() override {
    path = TempDxfPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
    s.data.model.ModelTitle = "試験架構";
    a = node(1, 0, 0, 0, "111111");
    b = node(2, 10, 0, 0);
    c = node(3, 10, 0, 5);
    beam(7, a, b, " G1", "100", "011");
    truss(8, b, c, "T1 ");
    finish();
    s.dxf.DxfOutputPath = path;
    ComputeDxfScale(s.dxf, s.data.model);
    ClearLayerWords(view());
    view().FrameDrawing.Order = LayerState::Kept;
  }
  void TearDown() override { fs::remove(path); }
  // Node numbers, support codes, beam and truss numbers, section names and
  // end codes of every item, all drawn and kept.
  void showEveryLabelLayer() {
    auto &v = view();
    v.NodeNumbers.Order = LayerState::Kept;
    v.NodeNumbers.List[0] = AllItems;
    v.Supports.Order = LayerState::Kept;
    v.Supports.List[0] = AllItems;
    v.MemberNumbers.Orders = {LayerState::Kept, LayerState::Kept, 0};
    v.MemberNumbers.Lists[0][0] = AllItems;
    v.MemberNumbers.Lists[1][0] = AllItems;
    v.SectionNames.Order = LayerState::Kept;
    v.SectionNames.Shown = {1, 1, 1};
    v.EndConditions.Order = LayerState::Kept;
    v.EndConditions.List[0] = AllItems;
  }
  std::vector<std::string> entities() {
    auto lines = testing_util::ReadDxfLines(path);
    // Past the fixed header and tables and the ENTITIES opening.
    EXPECT_GE(lines.size(), output::DxfHeaderTablesLines + 8);
    return {lines.begin() + output::DxfHeaderTablesLines + 4, lines.end() - 4};
  }
  std::string path;
  int a, b, c;
};

TEST_F(DxfFrame, TwoMemberFrameEntityText) {
  EXPECT_FLOAT_EQ(s.dxf.DxfScale, 92.72f);
  ASSERT_TRUE(output::ExportDxf(s));
  EXPECT_TRUE(boxes.shown.empty());
  std::vector<std::string> expected = {
      "  0",  "LINE",       "  8",  "Beam",   "  6",  "CONTINUOUS",
      " 62",  " 7",         " 10",  " 0",     " 20",  " 0",
      " 30",  " 0",         " 11",  " 927.2", " 21",  " 0",
      " 31",  " 0",         "  0",  "LINE",   "  8",  "Truss",
      "  6",  "CONTINUOUS", " 62",  " 7",     " 10",  " 927.2",
      " 20",  " 0",         " 30",  " 0",     " 11",  " 927.2",
      " 21",  " 0",         " 31",  " 463.6", "  0",  "TEXT",
      "  8",  "Title",      " 72",  " 2",     " 73",  " 1",
      " 210", " 0",         " 220", " 0",     " 230", " 1",
      " 10",  " 0",         " 20",  " 830",   " 30",  " 0",
      " 11",  " 0",         " 21",  " 830",   " 31",  " 0",
      " 40",  " 20",        " 41",  " .5",    "  1",  "\x8e\x8e\x8c\xb1\x89\xcb\x8d\x5c",
      " 50",  " 0",         " 51",  " 0",     " 62",  " 7"};
  EXPECT_EQ(entities(), expected);
  // The pass leaves the device on the screen and the frame kept.
  EXPECT_EQ(s.draw.OutputDevice, DeviceScreen);
  EXPECT_EQ(view().FrameDrawing.Order, LayerState::Kept);
}

TEST_F(DxfFrame, LabelEntitiesOfEveryTextLayer) {
  auto &v = view();
  showEveryLabelLayer();
  v.Supports.DofShown = {1, 1, 1, 1, 1, 1};
  v.LocalAxes.Order = LayerState::Kept; // never in DXF
  v.GlobalAxesLayer = LayerState::Kept; // never in DXF
  ASSERT_TRUE(output::ExportDxf(s));
  auto e = entities();
  // Find each TEXT's layer, its two points and text.
  struct T {
    std::string layer, h, x1, y1, x2, y2, text, colour;
  };
  std::vector<T> texts;
  for (std::size_t i = 0; i + 1 < e.size(); ++i) {
    if (e[i] != "  0" || e[i + 1] != "TEXT") continue;
    texts.push_back(
        {e[i + 3], e[i + 5], e[i + 15], e[i + 17], e[i + 21], e[i + 23], e[i + 31], e[i + 37]});
  }
  // Scale 92.72: node 2 at x 927.2, node 3 at z 463.6 (written as y).
  std::vector<std::vector<std::string>> expected = {
      {"Title", " 2", " 0", " 830", " 0", " 830", "\x8e\x8e\x8c\xb1\x89\xcb\x8d\x5c", " 7"},
      // node numbers: right-justified, first point one text width to the left
      // (the offset is taken off in single precision, hence 920.2001)
      {"NodeNo", " 2", "-7", " 0", " 0", " 0", "1", " 1"},
      {"NodeNo", " 2", " 920.2001", " 0", " 927.2", " 0", "2", " 1"},
      {"NodeNo", " 2", " 920.2001", " 463.6", " 927.2", " 463.6", "3", " 1"},
      // support code: centred on the node, the first point half a text
      // width to its left
      {"Bound", " 1", "-21", " 0", " 0", " 0", "111111", " 1"},
      // beam number at 3/4, truss number at 3/4, both points at the anchor
      {"BeamNo", " 0", " 695.4", " 0", " 695.4", " 0", "7", " 2"},
      {"TrussNo", " 0", " 927.2", " 347.7", " 927.2", " 347.7", "8", " 2"},
      // section names at 1/4, trimmed
      {"Sect", " 0", " 231.8", " 0", " 231.8", " 0", "G1", " 1"},
      {"Sect", " 0", " 927.2", " 115.9", " 927.2", " 115.9", "T1", " 1"},
      // end codes: i end starts at node 1, j end ends at node 2
      {"BemEnd", " 0", " 0", " 0", " 0", " 0", "1", " 2"},
      {"BemEnd", " 2", " 913.2", " 0", " 927.2", " 0", "11", " 2"},
  };
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const T &t = texts[i];
    EXPECT_EQ((std::vector<std::string>{t.layer, t.h, t.x1, t.y1, t.x2, t.y2, t.text, t.colour}),
              expected[i])
        << i;
  }
  // Every drawn layer is kept afterwards, the axes included.
  EXPECT_EQ(v.LocalAxes.Order, LayerState::Kept);
}

TEST_F(DxfFrame, IndependentReaderCountsEntitiesPerLayer) {
  std::string python = testing_util::PythonWithEzdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed; DXF read-back not checked";
  auto &v = view();
  v.NodeMarks.Order = LayerState::Kept;
  v.NodeMarks.Option = 0; // every node
  v.NodeNumbers.Order = LayerState::Kept;
  v.NodeNumbers.List[0] = AllItems;
  v.Supports.Order = LayerState::Kept;
  v.MemberNumbers.Orders = {LayerState::Kept, LayerState::Kept, 0};
  v.SectionNames.Order = LayerState::Kept;
  v.EndConditions.Order = LayerState::Kept;
  v.FrameDrawing.NodeList[0] = 1;
  v.FrameDrawing.NodeList[1] = -3;
  ApplyDrawingRanges(s);
  s.dxf.DxfLayerNames[DxfLayerSection] = "断面";
  ASSERT_TRUE(output::ExportDxf(s));
  EXPECT_EQ(testing_util::EzdxfSummary(python, path), "CIRCLE Node 9\n"
                                                      "CIRCLE Tandoku 9\n"
                                                      "LINE Beam 1\n"
                                                      "LINE Truss 1\n"
                                                      "TEXT BeamNo 1\n"
                                                      "TEXT BemEnd 2\n"
                                                      "TEXT Bound 1\n"
                                                      "TEXT NodeNo 3\n"
                                                      "TEXT Title 1\n"
                                                      "TEXT TrussNo 1\n"
                                                      "TEXT 断面 2\n"
                                                      "ok\n");
}

// A reader that is not told the code page finds it in the header and reads
// the Japanese title, layer names and section names as they were written,
// the recovering reader too, without a decoding error to report.
TEST_F(DxfFrame, IndependentReaderDecodesJapaneseNamesAsWritten) {
  std::string python = testing_util::PythonWithEzdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed; DXF read-back not checked";
  showEveryLabelLayer();
  view().NodeNumbers.Order = 0;
  view().Supports.Order = 0;
  view().MemberNumbers.Orders = {0, 0, 0};
  view().EndConditions.Order = 0;
  s.data.model.ModelTitle = "鉄骨造事務所ビル　構造解析　Ｘ３スパン";
  s.data.model.BeamTable[1].sectionName = "大梁G1";
  s.data.model.TrussTable[1].sectionName = "ブレースT1";
  s.dxf.DxfLayerNames[DxfLayerBeam] = "梁";
  s.dxf.DxfLayerNames[DxfLayerSection] = "断面記号";
  s.dxf.DxfLayerNames[DxfLayerTitle] = "表題";
  ASSERT_TRUE(output::ExportDxf(s));
  const struct {
    const char *name;
    testing_util::EzdxfReader reader;
  } readers[] = {{"plain", testing_util::EzdxfReader::Plain},
                 {"recovering", testing_util::EzdxfReader::Recovering}};
  for (const auto &r : readers) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(testing_util::RunEzdxf(python, path,
                                     "print(doc.encoding, doc.dxfversion)\n"
                                     "print('errors:', *[e.message for e in auditor.errors])\n"
                                     "for e in doc.modelspace():\n"
                                     "    t = e.dxf.text if e.dxftype() == 'TEXT' else ''\n"
                                     "    print(e.dxftype(), e.dxf.layer, t)\n",
                                     r.reader),
              "cp932 AC1009\n"
              "errors:\n"
              "LINE 梁 \n"
              "LINE Truss \n"
              "TEXT 表題 鉄骨造事務所ビル　構造解析　Ｘ３スパン\n"
              "TEXT 断面記号 大梁G1\n"
              "TEXT 断面記号 ブレースT1\n");
  }
}

// Where an independent reader puts each label: by the justification and the
// point it reads, turned back into world coordinates (scale 92.72).
TEST_F(DxfFrame, IndependentReaderPlacesLabelsAtTheirAnchors) {
  std::string python = testing_util::PythonWithEzdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed; DXF read-back not checked";
  showEveryLabelLayer();
  s.data.model.ModelTitle = "T";
  ASSERT_TRUE(output::ExportDxf(s));
  EXPECT_EQ(testing_util::EzdxfTextPlacements(python, path),
            "Title T BOTTOM_RIGHT 0.0 830.0 0.0\n"
            "NodeNo 1 BOTTOM_RIGHT 0.0 0.0 0.0\n"
            "NodeNo 2 BOTTOM_RIGHT 927.2 0.0 0.0\n"
            "NodeNo 3 BOTTOM_RIGHT 927.2 0.0 463.6\n"
            "Bound 111111 TOP_CENTER 0.0 0.0 0.0\n"
            "BeamNo 7 BOTTOM_LEFT 695.4 0.0 0.0\n"
            "TrussNo 8 BOTTOM_LEFT 927.2 0.0 347.7\n"
            "Sect G1 BOTTOM_LEFT 231.8 0.0 0.0\n"
            "Sect T1 BOTTOM_LEFT 927.2 0.0 115.9\n"
            "BemEnd 1 BOTTOM_LEFT 0.0 0.0 0.0\n"
            "BemEnd 11 BOTTOM_RIGHT 927.2 0.0 0.0\n");
}

// The bad input of the screen test, exported, with lists naming no member. The file is complete,
// every number finite, the names written with their unmappable characters replaced, and a reader
// opens it.
TEST_F(FrameFixture, DxfOfBadInputIsCompleteAndFinite) {
  const std::string path = TempDxfPath("bad_input");
  buildBadInput();
  s.data.model.ModelTitle = "題😀";
  // All nodes on one y: the plan's y range counts as 0.00001 and x decides.
  ComputeDxfScale(s.dxf, s.data.model);
  EXPECT_FLOAT_EQ(s.dxf.DxfScale, 231.8f);
  s.dxf.DxfOutputPath = path;
  auto &v = view();
  v.FrameDrawing.Order = LayerState::Kept;
  v.NodeMarks.Order = LayerState::Kept;
  v.NodeMarks.Option = 0;
  v.NodeNumbers.Order = LayerState::Kept;
  v.NodeNumbers.List[0] = AllItems;
  v.Supports.Order = LayerState::Kept;
  v.Supports.List[0] = AllItems;
  v.MemberNumbers.Orders = {LayerState::Kept, LayerState::Kept, LayerState::Kept};
  v.MemberNumbers.Lists[0][0] = 600; // from 600 to 700: beyond every beam
  v.MemberNumbers.Lists[0][1] = 700;
  v.MemberNumbers.Lists[1][0] = AllItems;
  v.MemberNumbers.Lists[2][0] = AllItems;
  v.SectionNames.Order = LayerState::Kept;
  v.SectionNames.Shown = {1, 1, 1};
  v.EndConditions.Order = LayerState::Kept;
  v.EndConditions.List[0] = 600;
  v.EndConditions.List[1] = 700;
  ASSERT_TRUE(output::ExportDxf(s));
  EXPECT_TRUE(boxes.shown.empty());
  const auto lines = testing_util::ReadDxfLines(path);
  ASSERT_GE(lines.size(), output::DxfHeaderTablesLines + 8u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
  int beamNumbers = 0, endCodes = 0;
  for (std::size_t i = output::DxfHeaderTablesLines + 4; i + 1 < lines.size(); i += 2) {
    const std::string &value = lines[i + 1];
    EXPECT_EQ(value.find("nan"), std::string::npos) << lines[i];
    EXPECT_EQ(value.find("inf"), std::string::npos) << lines[i];
    if (lines[i] == "  8" && value == "BeamNo") ++beamNumbers;
    if (lines[i] == "  8" && value == "BemEnd") ++endCodes;
  }
  EXPECT_EQ(beamNumbers, 0);
  EXPECT_EQ(endCodes, 0);
  // Section names: the emoji of "H-😀" becomes one "?"; the title keeps 題.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "H-?"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\x91\xe8?"), lines.end());
  std::string python = testing_util::PythonWithEzdxf();
  if (!python.empty()) {
    EXPECT_NE(testing_util::EzdxfSummary(python, path).find("ok\n"), std::string::npos);
  }
  fs::remove(path);
}

TEST_F(DxfFrame, NoLayerDrawnGivesAnEmptyEntitiesSection) {
  ClearLayerWords(view());
  ASSERT_TRUE(output::ExportDxf(s));
  EXPECT_TRUE(entities().empty());
}

} // namespace
} // namespace layers_test
