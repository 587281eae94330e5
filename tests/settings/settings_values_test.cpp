#include <gtest/gtest.h>

#include <optional>

#include "data/settings_values.h"

using namespace qora::data;

TEST(SettingValues, Numbers) {
  const std::pair<const char *, std::optional<float>> cases[] = {
      {"2.5", 2.5f},           {"41", 41.0f},
      {" 8 ", 8.0f},           {"+3", 3.0f},
      {"-0.25", -0.25f},       {".5", 0.5f},
      {"1e2", 100.0f},         {"58.4", 58.4f},
      {"", std::nullopt},      {" ", std::nullopt},
      {"+", std::nullopt},     {"+-2", std::nullopt},
      {"--2", std::nullopt},   {"1,5", std::nullopt},
      {"2.5cm", std::nullopt}, {"abc", std::nullopt},
      {"nan", std::nullopt},   {"inf", std::nullopt},
      {"1e999", std::nullopt}, {"0x10", std::nullopt}};
  for (const auto &[text, value] : cases)
    EXPECT_EQ(parseSettingNumber(text), value) << text;
}

TEST(SettingValues, NumbersAreWrittenInTheirShortestForm) {
  const std::pair<float, const char *> cases[] = {{2.5f, "2.5"},
                                                  {41.0f, "41"},
                                                  {0.0f, "0"},
                                                  {-0.0f, "0"},
                                                  {58.4f, "58.4"},
                                                  {-1.25f, "-1.25"},
                                                  {0.1f, "0.1"},
                                                  // Print scales and denominators: no exponent.
                                                  {100000.0f, "100000"},
                                                  {2500000.0f, "2500000"},
                                                  {0.0001f, "0.0001"},
                                                  {1e20f, "1e+20"}};
  for (const auto &[value, text] : cases) {
    EXPECT_EQ(formatSettingNumber(value), text);
    EXPECT_EQ(parseSettingNumber(formatSettingNumber(value)), value) << text;
  }
}

TEST(SettingValues, TruthAndRoundedIntegers) {
  const std::pair<const char *, std::optional<bool>> truths[] = {
      {"True", true},       {"TRUE", true},          {"true", true},
      {"False", false},     {"fAlSe", false},        {"yes", std::nullopt},
      {"-1", std::nullopt}, {" True", std::nullopt}, {"", std::nullopt}};
  for (const auto &[text, value] : truths)
    EXPECT_EQ(parseSettingTruth(text), value) << text;

  const std::pair<const char *, std::optional<std::int16_t>> integers[] = {
      {"1.5", 2},          {"2.5", 2},        {"0.5", 0},
      {"-1.5", -2},        {"32767", 32767},  {"32768", std::nullopt},
      {"x", std::nullopt}, {"", std::nullopt}};
  for (const auto &[text, value] : integers)
    EXPECT_EQ(parseSettingRoundedInteger(text), value) << text;
}
