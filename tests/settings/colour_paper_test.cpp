#include <gtest/gtest.h>

#include "data/colour_names.h"
#include "data/paper_sizes.h"
#include "platform/settings_store.h"
#include "test_support.h"

using namespace qora::data;

TEST(ColorNames, EveryNameAndValueBothWays) {
  const std::pair<const char *, std::int32_t> table[] = {
      {"White", 0xFFFFFF},       {"Red", 0x0000FF},       {"Blue", 0xFF0000},
      {"Yellow", 0x00FFFF},      {"Green", 0x00FF00},     {"Cyan", 0xFFFF00},
      {"Magenta", 0xFF00FF},     {"Black", 0x000000},     {"Brawn", 0x000080},
      {"DarkGreen", 0x008000},   {"Olive", 0x008080},     {"NavyBlue", 0x800000},
      {"DarkMagenta", 0x800080}, {"BlueGreen", 0x808000}, {"Gray", 0x808080},
      {"Silver", 0xC0C0C0}};
  ASSERT_EQ(ColorNameTable.size(), std::size(table));
  for (size_t i = 0; i < std::size(table); ++i) {
    const auto &[name, value] = table[i];
    EXPECT_EQ(ColorNameTable[i].name, name);
    bool missed = true;
    EXPECT_EQ(ColorNameToRgb(name, missed), value) << name;
    EXPECT_FALSE(missed);
    missed = true;
    EXPECT_EQ(RgbToColorName(value, missed), name);
    EXPECT_FALSE(missed);
  }
}

TEST(ColorNames, MissesGiveWhiteAndSetTheFlag) {
  for (const char *name : {"silver", "SILVER", "", "Purple", " Red", "Brown", "Grey"}) {
    bool missed = false;
    EXPECT_EQ(ColorNameToRgb(name, missed), 0xFFFFFF) << name;
    EXPECT_TRUE(missed) << name;
  }
  for (std::int32_t value : {0x123456, 0x7F7F7F, 0x01000000, -1}) {
    bool missed = false;
    EXPECT_EQ(RgbToColorName(value, missed), "White");
    EXPECT_TRUE(missed);
  }
}

TEST(PaperSizes, CodesAndIndexes) {
  const char *codes[] = {"A0", "A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5", "Free"};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(PaperSizeIndexFromCode(codes[i]), i);
    EXPECT_EQ(PaperSizeCode(std::int16_t(i)), codes[i]);
  }
  for (const char *bad : {"a2", "free", "A5", "", " A2"})
    EXPECT_EQ(PaperSizeIndexFromCode(bad), 0);
  EXPECT_EQ(PaperSizeCode(-1), "");
  EXPECT_EQ(PaperSizeCode(11), "");
}

TEST(PaperSizes, ReadOrSavePaperSize) {
  qora::testing::TempFolder dir;
  auto store = qora::platform::SettingsStore::atPath(dir.str("s.ini"));
  DrawingSettings s;
  EXPECT_EQ(ReadOrSavePaperSize(store, s, 0), 2); // missing key: A2
  store.set("3DDrawingParameter", "PlotterPaperSize", "Free");
  EXPECT_EQ(ReadOrSavePaperSize(store, s, 0), 10);
  store.set("3DDrawingParameter", "PlotterPaperSize", "a2");
  EXPECT_EQ(ReadOrSavePaperSize(store, s, 2), 0);

  s.PlotterPaperSizeIndex = 9;
  EXPECT_EQ(ReadOrSavePaperSize(store, s, 1), 0);
  EXPECT_EQ(store.get("3DDrawingParameter", "PlotterPaperSize"), "B5");
  s.PlotterPaperSizeIndex = 12;
  ReadOrSavePaperSize(store, s, 1);
  EXPECT_EQ(store.get("3DDrawingParameter", "PlotterPaperSize", "?"), "");
  EXPECT_EQ(ReadOrSavePaperSize(store, s, 0), 0);
}
