// The check-value reader: which values each check case takes, the maxima
// over several records, and what a missing, empty, truncated or corrupt file
// does to the window's table.
#include <cmath>
#include <fstream>
#include <limits>

#include "diagrams/check_files.h"
#include "tests/checks/check_fixture.h"

namespace checks_test {
namespace {

using diagrams::ReadCheckValueFile;

// Beam 10: a girder along x (flag 0); beam 20: a girder along y (flag 1);
// beam 30: a column. Every value distinct so each case's pick shows.
std::vector<gen::PlmRecord> mixedRecords() {
  gen::PlmRecord gx = record(10, gen::PlmKindGirder, 0);
  setValue(gx, 2, 1, 0.41f); // M long
  setValue(gx, 7, 2, 0.62f); // M short, section 7
  setValue(gx, 3, 3, 0.21f); // Q1 long
  setValue(gx, 3, 5, 0.23f); // Q2 long, larger than Q1
  setValue(gx, 5, 4, 0.33f); // Q1 short
  gen::PlmRecord gy = record(20, gen::PlmKindGirder, 1);
  setValue(gy, 1, 1, 0.50f);
  setValue(gy, 1, 2, 0.70f);
  setValue(gy, 1, 6, 0.35f);
  gen::PlmRecord col = record(30, gen::PlmKindColumn);
  setValue(col, 1, 1, 0.30f); // x, long
  setValue(col, 2, 2, 0.55f); // x, short
  setValue(col, 5, 2, 0.65f); // y, short
  setValue(col, 6, 1, 0.45f); // y, long
  setValue(col, 7, 1, 0.99f); // section 7: never for columns
  setValue(col, 7, 2, 0.99f);
  setValue(col, 4, 4, 0.25f); // y, Q1 short
  return {gx, gy, col};
}

TEST_F(CheckFileFixture, EachCheckCaseTakesItsValues) {
  ASSERT_TRUE(gen::writePlmRecords(plmPath(), mixedRecords()));
  struct Row {
    const char *caseId;
    engine::CheckRatioRow b10, b20, b30;
  };
  const Row table[] = {
      {"1    ", {0.41f, 0.23f}, {0.50f, 0.0f}, {0.45f, 0.0f}},   // L
      {"2    ", {0.62f, 0.33f}, {0.0f, 0.0f}, {0.55f, 0.0f}},    // SX: y girder skipped
      {"3    ", {0.0f, 0.0f}, {0.70f, 0.35f}, {0.65f, 0.25f}},   // SY: x girder skipped
      {"4    ", {0.62f, 0.33f}, {0.70f, 0.35f}, {0.65f, 0.25f}}, // S
      {"5    ", {0.62f, 0.33f}, {0.70f, 0.35f}, {0.65f, 0.25f}}, // LS
      {"9    ", {0.62f, 0.33f}, {0.70f, 0.35f}, {0.65f, 0.25f}}, // any other
  };
  for (const Row &r : table) {
    setCase(r.caseId);
    std::int16_t error = 7;
    ReadCheckValueFile(s, error);
    EXPECT_EQ(error, 0) << r.caseId;
    EXPECT_EQ(ratio(1), r.b10) << r.caseId;
    EXPECT_EQ(ratio(2), r.b20) << r.caseId;
    EXPECT_EQ(ratio(3), r.b30) << r.caseId;
    EXPECT_EQ(s.CheckCase, diagrams::LeadingNumber(r.caseId));
    EXPECT_EQ(s.data.results.WindowCaseFileNumbers[0], s.CheckCase);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CheckFileFixture, RatiosAreTheLargestOverRecordsAndNeverNegative) {
  gen::PlmRecord a = record(20, gen::PlmKindGirder, 1);
  setValue(a, 1, 1, 0.40f);
  setValue(a, 2, 3, 0.30f);
  setValue(a, 2, 5, 0.30f); // equal Q1 and Q2 count once
  gen::PlmRecord b = record(20, gen::PlmKindGirder, 1);
  setValue(b, 4, 1, 0.60f);
  setValue(b, 4, 3, 0.10f);
  gen::PlmRecord negative = record(10, gen::PlmKindGirder, 0);
  for (int section = 1; section <= 7; ++section)
    for (int t = 1; t <= 6; ++t)
      setValue(negative, section, t, -2.0f);
  ASSERT_TRUE(gen::writePlmRecords(plmPath(), {a, b, negative}));
  setCase("5    ");
  s.CheckRatioTable[0][1] = {0.9f, 0.9f}; // left over from an earlier case
  std::int16_t error = 1;
  ReadCheckValueFile(s, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(ratio(1), (engine::CheckRatioRow{0.0f, 0.0f}));
  EXPECT_EQ(ratio(2), (engine::CheckRatioRow{0.60f, 0.30f}));
}

TEST_F(CheckFileFixture, ANewWindowReadsForCaseOneWithFileNumberOne) {
  gen::PlmRecord r = record(10, gen::PlmKindGirder);
  setValue(r, 1, 1, 0.5f);
  ASSERT_TRUE(gen::writePlmRecords(plmPath(), {r}));
  setCase("-1   ");
  s.data.results.WindowCaseFileNumbers[0] = 4;
  std::int16_t error = 1;
  ReadCheckValueFile(s, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(s.data.results.WindowCaseFileNumbers[0], 1);
  EXPECT_EQ(s.CheckCase, -1);
  EXPECT_EQ(ratio(1)[0], 0.5f); // an unknown case takes both durations
}

// Writes `bytes` as the check-value file.
void writeBytes(const std::string &path, const std::string &bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string fileBytes(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(CheckFileFixture, BadFilesShowTheirMessageAndEndTheChain) {
  gen::PlmRecord good = record(10, gen::PlmKindGirder);
  setValue(good, 1, 1, 0.44f);
  gen::PlmRecord unknown = record(15, gen::PlmKindGirder); // between two beams
  setValue(unknown, 1, 1, 0.8f);
  gen::PlmRecord last = record(99999, gen::PlmKindGirder); // not "the last beam" here
  gen::PlmRecord negative = record(-20, gen::PlmKindGirder);
  gen::PlmRecord nan = record(20, gen::PlmKindGirder);
  setValue(nan, 3, 2, std::numeric_limits<float>::quiet_NaN());
  gen::PlmRecord after = record(30, gen::PlmKindColumn);
  setValue(after, 1, 1, 0.7f);

  ASSERT_TRUE(gen::writePlmRecords(plmPath(), {good}));
  const std::string oneRecord = fileBytes(plmPath());

  struct Row {
    const char *what;
    std::function<void()> write;
    std::string_view message;
    std::int16_t error;
    engine::CheckRatioRow beam1, beam3; // afterwards; {0.9, 0.9} = untouched
  };
  const engine::CheckRatioRow untouched{0.9f, 0.9f}, zero{0.0f, 0.0f};
  const Row table[] = {
      {"missing file", [&] { fs::remove(plmPath()); }, diagrams::NoCheckFileText, 1, untouched,
       untouched},
      {"two bytes", [&] { writeBytes(plmPath(), "\x4b\x00"); }, diagrams::EmptyCheckFileText, 1,
       untouched, untouched},
      {"header and first record only", [&] { writeBytes(plmPath(), oneRecord.substr(0, 213)); }, "",
       0, zero, zero},
      {"trailing piece shorter than a record",
       [&] { writeBytes(plmPath(), oneRecord + std::string(100, '\x01')); },
       "",
       0,
       {0.44f, 0.0f},
       zero},
      {"member not a beam",
       [&] {
         ASSERT_TRUE(gen::writePlmRecords(plmPath(), {good, unknown, after}));
       },
       diagrams::BadCheckDataText,
       1,
       {0.44f, 0.0f},
       zero},
      {"99999 names no beam",
       [&] {
         ASSERT_TRUE(gen::writePlmRecords(plmPath(), {last, good}));
       },
       diagrams::BadCheckDataText, 1, zero, zero},
      {"negative member number",
       [&] {
         ASSERT_TRUE(gen::writePlmRecords(plmPath(), {good, negative}));
       },
       diagrams::BadCheckDataText,
       1,
       {0.44f, 0.0f},
       zero},
      {"value that is no number",
       [&] {
         ASSERT_TRUE(gen::writePlmRecords(plmPath(), {good, nan, after}));
       },
       diagrams::BadCheckDataText,
       1,
       {0.44f, 0.0f},
       zero},
  };
  for (const Row &r : table) {
    r.write();
    boxes.shown.clear();
    s.CheckRatioTable[0][1] = s.CheckRatioTable[0][3] = untouched;
    s.DialogId = 32;
    setCase("5    ");
    std::int16_t error = 9;
    ReadCheckValueFile(s, error);
    EXPECT_EQ(error, r.error) << r.what;
    EXPECT_EQ(ratio(1), r.beam1) << r.what;
    EXPECT_EQ(ratio(3), r.beam3) << r.what;
    if (r.message.empty()) {
      EXPECT_TRUE(boxes.shown.empty()) << r.what;
      EXPECT_EQ(s.DialogId, 32) << r.what;
    } else {
      ASSERT_EQ(boxes.shown.size(), 1u) << r.what;
      EXPECT_EQ(boxes.shown[0].text, r.message) << r.what;
      EXPECT_EQ(boxes.shown[0].title, "") << r.what;
      EXPECT_EQ(s.DialogId, 0) << r.what;
    }
  }
}

TEST(CheckFileNumbers, LeadingNumberReadsTheCaseField) {
  EXPECT_EQ(diagrams::LeadingNumber("-1   "), -1);
  EXPECT_EQ(diagrams::LeadingNumber(" 3"), 3);
  EXPECT_EQ(diagrams::LeadingNumber("12ab"), 12);
  EXPECT_EQ(diagrams::LeadingNumber("     "), 0);
  EXPECT_EQ(diagrams::LeadingNumber("x1"), 0);
  EXPECT_EQ(diagrams::LeadingNumber("99999999999999"), INT32_MAX);
}

} // namespace
} // namespace checks_test
