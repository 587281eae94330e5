// The byte layout of the registration records: every field of the current
// record at its offset and back, the index record, the three older layouts
// as their conversion reads them, titles in code page 932, and the rounding
// of scale factors and record lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "registration/entry_codec.h"
#include "registration/entry_files.h"
#include "registration_fixture.h"

namespace qora::registration::test {
namespace {

// A record whose every field holds a value of its own.
EntryRecord distinctRecord() {
  EntryRecord r;
  std::int32_t n = 1;
  auto next16 = [&] { return std::int16_t(-(n++)); };
  auto next32 = [&] { return std::int32_t(100000 + n++); };
  r.Number = 7;
  r.Title = TitleFromText("第３架構　Ｙ通り");
  for (int k = 1; k <= 40; ++k)
    r.LayerOrders[std::size_t(k)] = next16();
  r.GlobalAxesOrder = next16();
  for (float &v : r.RangeLimits)
    v = float(n++) + 0.25f;
  for (EntryList *l : {&r.NodeList, &r.BeamList, &r.TrussList, &r.WallList})
    for (auto &v : *l)
      v = next32();
  for (auto &v : r.NumberOrders)
    v = next16();
  for (auto &v : r.NodeNumberRange)
    v = next32();
  for (auto &v : r.MemberNumberRanges)
    v = next32();
  for (auto &v : r.MemberNumberOptions)
    v = next16();
  for (auto &v : r.SupportRange)
    v = next32();
  for (auto &v : r.SupportDofs)
    v = next16();
  for (auto &v : r.SectionNameFlags)
    v = next16();
  for (auto &v : r.EndConditionRange)
    v = next32();
  for (auto &v : r.LocalAxisRange)
    v = next32();
  for (EntryDiagramBlock *b : {&r.DeformationBlock, &r.MomentBlock, &r.ShearBlock, &r.AxialBlock}) {
    for (auto &v : b->Settings)
      v = next16();
    b->Spare = next32();
    for (auto &l : b->Lists)
      for (auto &v : l)
        v = next32();
  }
  for (EntryDirectedBlock *b : {&r.ReactionBlock, &r.NodalLoadBlock, &r.ForcedDisplacementBlock}) {
    for (auto &v : b->Range)
      v = next32();
    for (auto &v : b->Directions)
      v = next16();
    b->ShowValues = next16();
  }
  r.ViewBlock.Projection = 1;
  r.ViewBlock.ViewAngles = {30.5f, -45.25f, 12.0f};
  r.ViewBlock.Eye = {1.5f, -2.5f, 3.75f};
  for (auto &v : r.CmqLoadBlock.Range)
    v = next32();
  for (auto &v : r.MemberLoadBlock.Range)
    v = next32();
  for (auto &v : r.TemperatureLoadBlock.Range)
    v = next32();
  r.TemperatureLoadBlock.ShowValues = next16();
  for (auto &v : r.CheckBlock.CheckSettings)
    v = next16();
  for (auto &v : r.CheckBlock.CheckListM)
    v = next32();
  for (auto &v : r.CheckBlock.CheckListQ)
    v = next32();
  r.CalcLabelModes = {next16(), next16()};
  return r;
}

TEST(EntryRecordLayout, EveryFieldSitsAtItsOffsetAndComesBack) {
  const EntryRecord r = distinctRecord();
  const Bytes b = EncodeEntryRecord(r);
  ASSERT_EQ(b.size(), 4918u);
  EXPECT_EQ(DecodeEntryRecord(b.data()), r);

  struct Field {
    const char *name;
    std::size_t offset;
    std::int64_t expected;
    int width; // 2 or 4 (integers)
  };
  const Field fields[] = {
      {"Number", 0, r.Number, 2},
      {"LayerOrders 1", 52, r.LayerOrders[1], 2},
      {"LayerOrders 40", 130, r.LayerOrders[40], 2},
      {"GlobalAxesOrder", 132, r.GlobalAxesOrder, 2},
      {"NodeList 0", 158, r.NodeList[0], 4},
      {"NodeList 61", 402, r.NodeList[61], 4},
      {"BeamList 0", 406, r.BeamList[0], 4},
      {"TrussList 0", 654, r.TrussList[0], 4},
      {"WallList 0", 902, r.WallList[0], 4},
      {"NumberOrders 1", 1150, r.NumberOrders[0], 2},
      {"NodeNumberRange to", 1162, r.NodeNumberRange[1], 4},
      {"MemberNumberRanges walls to", 1186, r.MemberNumberRanges[5], 4},
      {"MemberNumberOptions 1", 1190, r.MemberNumberOptions[0], 2},
      {"SupportRange from", 1196, r.SupportRange[0], 4},
      {"SupportDofs 6", 1214, r.SupportDofs[5], 2},
      {"SectionNameFlags 1", 1216, r.SectionNameFlags[0], 2},
      {"EndConditionRange from", 1222, r.EndConditionRange[0], 4},
      {"LocalAxisRange to", 1234, r.LocalAxisRange[1], 4},
      {"Deformation Settings 1", 1238, r.DeformationBlock.Settings[0], 2},
      {"Deformation Spare", 1246, r.DeformationBlock.Spare, 4},
      {"Deformation list 1", 1250, r.DeformationBlock.Lists[0][0], 4},
      {"Deformation list 3 end", 1990, r.DeformationBlock.Lists[2][61], 4},
      {"Moment Settings 1", 1994, r.MomentBlock.Settings[0], 2},
      {"Shear Settings 1", 2750, r.ShearBlock.Settings[0], 2},
      {"Axial Settings 4", 3512, r.AxialBlock.Settings[3], 2},
      {"Reaction from", 4262, r.ReactionBlock.Range[0], 4},
      {"Reaction direction 1", 4274, r.ReactionBlock.Directions[0], 2},
      {"Reaction values", 4288, r.ReactionBlock.ShowValues, 2},
      {"Projection", 4290, r.ViewBlock.Projection, 2},
      {"Nodal from", 4316, r.NodalLoadBlock.Range[0], 4},
      {"Nodal values", 4342, r.NodalLoadBlock.ShowValues, 2},
      {"Cmq from", 4344, r.CmqLoadBlock.Range[0], 4},
      {"Member from", 4356, r.MemberLoadBlock.Range[0], 4},
      {"Forced from", 4368, r.ForcedDisplacementBlock.Range[0], 4},
      {"Temperature from", 4396, r.TemperatureLoadBlock.Range[0], 4},
      {"Temperature values", 4408, r.TemperatureLoadBlock.ShowValues, 2},
      {"CheckSettings 1", 4410, r.CheckBlock.CheckSettings[0], 2},
      {"CheckListM 0", 4418, r.CheckBlock.CheckListM[0], 4},
      {"CheckListQ 0", 4666, r.CheckBlock.CheckListQ[0], 4},
      {"CalcLabelModes 2", 4916, r.CalcLabelModes[1], 2},
  };
  for (const Field &f : fields) {
    const std::int64_t got = f.width == 2 ? get16(b, f.offset) : get32(b, f.offset);
    EXPECT_EQ(got, f.expected) << f.name;
  }
  EXPECT_EQ(getF(b, 134), r.RangeLimits[0]);
  EXPECT_EQ(getF(b, 154), r.RangeLimits[5]);
  EXPECT_EQ(getF(b, 4292), 30.5f);
  EXPECT_EQ(getF(b, 4300), 12.0f);
  EXPECT_EQ(getF(b, 4304), 1.5f);
  EXPECT_EQ(getF(b, 4312), 3.75f);
  EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 52), r.Title);
}

TEST(EntryRecordLayout, IndexRecordIsNumberThenFiftyTitleBytes) {
  EntryIndexRecord r;
  r.Number = -3;
  r.Title = TitleFromText("ﾀｲﾄﾙ");
  const Bytes b = EncodeEntryIndexRecord(r);
  ASSERT_EQ(b.size(), 52u);
  EXPECT_EQ(get16(b, 0), -3);
  EXPECT_EQ(b[2], 0xC0); // ﾀ
  EXPECT_EQ(b[51], ' ');
  const EntryIndexRecord back = DecodeEntryIndexRecord(b.data());
  EXPECT_EQ(back.Number, -3);
  EXPECT_EQ(TitleText(back.Title), "ﾀｲﾄﾙ");
}

// Offsets of the fields of the older layouts.
struct OldLayout {
  EntryGeneration generation;
  int length;
  int orderWords;
  std::size_t globalAxes, viewAngles, rangeLimits, nodeList, numberOrders, nodeNumberRange,
      memberNumberRanges, memberNumberOptions, supportRange, supportDofs, sectionNameFlags,
      endCondition, localAxis, deformation, viewBlock, nodalLoad, cmq, member, forced, temperature,
      check, calcModes;
};

constexpr std::size_t None = 0;

const OldLayout OldLayouts[] = {
    {EntryGeneration::G2222,
     2222,
     20,
     92,
     94,
     106,
     130,
     626,
     634,
     638,
     650,
     656,
     660,
     672,
     678,
     682,
     686,
     None,
     None,
     None,
     None,
     None,
     None,
     None,
     None},
    {EntryGeneration::G2522,
     2522,
     40,
     132,
     134,
     146,
     170,
     666,
     674,
     678,
     690,
     696,
     700,
     712,
     718,
     722,
     726,
     None,
     None,
     None,
     None,
     None,
     None,
     2262,
     2518},
    {EntryGeneration::G2600,
     2600,
     40,
     132,
     None,
     134,
     158,
     654,
     662,
     666,
     678,
     684,
     688,
     700,
     706,
     710,
     714,
     2250,
     2276,
     2298,
     2304,
     2310,
     2332,
     2340,
     2596},
};

class OldLayoutTest : public ::testing::TestWithParam<OldLayout> {};

TEST_P(OldLayoutTest, ConversionReadsEveryFieldWithItsSign) {
  const OldLayout &L = GetParam();
  Bytes b(std::size_t(L.length), 0);
  put16(b, 0, 12);
  const EntryTitle title = TitleFromText("旧形式の登録");
  std::copy(title.begin(), title.end(), b.begin() + 2);
  for (int k = 1; k <= L.orderWords; ++k)
    put16(b, 52 + 2 * std::size_t(k - 1), std::int16_t(k == 11 ? 100 : k));
  put16(b, L.globalAxes, 100);
  if (L.viewAngles != None) {
    putF(b, L.viewAngles, 20.0f);
    putF(b, L.viewAngles + 4, 300.0f);
    putF(b, L.viewAngles + 8, 5.0f);
  }
  for (int k = 0; k < 6; ++k)
    putF(b, L.rangeLimits + 4 * std::size_t(k), float(k) - 2.5f);
  // The four frame lists: a large value, a negative one, 32767 and -99999's
  // 16-bit remains must not be translated; slot 61 is not carried over.
  for (int list = 0; list < 4; ++list) {
    const std::size_t at = L.nodeList + 124 * std::size_t(list);
    put16(b, at, 32767);
    put16(b, at + 2, -1);
    put16(b, at + 4, std::int16_t(list + 1));
    put16(b, at + 120, 60);
    put16(b, at + 122, 61);
  }
  put16(b, L.numberOrders, 1);
  put16(b, L.numberOrders + 6, 100);
  put16(b, L.nodeNumberRange, -5);
  put16(b, L.nodeNumberRange + 2, 32767);
  put16(b, L.memberNumberRanges + 10, -32768);
  put16(b, L.memberNumberOptions + 4, 1);
  put16(b, L.supportRange + 2, 77);
  put16(b, L.supportDofs + 10, 1);
  put16(b, L.sectionNameFlags + 2, 1);
  put16(b, L.endCondition, 3);
  put16(b, L.localAxis + 2, 4);
  for (int d = 0; d < 4; ++d) {
    const std::size_t at = L.deformation + 384 * std::size_t(d);
    for (int w = 0; w < 4; ++w)
      put16(b, at + 2 * std::size_t(w), std::int16_t(10 * (d + 1) + w + 1));
    put16(b, at + 8, 999); // spare, never read
    put16(b, at + 12, -7);
    put16(b, at + 260 + 120, 8);
  }
  if (L.viewBlock != None) {
    put16(b, L.viewBlock, 1);
    putF(b, L.viewBlock + 2, 20.0f);
    putF(b, L.viewBlock + 6, 300.0f);
    putF(b, L.viewBlock + 10, 5.0f);
    putF(b, L.viewBlock + 14, 9.0f);
    putF(b, L.viewBlock + 22, -9.0f);
    put16(b, L.nodalLoad, -2);
    put16(b, L.nodalLoad + 2, 40);
    put16(b, L.nodalLoad + 4, 555); // spare
    put16(b, L.nodalLoad + 6, 1);
    put16(b, L.nodalLoad + 18, 1); // seventh direction, not carried
    put16(b, L.nodalLoad + 20, 1);
    put16(b, L.cmq + 2, 30);
    put16(b, L.member, 3);
    put16(b, L.forced + 16, 1);
    put16(b, L.temperature + 2, -4);
    put16(b, L.temperature + 6, 1);
  }
  if (L.check != None) {
    put16(b, L.check, 2);
    put16(b, L.check + 6, 1);
    put16(b, L.check + 8, -12);
    put16(b, L.check + 132 + 120, 14);
    put16(b, L.calcModes, 1);
    put16(b, L.calcModes + 2, 2);
  }

  const EntryRecord r = DecodeOldEntryRecord(b.data(), L.generation);
  const bool has2600 = L.generation == EntryGeneration::G2600;
  EXPECT_EQ(r.Number, 12);
  EXPECT_EQ(r.Title, title);
  EXPECT_EQ(r.LayerOrders[1], 1);
  EXPECT_EQ(r.LayerOrders[11], 100);
  EXPECT_EQ(r.LayerOrders[14], 14);
  EXPECT_EQ(r.LayerOrders[15], has2600 ? 15 : 0);
  EXPECT_EQ(r.LayerOrders[20], has2600 ? 20 : 0);
  EXPECT_EQ(r.LayerOrders[31], L.orderWords == 40 ? 31 : 0);
  EXPECT_EQ(r.LayerOrders[32], L.orderWords == 40 ? 32 : 0);
  EXPECT_EQ(r.LayerOrders[25], 0);
  EXPECT_EQ(r.GlobalAxesOrder, 100);
  EXPECT_EQ(r.RangeLimits[0], -2.5f);
  EXPECT_EQ(r.RangeLimits[5], 2.5f);
  for (const EntryList *l : {&r.NodeList, &r.BeamList, &r.TrussList, &r.WallList}) {
    EXPECT_EQ((*l)[0], 32767);
    EXPECT_EQ((*l)[1], -1);
    EXPECT_EQ((*l)[60], 60);
    EXPECT_EQ((*l)[61], 0);
  }
  EXPECT_EQ(r.WallList[2], 4);
  EXPECT_EQ(r.NumberOrders[0], 1);
  EXPECT_EQ(r.NumberOrders[3], 100);
  EXPECT_EQ(r.NodeNumberRange[0], -5);
  EXPECT_EQ(r.NodeNumberRange[1], 32767);
  EXPECT_EQ(r.MemberNumberRanges[5], -32768);
  EXPECT_EQ(r.MemberNumberOptions[2], 1);
  EXPECT_EQ(r.SupportRange[1], 77);
  EXPECT_EQ(r.SupportDofs[5], 1);
  EXPECT_EQ(r.SectionNameFlags[1], 1);
  EXPECT_EQ(r.EndConditionRange[0], 3);
  EXPECT_EQ(r.LocalAxisRange[1], 4);
  EXPECT_EQ(r.DeformationBlock.Settings[0], 0); // word 1 of the deformation means nothing
  EXPECT_EQ(r.DeformationBlock.Settings[1], 12);
  EXPECT_EQ(r.MomentBlock.Settings[0], 21);
  EXPECT_EQ(r.AxialBlock.Settings[3], 44);
  EXPECT_EQ(r.ShearBlock.Spare, 0);
  EXPECT_EQ(r.ShearBlock.Lists[0][0], -7);
  EXPECT_EQ(r.ShearBlock.Lists[2][60], 8);
  EXPECT_EQ(r.ReactionBlock, EntryDirectedBlock{});
  EXPECT_EQ(r.ViewBlock.ViewAngles, (std::array<float, 3>{20.0f, 300.0f, 5.0f}));
  if (has2600) {
    EXPECT_EQ(r.ViewBlock.Projection, 1);
    EXPECT_EQ(r.ViewBlock.Eye, (std::array<float, 3>{9.0f, 0.0f, -9.0f}));
    EXPECT_EQ(r.NodalLoadBlock.Range, (std::array<std::int32_t, 3>{-2, 40, 0}));
    EXPECT_EQ(r.NodalLoadBlock.Directions[0], 1);
    EXPECT_EQ(r.NodalLoadBlock.Directions[6], 0);
    EXPECT_EQ(r.NodalLoadBlock.ShowValues, 1);
    EXPECT_EQ(r.CmqLoadBlock.Range[1], 30);
    EXPECT_EQ(r.MemberLoadBlock.Range[0], 3);
    EXPECT_EQ(r.ForcedDisplacementBlock.Directions[5], 1);
    EXPECT_EQ(r.TemperatureLoadBlock.Range[1], -4);
    EXPECT_EQ(r.TemperatureLoadBlock.ShowValues, 1);
  } else {
    EXPECT_EQ(r.ViewBlock.Projection, 0);
    EXPECT_EQ(r.ViewBlock.Eye, ConvertedRecordEye);
    EXPECT_EQ(r.NodalLoadBlock, EntryDirectedBlock{});
    EXPECT_EQ(r.TemperatureLoadBlock.ShowValues, 0);
  }
  if (L.check != None) {
    EXPECT_EQ(r.CheckBlock.CheckSettings[0], 2);
    EXPECT_EQ(r.CheckBlock.CheckSettings[3], 1);
    EXPECT_EQ(r.CheckBlock.CheckListM[0], -12);
    EXPECT_EQ(r.CheckBlock.CheckListQ[60], 14);
    EXPECT_EQ(r.CalcLabelModes, (std::array<std::int16_t, 2>{1, 2}));
  } else {
    EXPECT_EQ(r.CheckBlock, EntryCheckBlock{});
    EXPECT_EQ(r.CalcLabelModes, (std::array<std::int16_t, 2>{0, 0}));
  }
  // The converted record is a current record of 4918 bytes.
  EXPECT_EQ(DecodeEntryRecord(EncodeEntryRecord(r).data()), r);
}

INSTANTIATE_TEST_SUITE_P(Generations, OldLayoutTest, ::testing::ValuesIn(OldLayouts),
                         [](const auto &info) { return Numbered("G", info.param.length); });

TEST(EntryTitle, TrailingBlanksGoAndDoubleByteCharactersAreNeverSplit) {
  struct Case {
    std::string text;
    std::string shown;
    std::size_t usedBytes;
  };
  std::string kanji25;
  for (int k = 0; k < 25; ++k)
    kanji25 += "架";
  // "a" in front, appended: GCC 12 warns of an overlapping copy (a false
  // -Wrestrict) for `"a" + text`.
  const auto a = [](const std::string &text) { return std::string("a").append(text); };
  const Case cases[] = {
      {"Frame A   ", "Frame A", 7},
      {"", "", 0},
      {kanji25, kanji25, 50},
      {a(kanji25), a(kanji25.substr(0, 24 * 3)), 49}, // the 25th would be split
      {std::string(60, 'b'), std::string(50, 'b'), 50},
  };
  for (const Case &c : cases) {
    const EntryTitle t = TitleFromText(c.text);
    ASSERT_EQ(t.size(), 50u) << c.text;
    EXPECT_EQ(TitleText(t), c.shown) << c.text;
    EXPECT_EQ(t.find_last_not_of(' ') == std::string::npos ? 0 : t.find_last_not_of(' ') + 1,
              c.usedBytes)
        << c.text;
  }
}

TEST(EntryRounding, HalvesGoToTheEvenNeighbourAndRangesAreHeld) {
  const std::pair<double, int> cases[] = {{2.5, 2},     {3.5, 4},       {-2.5, -2},
                                          {0.49, 0},    {4917.5, 4918}, {4918.5, 4918},
                                          {1e9, 32767}, {-1e9, -32768}};
  for (auto [in, out] : cases)
    EXPECT_EQ(RoundHalfEven16(in), out) << in;
  EXPECT_EQ(RoundHalfEven16(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(DerivedRecordLength(3 * 2600 + 1, 3), 2600);
  EXPECT_EQ(DerivedRecordLength(4918 * 2 + 1, 2), 4918); // 4918.5: even
  EXPECT_EQ(DerivedRecordLength(100, 0), 0);
}

} // namespace
} // namespace qora::registration::test
