// The from/to number fields and the number texts the dialogs share.
#include <gtest/gtest.h>

#include <string>

#include "engine/view_dialog_common.h"
#include "engine/view_dialog_range_field.h"

namespace views_test {
namespace {

using namespace qora::engine;

struct FieldCase {
  const char *displayed;
  const char *accepted;
  bool ok;
  const char *result; // when ok
};

TEST(RangeField, LeavingTheFieldChecksAndShortensTheText) {
  const FieldCase cases[] = {
      {"007", "", true, "7"},      {"0", "", true, ""},          {"00000", "3", true, ""},
      {" 12", "", true, "12"},     {"12 ", "", true, "12"},      {"1 2", "", false, ""},
      {" ", "", false, ""},        {"-5", "", true, "-5"},       {"1E+09", "", false, ""},
      {"9E+99", "", false, ""},    {"1e999", "", false, ""},     {"1E+03", "", true, "1000"},
      {"1.50", "", true, "1.5"},   {"99999", "", true, "99999"}, {"99999.5", "", false, ""},
      {"-99999.5", "", false, ""}, {"100000", "", false, ""},    {"abc", "", false, ""},
      {"-", "", false, ""},        {".", "", false, ""},         {"1E", "", false, ""},
      {"", "45", true, ""},        {"12", "12", true, "12"},
  };
  for (const FieldCase &c : cases) {
    SCOPED_TRACE(std::string("displayed '") + c.displayed + "' accepted '" + c.accepted + "'");
    const RangeFieldCheck r = CheckRangeFieldText(c.displayed, c.accepted);
    EXPECT_EQ(r.accepted, c.ok);
    if (c.ok) {
      EXPECT_EQ(r.text, c.result);
    }
  }
}

TEST(RangeField, LoadsAndReadsStoredNumbers) {
  EXPECT_EQ(RangeFieldLoadText(0), "");
  EXPECT_EQ(RangeFieldLoadText(-5), "-5");
  EXPECT_EQ(RangeFieldLoadText(99999), "99999");
  const std::pair<const char *, int> reads[] = {{"", 0},      {"2.5", 2},       {"3.5", 4},
                                                {" 1 2", 12}, {"-5", -5},       {"abc", 0},
                                                {"7x", 7},    {"1E+09", 99999}, {"-1E9", -99999}};
  for (const auto &[text, value] : reads) {
    SCOPED_TRACE(text);
    EXPECT_EQ(RangeFieldValue(text), value);
  }
}

TEST(DialogTexts, NumbersInTheirTextForms) {
  const std::pair<float, const char *> singles[] = {
      {0.0f, "0"},         {35.26442f, "35.26442"}, {-2.5f, "-2.5"},  {12345678.0f, "1.234568E+07"},
      {0.00001f, "1E-05"}, {0.0001f, "0.0001"},     {1e38f, "1E+38"}, {-9999999.0f, "-9999999"}};
  for (const auto &[value, text] : singles)
    EXPECT_EQ(SingleText(value), text) << value;
  EXPECT_EQ(OneDecimalText(35.26442), "35.3");
  EXPECT_EQ(OneDecimalText(-30), "-30.0");
  EXPECT_EQ(OneDecimalText(315), "315.0");
  EXPECT_EQ(OneDecimalText(-0.04), "0.0");
}

TEST(DialogTexts, NumericTestAndLeadingNumber) {
  const std::pair<const char *, bool> numeric[] = {
      {"12", true}, {" 12 ", true}, {"-1.5e3", true}, {"+.5", true}, {"1.", true},  {"1 2", false},
      {"", false},  {" ", false},   {"-", false},     {"1e", false}, {"e5", false}, {"1,5", false}};
  for (const auto &[text, ok] : numeric)
    EXPECT_EQ(IsNumericText(text), ok) << text;
  EXPECT_EQ(LeadingNumberValue("12abc"), 12);
  EXPECT_EQ(LeadingNumberValue(" - 1 2"), -12);
  EXPECT_EQ(LeadingNumberValue("abc"), 0);
  EXPECT_EQ(LeadingNumberValue("1e2"), 100);
  EXPECT_FALSE(LeadingSingleValue("9E99").has_value());
  EXPECT_FALSE(LeadingSingleValue("-1e39").has_value());
  EXPECT_EQ(LeadingSingleValue("1e38").value(), 1e38f);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
}

} // namespace
} // namespace views_test
