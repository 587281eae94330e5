// Bad drawing files and bad work files: each gets a failure code or the
// message of its check, and nothing in use is touched.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <limits>

#include "data/model_loader.h"
#include "data/records.h"
#include "data/result_loaders.h"
#include "data/unpack_eigen.h"
#include "data/unpack_io.h"
#include "data/unpack_result.h"
#include "fixture.h"

namespace qora::data::test {
namespace {

struct BadFile {
  const char *name;
  std::function<void(Bytes &)> spoil;
  UnpackCode expected;
};

void setCount(Bytes &b, int field, std::int32_t v) {
  putI32(b.data() + 1 + 1 + 4 * (field - 1), v);
}

// Offsets in the .PLT of sampleFrame: the node records, the first
// displacement record of case 1 and the record of its first beam.
constexpr std::size_t PltNodes = 1 + 172 + 2 * 27;
constexpr std::size_t PltCase1 = PltNodes + 4 * 22 + 2 * 54 + 38 + 90;
constexpr std::size_t PltBeam1 = PltCase1 + 4 * 50;
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// Overwrites the first real after `from` that holds `value`.
void replaceReal(Bytes &b, std::size_t from, float value, float by) {
  for (std::size_t at = from; at + 4 <= b.size(); ++at)
    if (getF32(b.data() + at) == value) {
      putF32(b.data() + at, by);
      return;
    }
  FAIL() << "no real " << value;
}

const std::vector<BadFile> &badPltFiles() {
  static const std::vector<BadFile> cases = {
      {"ZeroLength", [](Bytes &b) { b.clear(); }, UnpackCode::NoFile},
      {"HeaderOnly", [](Bytes &b) { b.resize(1); }, UnpackCode::Damaged},
      {"InsideControlRecord", [](Bytes &b) { b.resize(60); }, UnpackCode::Damaged},
      {"InsideSecondControlRecord", [](Bytes &b) { b.resize(150); }, UnpackCode::Damaged},
      {"VersionDigit", [](Bytes &b) { b[1 + 81 + 7] = '1'; }, UnpackCode::EarlierVersion},
      {"VersionCase", [](Bytes &b) { b[1 + 81 + 0] = 'w'; }, UnpackCode::EarlierVersion},
      {"VersionBlank", [](Bytes &b) { std::memcpy(b.data() + 82, "WIN =5.0", 8); },
       UnpackCode::EarlierVersion},
      {"NegativeNodes", [](Bytes &b) { setCount(b, 2, -1); }, UnpackCode::Damaged},
      {"NegativeBeams", [](Bytes &b) { setCount(b, 3, -5); }, UnpackCode::Damaged},
      {"NegativeSections", [](Bytes &b) { setCount(b, 6, -1); }, UnpackCode::Damaged},
      {"NegativeCases", [](Bytes &b) { setCount(b, 7, -1); }, UnpackCode::Damaged},
      {"CasesPast16Bits", [](Bytes &b) { setCount(b, 7, 40000); }, UnpackCode::Damaged},
      {"CombinationsAboveCases", [](Bytes &b) { setCount(b, 8, 3); }, UnpackCode::Damaged},
      {"NegativeCombinations", [](Bytes &b) { setCount(b, 8, -1); }, UnpackCode::Damaged},
      {"TooManyElements", [](Bytes &b) { setCount(b, 3, 18001); }, UnpackCode::Damaged},
      {"HugeNodeCount", [](Bytes &b) { setCount(b, 2, 0x7FFFFFFF); }, UnpackCode::Damaged},
      {"MoreCasesThanTheFileHolds", [](Bytes &b) { setCount(b, 7, 3); }, UnpackCode::Damaged},
      {"OneByteShort", [](Bytes &b) { b.pop_back(); }, UnpackCode::Damaged},
      {"PointCount22",
       [](Bytes &b) {
         // The first beam result record of case 1 follows the model and
         // the four displacement records.
         std::size_t at = 1 + 172 + 2 * 27 + 4 * 22 + 2 * 54 + 38 + 90 + 4 * 50;
         putI32(b.data() + at + beamResultDataOffset(60), 22);
       },
       UnpackCode::Damaged},
      {"NoNodes", [](Bytes &b) { setCount(b, 2, 0); }, UnpackCode::Damaged},
      {"NoNodesButTheMostCases", // 173 bytes: only the two control records
       [](Bytes &b) {
         b.resize(173);
         for (int field = 2; field <= 6; ++field)
           setCount(b, field, 0);
         setCount(b, 7, 32767);
         setCount(b, 8, 0);
       },
       UnpackCode::Damaged},
      {"NodeXNotANumber", [](Bytes &b) { putF32(b.data() + PltNodes + 22 + 5, NaN); },
       UnpackCode::Damaged},
      {"NodeZInfinite", [](Bytes &b) { putF32(b.data() + PltNodes + 3 * 22 + 13, -Inf); },
       UnpackCode::Damaged},
      {"DisplacementNotANumber", [](Bytes &b) { putF32(b.data() + PltCase1 + 1, NaN); },
       UnpackCode::Damaged},
      {"ReactionInfinite", [](Bytes &b) { replaceReal(b, PltCase1, 60, Inf); },
       UnpackCode::Damaged},
      {"BeamEndForceNotANumber", [](Bytes &b) { putF32(b.data() + PltBeam1 + 1 + 16, NaN); },
       UnpackCode::Damaged},
      {"BeamPointPositionInfinite",
       [](Bytes &b) { putF32(b.data() + PltBeam1 + beamResultDataOffset(128), Inf); },
       UnpackCode::Damaged},
      {"BeamPointForceNotANumber",
       [](Bytes &b) { putF32(b.data() + PltBeam1 + beamResultDataOffset(64 + 20), NaN); },
       UnpackCode::Damaged},
      {"TrussForceNotANumber", [](Bytes &b) { replaceReal(b, PltCase1, 1000, NaN); },
       UnpackCode::Damaged},
      {"WallForceInfinite", [](Bytes &b) { replaceReal(b, PltCase1, 511, -Inf); },
       UnpackCode::Damaged},
      {"ConversionFactorNotANumber",
       [](Bytes &b) {
         setCount(b, 9, 10);
         putF64(b.data() + 1 + 130 + 33, std::numeric_limits<double>::quiet_NaN());
       },
       UnpackCode::Damaged},
      {"ConversionOverflowsASingle",
       [](Bytes &b) {
         setCount(b, 9, 9);
         putF64(b.data() + 1 + 130 + 33, 1e36);
       },
       UnpackCode::Damaged},
      {"NegativePointCount",
       [](Bytes &b) {
         std::size_t at = 1 + 172 + 2 * 27 + 4 * 22 + 2 * 54 + 38 + 90 + 4 * 50;
         putI32(b.data() + at + beamResultDataOffset(60), -1);
       },
       UnpackCode::Damaged},
  };
  return cases;
}

TEST(BadDrawingFile, EveryFailureLeavesTheWorkFolderAndSessionAsTheyWere) {
  for (const BadFile &c : badPltFiles()) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    // A data set in use: its work files and tables must survive.
    ASSERT_TRUE(
        UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(1)), "OLD.PLT"))
            .ok());
    const auto namesBefore = fx.workNames();
    const Bytes controlBefore = readFile(fx.work("CONTROL.WOK"));
    const Bytes strsBefore = readFile(fx.work("STRS1.WOK"));
    const float maxBefore = fx.session.results.caseMaxAxial(1);

    Bytes bad = buildPlt(sampleFrame(2));
    c.spoil(bad);
    UnpackResult r = UnpackResultDrawingFile(fx.session, fx.drawingFile(bad));
    EXPECT_EQ(r.code, c.expected) << r.detail;
    EXPECT_NE(r.detail.find(fx.folder.file("FRAME.PLT")), std::string::npos);
    EXPECT_EQ(CheckResultDrawingFile(fx.folder.file("FRAME.PLT"), DataKind::Result3D).code,
              c.expected);
    EXPECT_EQ(fx.workNames(), namesBefore);
    EXPECT_EQ(readFile(fx.work("CONTROL.WOK")), controlBefore);
    EXPECT_EQ(readFile(fx.work("STRS1.WOK")), strsBefore);
    EXPECT_EQ(fx.session.results.caseCount(), 1);
    EXPECT_EQ(fx.session.results.caseMaxAxial(1), maxBefore);
    EXPECT_TRUE(fx.boxes.shown.empty()); // the caller chooses the message
  }
}

TEST(BadDrawingFile, MissingFileIsCode1AndMessagesMatchStartUp) {
  SessionFixture fx;
  UnpackResult r = UnpackResultDrawingFile(fx.session, fx.folder.file("NONE.PLT"));
  EXPECT_EQ(r.value(), 1);
  EXPECT_EQ(UnpackEigenDrawingFile(fx.session, fx.folder.file("NONE.PLE")).value(), 1);
  EXPECT_TRUE(fx.workNames().empty());
  EXPECT_EQ(unpackFailureText(UnpackCode::EarlierVersion),
            "以前のバージョンのファイルですのでオープンできません");
  EXPECT_EQ(unpackFailureText(UnpackCode::Damaged), "指定されたファイルをオープンできません");
  EXPECT_EQ(unpackFailureText(UnpackCode::NoFile), "指定されたファイルをオープンできません");
}

TEST(BadDrawingFile, EigenFileChecksCountsAndLength) {
  struct Case {
    const char *name;
    std::function<void(Bytes &)> spoil;
    UnpackCode expected;
  };
  const Case cases[] = {
      {"ZeroLength", [](Bytes &b) { b.clear(); }, UnpackCode::NoFile},
      {"Version", [](Bytes &b) { b[82] = 'X'; }, UnpackCode::EarlierVersion},
      {"NegativeModes", [](Bytes &b) { setCount(b, 7, -2); }, UnpackCode::Damaged},
      {"MoreModes", [](Bytes &b) { setCount(b, 7, 4); }, UnpackCode::Damaged},
      {"NegativeWalls", [](Bytes &b) { setCount(b, 5, -1); }, UnpackCode::Damaged},
      {"Short", [](Bytes &b) { b.resize(b.size() - 3); }, UnpackCode::Damaged},
      {"NoNodes", [](Bytes &b) { setCount(b, 2, 0); }, UnpackCode::Damaged},
      {"NodeYNotANumber", [](Bytes &b) { putF32(b.data() + 1 + 172 + 18 + 9, NaN); },
       UnpackCode::Damaged},
      {"ModeComponentInfinite", [](Bytes &b) { putF32(b.data() + b.size() - 14 + 9, -Inf); },
       UnpackCode::Damaged},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx(DataKind::EigenResult3D);
    Bytes ple = buildPle(sampleFrame(1));
    c.spoil(ple);
    EXPECT_EQ(UnpackEigenDrawingFile(fx.session, fx.drawingFile(ple, "F.PLE")).code, c.expected);
    EXPECT_TRUE(fx.workNames().empty());
  }
}

// A work file that cannot be written (here a folder in its place) stops the
// unpacking after the files before it were written over: the data set in use
// must not go on reading its cases from that mixture.
TEST(BadDrawingFile, AFailedWriteLeavesNoMixtureInUse) {
  struct Case {
    const char *name;
    DataKind kind;
    const char *blocked;
  };
  const Case cases[] = {
      {"Plt", DataKind::Result3D, "STRS3.WOK"},
      {"Ple", DataKind::EigenResult3D, "EIGEN3.WOK"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const bool eigen = c.kind == DataKind::EigenResult3D;
    SessionFixture fx(c.kind);
    MiniFrame old = sampleFrame(2);
    old.modes.resize(2);
    const std::string oldPath = fx.drawingFile(eigen ? buildPle(old) : buildPlt(old), "OLD");
    ASSERT_TRUE((eigen ? UnpackEigenDrawingFile(fx.session, oldPath)
                       : UnpackResultDrawingFile(fx.session, oldPath))
                    .ok());
    ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
    ASSERT_EQ(fx.session.results.caseCount(), 2);

    std::filesystem::create_directory(fx.work(c.blocked));
    MiniFrame next = sampleFrame(3);
    next.control.title = "NEXT";
    const std::string path = fx.drawingFile(eigen ? buildPle(next) : buildPlt(next), "NEXT");
    UnpackResult r = eigen ? UnpackEigenDrawingFile(fx.session, path)
                           : UnpackResultDrawingFile(fx.session, path);
    EXPECT_EQ(r.code, UnpackCode::WriteFailed);
    EXPECT_NE(r.detail.find(fx.work(c.blocked)), std::string::npos) << r.detail;

    // Cases 1 and 2 were written over: the data set in use has no cases any
    // more, and no model can be loaded from the work folder.
    EXPECT_EQ(fx.session.results.caseCount(), 0);
    EXPECT_EQ(fx.session.results.caseMaxDisplacement(1), 0.0f);
    fx.session.results.startWindow(0);
    fx.session.results.WindowCaseIds[0] = "1    ";
    ResultLoadStatus st =
        eigen ? ReadEigenModeFile(fx.session, 0) : ReadNodeDisplacements(fx.session, 0);
    EXPECT_EQ(st.code, ResultLoadCode::NoData);
    if (!eigen) {
      EXPECT_EQ(LoadStressResults(fx.session, 0).code, ResultLoadCode::NoData);
    }
    EXPECT_FALSE(std::filesystem::exists(fx.work("CONTROL.WOK")));
    EXPECT_FALSE(LoadModelFromWorkFiles(fx.session).ok);
    EXPECT_EQ(fx.session.model.NodeCount, 4); // the model in memory stays
  }
}

// Work files that fail the model checks: the message, and the model in use
// is kept.
struct BadModel {
  const char *name;
  std::function<void(MiniFrame &)> spoil;
  std::vector<std::string> messages;
};

TEST(BadModel, ChecksShowTheirMessagesAndKeepTheModelInUse) {
  const std::string beam = "骨組み材データが誤っています。　データ番号＝";
  const std::string truss = "トラスデータが誤っています。　データ番号＝";
  const std::string wall = "壁データが誤っています。　データ番号＝";
  const std::vector<BadModel> cases = {
      {"NodeNumberTooLarge",
       [](MiniFrame &f) { f.nodes[2].number = 100000; },
       {"* 節点番号が制限範囲にありません"}},
      {"NodeNumberZero",
       [](MiniFrame &f) { f.nodes[0].number = 0; },
       {"* 節点番号が制限範囲にありません"}},
      {"NodesNotAscending",
       [](MiniFrame &f) { f.nodes[1].number = 5; },
       {"* 節点番号が昇順ではありません"}},
      {"NodeDuplicated",
       [](MiniFrame &f) { f.nodes[1].number = 10; },
       {"* 節点番号が昇順ではありません"}},
      {"BeamNumberZero", [=](MiniFrame &f) { f.beams[1].number = 0; }, {beam + " 2"}},
      {"BeamToAbsentNode", [=](MiniFrame &f) { f.beams[0].nodeJ = 5; }, {beam + " 1"}},
      {"BeamToNodeIndexZero", [=](MiniFrame &f) { f.beams[1].nodeI = 0; }, {beam + " 2"}},
      {"BeamSectionOutOfRange", [=](MiniFrame &f) { f.beams[0].section = 3; }, {beam + " 1"}},
      {"BeamsNotAscending", [=](MiniFrame &f) { f.beams[1].number = 1; }, {beam + " 2"}},
      {"TrussToAbsentNode", [=](MiniFrame &f) { f.trusses[0].nodeI = -1; }, {truss + " 1"}},
      {"WallCornerAbsent", [=](MiniFrame &f) { f.walls[0].corners[3] = 9; }, {wall + " 1"}},
      {"EveryReaderReports",
       [=](MiniFrame &f) {
         f.beams[0].number = 100000;
         f.trusses[0].number = -3;
         f.walls[0].number = 0;
       },
       {beam + " 1", truss + " 1", wall + " 1"}},
  };
  for (const BadModel &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(1)))).ok());
    ASSERT_TRUE(LoadModelFromWorkFiles(fx.session).ok);
    fx.session.UnitSystem = 7;
    MiniFrame bad = sampleFrame(1);
    bad.control.title = "BAD";
    c.spoil(bad);
    const Bytes plt = buildPlt(bad);
    const std::string path = fx.drawingFile(plt, "BAD.PLT");
    const UnpackResult u = UnpackResultDrawingFile(fx.session, path);
    if (std::string(c.name).starts_with("Node")) {
      // Node records out of order are refused by the unpacker already: the
      // loader meets them in a node work file written by other means.
      EXPECT_EQ(u.code, UnpackCode::Damaged);
      EXPECT_EQ(u.cause, path + "\r\n節点データが節点数と合いません。");
      const std::size_t nodes = AfterControlOffset + bad.sections.size() * SectionRecordSize;
      writeFile(fx.work("SETTEN.WOK"),
                Bytes(plt.begin() + std::ptrdiff_t(nodes),
                      plt.begin() + std::ptrdiff_t(nodes + bad.nodes.size() * NodeRecordSize)));
    } else {
      ASSERT_TRUE(u.ok());
    }
    ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, c.messages);
    ASSERT_EQ(fx.boxes.shown.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(fx.boxes.shown[i].text, c.messages[i]);
      EXPECT_EQ(fx.boxes.shown[i].title, "");
      EXPECT_EQ(fx.boxes.shown[i].buttons, platform::Buttons::Ok);
    }
    EXPECT_EQ(fx.session.model.ModelTitle, "SAMPLE FRAME" + std::string(28, ' ') + "two bays");
    EXPECT_EQ(fx.session.model.NodeCount, 4);
    EXPECT_EQ(fx.session.UnitSystem, 7);
  }
}

// A coordinate that is not a number is refused by the loader of the input
// program's work files and by both unpackers, with the message naming the
// node, before anything is written.
TEST(BadModel, ANodeCoordinateThatIsNotANumberNamesTheNode) {
  const std::string message = "節点データが誤っています。　節点番号＝ 30";
  const struct {
    const char *name;
    DataKind kind;
    float value;
  } cases[] = {
      {"InputNotANumber", DataKind::Input3D, NaN},
      {"InputInfinite", DataKind::Input3D, -Inf},
      {"PltNotANumber", DataKind::Result3D, NaN},
      {"PleInfinite", DataKind::EigenResult3D, Inf},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx(c.kind);
    MiniFrame f = sampleFrame(1);
    f.nodes[2].y = c.value;
    if (c.kind == DataKind::Input3D) {
      writeInputFiles(f, fx.session.workFolder);
      const auto before = fx.workNames();
      ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.messages, std::vector<std::string>{message});
      ASSERT_EQ(fx.boxes.shown.size(), 1u);
      EXPECT_EQ(fx.boxes.shown[0].text, message);
      EXPECT_EQ(fx.workNames(), before);
      continue;
    }
    const bool eigen = c.kind == DataKind::EigenResult3D;
    const std::string path =
        fx.drawingFile(eigen ? buildPle(f) : buildPlt(f), eigen ? "F.PLE" : "F.PLT");
    UnpackResult r = eigen ? UnpackEigenDrawingFile(fx.session, path)
                           : UnpackResultDrawingFile(fx.session, path);
    EXPECT_EQ(r.code, UnpackCode::Damaged);
    EXPECT_EQ(r.detail, path + "\r\n" + message);
    EXPECT_EQ(unpackFailureMessage(r), "指定されたファイルをオープンできません\r\n" + message);
    EXPECT_TRUE(fx.workNames().empty());
  }
}

struct BadControl {
  const char *name;
  int field;
  std::int32_t value;
  std::string message;
};

TEST(BadModel, ControlCountsOutOfRange) {
  const BadControl cases[] = {
      {"NoNodes", 2, 0, "節点データがありません。"},
      {"NegativeNodes", 2, -4, "* 節点数が制限範囲にありません"},
      {"MoreNodesThanNumbers", 2, 100000, "* 節点数が制限範囲にありません"},
      {"NegativeTrusses", 4, -1, "* 部材数が制限範囲にありません"},
      {"TooManyElements", 3, 18000, "* 部材数が制限範囲にありません"},
      {"NegativeSections", 6, -1, "* 断面数が制限範囲にありません"},
      {"CombinationsAboveCases", 8, 3, "* 荷重ケース数が制限範囲にありません"},
      {"NegativeCombinations", 8, -1, "* 荷重ケース数が制限範囲にありません"},
      {"CasesPast16Bits", 7, 70000, "* 荷重ケース数が制限範囲にありません"},
  };
  for (const BadControl &c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture fx;
    ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(2)))).ok());
    Bytes control = readFile(fx.work("CONTROL.WOK"));
    putI32(control.data() + 1 + 4 * (c.field - 1), c.value);
    writeFile(fx.work("CONTROL.WOK"), control);
    ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
  }
}

TEST(BadModel, MissingOrShortWorkFilesAreReportedNotCreated) {
  SessionFixture fx;
  ASSERT_TRUE(UnpackResultDrawingFile(fx.session, fx.drawingFile(buildPlt(sampleFrame(1)))).ok());
  std::filesystem::remove(fx.work("TRUSS.WOK"));
  Bytes walls = readFile(fx.work("WALL.WOK"));
  walls.resize(walls.size() - 1);
  writeFile(fx.work("WALL.WOK"), walls);
  ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0],
            fx.work("TRUSS.WOK") + "\r\nNo such file or directory\r\nﾌｧｲﾙが開けません。");
  EXPECT_EQ(r.messages[1], fx.work("WALL.WOK") + "\r\nﾌｧｲﾙが途中で終わっています。");
  EXPECT_FALSE(std::filesystem::exists(fx.work("TRUSS.WOK")));
}

TEST(BadModel, InputKindMissingFilesAreNotCreated) {
  SessionFixture fx(DataKind::Input3D);
  ModelLoadResult r = LoadModelFromWorkFiles(fx.session);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(fx.workNames().empty());
}

// The value check by itself: one bad value in any position of a run (the
// check runs several values at a time, the run's end included), at an odd
// address, unconverted and converted, and values that only the conversion
// takes out of a single's range.
TEST(BadValue, EveryPositionOfARunIsChecked) {
  const float quietNaNWithSign = -NaN;
  float signallingNaN;
  const std::uint32_t bits = 0x7f800001u;
  std::memcpy(&signallingNaN, &bits, 4);
  const float badValues[] = {NaN, quietNaNWithSign, signallingNaN, Inf, -Inf};
  for (int count : {1, 6, 12, 15, 16, 37})
    for (double f : {1.0, 9.80665, 0.101972})
      for (float bad : badValues)
        for (int i = 0; i < count; ++i) {
          Bytes b(1 + 4 * std::size_t(count));
          for (int v = 0; v < count; ++v)
            putF32(b.data() + 1 + 4 * v, 1.5f * float(v + 1) - 20.0f);
          ASSERT_TRUE(finiteReals(b.data() + 1, count, f)) << count << " " << f;
          putF32(b.data() + 1 + 4 * i, bad);
          EXPECT_FALSE(finiteReals(b.data() + 1, count, f))
              << "count " << count << " factor " << f << " position " << i << " value " << bad;
        }
}

TEST(BadValue, RangeAfterConversion) {
  struct Case {
    float value;
    double f;
    bool finite;
  };
  const float denormal = std::numeric_limits<float>::denorm_min();
  const Case cases[] = {
      {FLT_MAX, 1.0, true},
      {-FLT_MAX, 1.0, true},
      {FLT_MAX, 9.80665, false},
      {-FLT_MAX / 4, 9.80665, false},
      {FLT_MAX / 16, 9.80665, true},
      {FLT_MAX, 0.101972, true},
      {-0.0f, 1.0, true},
      {denormal, 1.0, true},
      {denormal, 9.80665, true},
      {1.0f, NaN, false},
      {0.0f, 0.0, true},
      {Inf, 0.0, false},
      {1.0f, 1e300, false},
      {0.0f, 1e300, true},
  };
  for (const Case &c : cases)
    for (int count : {1, 15}) {
      Bytes b(4 * std::size_t(count));
      for (int v = 0; v < count; ++v)
        putF32(b.data() + 4 * v, v == count - 1 ? c.value : 1.0f);
      // The other values are 1: with the factor 1e300 they leave the range too.
      const bool othersFit = count == 1 || std::fabs(c.f) * 1.0 <= double(FLT_MAX);
      EXPECT_EQ(finiteReals(b.data(), count, c.f), c.finite && othersFit)
          << c.value << " x " << c.f << " in " << count;
    }
}

} // namespace
} // namespace qora::data::test
