// The DXF file writer: number text, the fixed sections, the entity layouts,
// safe replacement of an existing file and read-back by an independent parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "data/model.h"
#include "engine/dxf_entities.h"
#include "output/dxf_export.h"
#include "platform/message_box.h"
#include "tests/layers/dxf_test_util.h"

namespace fs = std::filesystem;
using namespace qora;
using namespace qora::engine;

TEST(DxfNumberText, FollowsThePlainNumberRules) {
  struct Case {
    float value;
    const char *text;
  } cases[] = {
      {20.0f, " 20"},
      {829.99994f, " 829.9999"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {1.0f, " 1"},
      {-1.0f, "-1"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {123.4567f, " 123.4567"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {92720000.0f, " 9.272E+07"},
      {0.001f, " .001"},
      {0.00001f, " 1E-05"},
      {-3.5e-7f, "-3.5E-07"},
      {10.0f, " 10"},
      {100.5f, " 100.5"},
      {5.0f, " 5"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DxfNumberText(c.value), c.text) << c.value;
  // Nothing at infinity: a value that is not a number is written as 0.
  EXPECT_EQ(DxfNumberText(std::numeric_limits<float>::infinity()), " 0");
  EXPECT_EQ(DxfNumberText(std::nanf("")), " 0");
  std::string s;
  AppendDxfInteger(s, 7);
  AppendDxfInteger(s, -1);
  EXPECT_EQ(s, " 7-1");
}

TEST(DxfScale, SmallerOfThePlanFactorsAndZeroRanges) {
  data::ModelTables m;
  DxfState dxf;
  m.NodeBoundingBox = {0, 10, 0, 5, 0, 100};
  ComputeDxfScale(dxf, m);
  EXPECT_FLOAT_EQ(dxf.DxfScale, 92.72f); // 927.2/10 < 672.8/5
  m.NodeBoundingBox = {0, 1, 0, 10, 0, 0};
  ComputeDxfScale(dxf, m);
  EXPECT_FLOAT_EQ(dxf.DxfScale, 67.28f);
  m.NodeBoundingBox = {3, 3, 0, 8, 0, 0};
  ComputeDxfScale(dxf, m);
  EXPECT_FLOAT_EQ(dxf.DxfScale, 84.1f);
  m.NodeBoundingBox = {3, 3, 2, 2, 0, 0};
  ComputeDxfScale(dxf, m);
  EXPECT_FLOAT_EQ(dxf.DxfScale, 67280000.0f);
}

class DxfFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("qora_dxf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    dxf.DxfOutputPath = (dir / "out.dxf").string();
    dxf.DxfScale = 2.0f;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  DxfState dxf;
  platform::ScriptedMessageBoxes boxes;
};

TEST_F(DxfFileTest, EmptyDrawingHasHeaderTablesEmptyEntitiesAndEof) {
  ASSERT_TRUE(output::ExportDxfWith(dxf, &boxes, [] {}));
  auto lines = testing_util::ReadDxfLines(dxf.DxfOutputPath);
  ASSERT_EQ(lines.size(), output::DxfHeaderTablesLines + 4u + 4u);
  EXPECT_EQ(lines[0], "  0");
  EXPECT_EQ(lines[1], "SECTION");
  // The header names the format release first, then the code page: a reader
  // believes the code page only of a release that has one.
  EXPECT_EQ((std::vector<std::string>(lines.begin() + 2, lines.begin() + 12)),
            (std::vector<std::string>{"  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9",
                                      "$DWGCODEPAGE", "  3", "ANSI_932"}));
  EXPECT_EQ(lines[15], "  0.0");
  EXPECT_EQ(lines[21], "1159.0");
  EXPECT_EQ(lines[23], "841.0");
  EXPECT_EQ(lines[69], ". . . . . . . . . . . . . . . .");
  EXPECT_EQ(lines[113], "STANDARD");
  EXPECT_EQ(lines[126], " 3");
  EXPECT_EQ(lines[129], "bigfont.shx");
  EXPECT_EQ(lines[132], "  0");
  EXPECT_EQ(lines[133], "ENDSEC");
  std::vector<std::string> tail(lines.begin() + output::DxfHeaderTablesLines, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC",
                                            "  0", "EOF"}));
  EXPECT_TRUE(boxes.shown.empty());
  // Every line ends with CR LF.
  std::ifstream in(dxf.DxfOutputPath, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all.substr(0, 14), "  0\r\nSECTION\r\n");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(DxfFileTest, EntityLayoutsAndCodePage932) {
  ASSERT_TRUE(output::ExportDxfWith(dxf, &boxes, [&] {
    auto &p = dxf.DxfEntityParameters;
    p.LineLayer = "Beam";
    p.LineType = "CONTINUOUS";
    p.LineColour = 7;
    p.LineStart = {1, -2, 0.25f};
    p.LineEnd = {3, 4, 5};
    WriteDxfLine(dxf);
    p.CircleLayer = "Node";
    p.CircleColour = 7;
    p.CircleRadius = 5.0f;
    WriteDxfNodeCircles(dxf, 1, 2, 3);
    p.TextLayer = "断面";
    p.TextColour = 1;
    p.TextAlignH = 0;
    p.TextAlignV = 1;
    p.TextExtrusion = {0, -1, 0};
    p.TextFirstPoint = {1, 2, -3};
    p.TextSecondPoint = {1, 2, -3};
    p.TextHeight = 10;
    p.TextWidthFactor = 0.5f;
    p.TextValue = "H-300×150";
    p.TextRotation = 0;
    p.TextOblique = 0;
    WriteDxfText(dxf);
  }));
  auto lines = testing_util::ReadDxfLines(dxf.DxfOutputPath);
  std::vector<std::string> entities(lines.begin() + output::DxfHeaderTablesLines + 4,
                                    lines.end() - 4);
  std::vector<std::string> expected = {
      "  0", "LINE", "  8", "Beam", "  6", "CONTINUOUS", " 62", " 7", " 10", " 2", " 20", "-4",
      " 30", " .5", " 11", " 6", " 21", " 8", " 31", " 10",
      // circle in the y-z plane
      "  0", "CIRCLE", "  8", "Node", " 62", " 7", " 210", " 1", " 220", " 0", " 230", " 0", " 10",
      " 4", " 20", " 6", " 30", " 2", " 40", " 5",
      // x-z plane
      "  0", "CIRCLE", "  8", "Node", " 62", " 7", " 210", " 0", " 220", "-1", " 230", " 0", " 10",
      " 2", " 20", " 6", " 30", "-4", " 40", " 5",
      // x-y plane
      "  0", "CIRCLE", "  8", "Node", " 62", " 7", " 210", " 0", " 220", " 0", " 230", " 1", " 10",
      " 2", " 20", " 4", " 30", " 6", " 40", " 5", "  0", "TEXT", "  8", "\x92\x66\x96\xca", " 72",
      " 0", " 73", " 1", " 210", " 0", " 220", "-1", " 230", " 0", " 10", " 2", " 20", " 4", " 30",
      "-6", " 11", " 2", " 21", " 4", " 31", "-6", " 40", " 10", " 41", " .5", "  1",
      "H-300\x81\x7e"
      "150",
      " 50", " 0", " 51", " 0", " 62", " 1"};
  EXPECT_EQ(entities, expected);
}

TEST_F(DxfFileTest, OpenFailureShowsBothMessagesAndWritesNothing) {
  dxf.DxfOutputPath = (dir / "missing" / "out.dxf").string();
  EXPECT_FALSE(output::ExportDxfWith(dxf, &boxes, [] {}));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text.rfind(dxf.DxfOutputPath + "\r\n", 0), 0u);
  EXPECT_NE(boxes.shown[0].text.find("\r\nﾌｧｲﾙが開けません。"), std::string::npos);
  EXPECT_EQ(boxes.shown[1].text, "DXFファイルをオープンできません。");
  EXPECT_EQ(boxes.shown[1].title, "");
}

TEST_F(DxfFileTest, FailedWriteKeepsTheEarlierFileAndShowsOneLineMessage) {
  {
    std::ofstream old(dxf.DxfOutputPath);
    old << "earlier drawing";
  }
  // The entity pass reports failure through DxfWriteError; the target stays.
  bool ok = output::ExportDxfWith(dxf, &boxes, [&] { dxf.DxfWriteError = 1; });
  EXPECT_FALSE(ok);
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "DXFファイル書き込みエラー");
  std::ifstream in(dxf.DxfOutputPath);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "earlier drawing");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(DxfFileTest, SuccessfulExportReplacesAnExistingFile) {
  {
    std::ofstream old(dxf.DxfOutputPath);
    old << "earlier drawing";
  }
  ASSERT_TRUE(output::ExportDxfWith(dxf, &boxes, [] {}));
  EXPECT_EQ(testing_util::ReadDxfLines(dxf.DxfOutputPath).size(),
            output::DxfHeaderTablesLines + 8u);
}

// A device that takes no byte fails in the fixed sections: the line message
// alone. A file size limit lets the fixed sections through and stops the
// entities: one line message (not one per entity), then the export's message.
// Either way the earlier file at the target stays as it was.
TEST_F(DxfFileTest, WriteFailuresShowTheirMessagesAndKeepTheEarlierFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  struct Case {
    const char *name;
    bool fullDevice;
    std::vector<std::string> fixedTexts; // the ends of the messages shown
    int writeError;                      // DxfWriteError after the entity pass
  } cases[] = {
      {"full device", true, {"\r\nﾌｧｲﾙに書けません。"}, 0},
      {"size limit", false, {"\r\nﾌｧｲﾙに書けません。", "DXFファイル書き込みエラー"}, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream old(dxf.DxfOutputPath);
      old << "earlier drawing";
    }
    const std::string temp = dxf.DxfOutputPath + ".tmp" + std::to_string(::getpid());
    if (c.fullDevice) fs::create_symlink("/dev/full", temp);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (!c.fullDevice) {
      rlimit limit = before;
      limit.rlim_cur = 64 * 1024;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    boxes.shown.clear();
    dxf.DxfWriteError = 0;
    const bool ok = output::ExportDxfWith(dxf, &boxes, [&] {
      auto &p = dxf.DxfEntityParameters;
      p.LineLayer = "梁";
      p.LineType = "CONTINUOUS";
      for (int i = 0; i < 20000; ++i)
        WriteDxfLine(dxf);
    });
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dxf.DxfWriteError, c.writeError);
    ASSERT_EQ(boxes.shown.size(), c.fixedTexts.size());
    for (std::size_t i = 0; i < c.fixedTexts.size(); ++i) {
      const std::string &text = boxes.shown[i].text;
      const std::string &tail = c.fixedTexts[i];
      EXPECT_TRUE(text.size() >= tail.size() &&
                  text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
          << text;
      EXPECT_EQ(boxes.shown[i].title, "");
    }
    // The line message names a line of the file, in the program's own text:
    // the last of the fixed sections, or one of the entity's lines.
    const std::string subject = boxes.shown[0].text.substr(0, boxes.shown[0].text.find("\r\n"));
    const std::vector<std::string> entityLines = {"  0",        "LINE", "  8", "梁",  "  6",
                                                  "CONTINUOUS", " 62",  " 0",  " 10", " 20",
                                                  " 30",        " 11",  " 21", " 31"};
    if (c.fullDevice)
      EXPECT_EQ(subject, "ENDSEC");
    else
      EXPECT_NE(std::find(entityLines.begin(), entityLines.end(), subject), entityLines.end())
          << subject;
    std::ifstream in(dxf.DxfOutputPath);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "earlier drawing");
    fs::remove(temp);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  }
}

TEST_F(DxfFileTest, IndependentReaderReadsEntitiesAndLayers) {
  std::string python = testing_util::PythonWithEzdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed; DXF read-back not checked";
  ASSERT_TRUE(output::ExportDxfWith(dxf, &boxes, [&] {
    auto &p = dxf.DxfEntityParameters;
    p.LineLayer = "Beam";
    p.LineType = "CONTINUOUS";
    p.LineColour = 7;
    for (int i = 0; i < 3; ++i) {
      p.LineStart = {float(i), 0, 0};
      p.LineEnd = {float(i), 1, -2};
      WriteDxfLine(dxf);
    }
    p.CircleLayer = "Node";
    p.CircleColour = 7;
    p.CircleRadius = 5;
    WriteDxfNodeCircles(dxf, 1, 2, 3);
    p.TextLayer = "断面記号";
    p.TextColour = 1;
    p.TextAlignV = 1;
    p.TextExtrusion = {0, -1, 0};
    p.TextHeight = 10;
    p.TextWidthFactor = 0.5f;
    p.TextValue = "□-200×200";
    WriteDxfText(dxf);
  }));
  EXPECT_EQ(testing_util::EzdxfSummary(python, dxf.DxfOutputPath),
            "CIRCLE Node 3\nLINE Beam 3\nTEXT 断面記号 1\nok\n");
}
