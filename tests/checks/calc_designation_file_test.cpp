// The calculation-designation reader: lists read back as written, the layer
// switched on, and missing, short and corrupt files.
#include <fstream>

#include "data/records.h"
#include "diagrams/check_files.h"
#include "engine/window_view.h"
#include "tests/checks/check_fixture.h"
#include "tools/gen/frame_gen.h"

namespace checks_test {
namespace {

using diagrams::ReadCalcDesignationFile;

class CalcDesignationFile : public CheckFileFixture {
protected:
  CalcDesignationFile() {
    s.data.dataKind = data::DataKind::InputM;
    EXPECT_TRUE(engine::PrepareWindowViewArrays(s, 0));
  }
};

TEST_F(CalcDesignationFile, ReadsBothListsOfAGeneratedFrame) {
  gen::FrameShape shape;
  shape.baysX = 2, shape.baysY = 1, shape.storeys = 2;
  gen::Frame frame;
  ASSERT_TRUE(gen::buildFrame(shape, frame));
  ASSERT_TRUE(gen::writeCalcDesignation(mcalPath(), frame));
  const gen::CalcDesignation designation = gen::calcDesignation(frame);

  s.WindowViews[0].CalcGroups = engine::LayerState::Kept;
  ASSERT_TRUE(ReadCalcDesignationFile(s));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(s.WindowViews[0].CalcGroups, engine::LayerState::Pending);
  EXPECT_EQ(s.RepaintNeeded, 1);
  ASSERT_EQ(s.CalcGroupCountG, int(designation.girders.size()));
  ASSERT_EQ(s.CalcGroupCountC, int(designation.columns.size()));
  for (int e = 1; e <= s.CalcGroupCountG; ++e) {
    const auto &want = designation.girders[std::size_t(e - 1)];
    const auto &got = s.CalcGroupListG[std::size_t(e)];
    EXPECT_EQ(got.MemberRef, want.member);
    EXPECT_EQ(got.GroupNumber, want.group);
    EXPECT_EQ(got.Label, want.label + std::string(6 - want.label.size(), ' '));
  }
  EXPECT_EQ(s.CalcGroupListC[1].MemberRef, frame.beams[0].number);
  EXPECT_LT(s.CalcGroupListC[2].MemberRef, 0); // the storey's columns as one range
}

TEST_F(CalcDesignationFile, LabelsAreCodePageTextAndZeroPaddingReadsAsBlanks) {
  gen::CalcDesignation designation;
  designation.girders = {{5, 1, "大梁"}};
  ASSERT_TRUE(gen::writeCalcDesignationFile(mcalPath(), designation));
  // Replace the blank padding of the label by zero bytes.
  std::fstream f(mcalPath(), std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4 + 8 + 4);
  f.write("\0\0", 2);
  f.close();
  ASSERT_TRUE(ReadCalcDesignationFile(s));
  EXPECT_EQ(s.CalcGroupListG[1].Label, "大梁  ");
  EXPECT_EQ(s.CalcGroupCountC, 0);
}

std::string i32(std::int32_t v) {
  std::string b(4, '\0');
  data::putI32(reinterpret_cast<unsigned char *>(b.data()), v);
  return b;
}
std::string entry(std::int32_t member, std::int32_t group, const char *label) {
  std::string l(label);
  l.resize(6, ' ');
  return i32(member) + i32(group) + l;
}

TEST_F(CalcDesignationFile, BadFilesLeaveTheListsAsTheyWere) {
  gen::CalcDesignation earlier;
  earlier.girders = {{1, 1, "G1"}, {-5, 1, "G1"}};
  earlier.columns = {{7, 2, "C2"}};
  ASSERT_TRUE(gen::writeCalcDesignationFile(mcalPath(), earlier));
  ASSERT_TRUE(ReadCalcDesignationFile(s));

  struct Row {
    const char *what;
    bool present;
    std::string bytes;
    std::string_view message; // empty: none
  };
  const Row table[] = {
      {"missing", false, "", diagrams::NoCalcDesignationFileText},
      {"two bytes", true, std::string(2, '\0'), diagrams::EmptyCalcDesignationFileText},
      {"G records cut short", true, i32(3) + entry(1, 1, "A") + entry(2, 1, "B"), ""},
      {"no C count", true, i32(1) + entry(1, 1, "A"), ""},
      {"C count cut short", true, i32(0) + i32(2) + entry(1, 1, "A") + "xy", ""},
      {"negative count", true, i32(-1) + i32(0), ""},
      {"count far beyond the file", true, i32(0x7fffffff) + i32(0) + entry(1, 1, "A"), ""},
  };
  for (const Row &r : table) {
    fs::remove(mcalPath());
    if (r.present) {
      std::ofstream f(mcalPath(), std::ios::binary);
      f.write(r.bytes.data(), std::streamsize(r.bytes.size()));
    }
    boxes.shown.clear();
    s.WindowViews[0].CalcGroups = 0;
    EXPECT_FALSE(ReadCalcDesignationFile(s)) << r.what;
    if (r.message.empty()) {
      EXPECT_TRUE(boxes.shown.empty()) << r.what;
    } else {
      ASSERT_EQ(boxes.shown.size(), 1u) << r.what;
      EXPECT_EQ(boxes.shown[0].text, r.message) << r.what;
    }
    EXPECT_EQ(s.WindowViews[0].CalcGroups, 0) << r.what;
    ASSERT_EQ(s.CalcGroupCountG, 2) << r.what;
    EXPECT_EQ(s.CalcGroupListG[2].MemberRef, -5) << r.what;
    ASSERT_EQ(s.CalcGroupCountC, 1) << r.what;
    EXPECT_EQ(s.CalcGroupListC[1].Label, "C2    ") << r.what;
  }
}

TEST_F(CalcDesignationFile, EmptyListsAndTrailingBytesAreAccepted) {
  std::ofstream(mcalPath(), std::ios::binary)
      << i32(0) << i32(1) << entry(9999, 4, "C") << "trailing";
  ASSERT_TRUE(ReadCalcDesignationFile(s));
  EXPECT_EQ(s.CalcGroupCountG, 0);
  EXPECT_EQ(s.CalcGroupCountC, 1);
  EXPECT_EQ(s.CalcGroupListC[1].MemberRef, 9999);
  EXPECT_EQ(s.CalcGroupListC[1].GroupNumber, 4);
}

} // namespace
} // namespace checks_test
