#include <gtest/gtest.h>

#include "platform/key_filter.h"
#include "platform/message_box.h"

using namespace qora::platform;

namespace {
// Types one character into a box the way the key-press and change handlers
// of a text box drive the filter; returns the box's text afterwards.
std::string type(NumericFilter f, KeyFilterGlobals &g, MessageBoxes &m, std::string text,
                 char32_t key) {
  FilterNumericKey(f, g, m, 0, text, key);
  if (key == 0) return text; // cancelled: no change event
  std::string changed = text;
  if (key == 8) {
    if (!changed.empty()) changed.pop_back();
  } else if (key == 13) {
    changed += "\r\n"; // as a multi-line box takes Enter
  } else {
    changed += char(key);
  }
  if (changed == text) return text;
  RestoreRejectedText(g, changed);
  std::string again = changed; // writing the text back raises the event again
  RestoreRejectedText(g, again);
  EXPECT_EQ(again, changed);
  return changed;
}
} // namespace

TEST(KeyFilters, WhichCharactersEachFilterTakes) {
  struct Row {
    NumericFilter filter;
    const char *accepted;
    const char *rejected;
  };
  const Row rows[] = {
      {NumericFilter::Digit, "0123456789", "-+.Eea,/"},
      {NumericFilter::SignedInteger, "0123456789-", "+.Eea,"},
      {NumericFilter::UnsignedReal, "0123456789.", "-+Eea,"},
      {NumericFilter::SignedReal, "0123456789+-.", "Eea,"},
      {NumericFilter::RealExponent, "0123456789+-.Ee", "ad,x"},
  };
  for (const auto &row : rows) {
    for (const char *p = row.accepted; *p; ++p) {
      KeyFilterGlobals g;
      ScriptedMessageBoxes m;
      char32_t key = char32_t(*p);
      EXPECT_FALSE(FilterNumericKey(row.filter, g, m, 0, "12", key));
      EXPECT_EQ(key, char32_t(*p)) << *p;
      EXPECT_EQ(g.KeyFilterState, KeyAccepted) << *p;
      EXPECT_TRUE(m.shown.empty()) << *p;
      EXPECT_EQ(g.KeyFilterSavedText, "12");
    }
    for (const char *p = row.rejected; *p; ++p) {
      KeyFilterGlobals g;
      ScriptedMessageBoxes m;
      char32_t key = char32_t(*p);
      FilterNumericKey(row.filter, g, m, 0, "12", key);
      EXPECT_EQ(key, 0u) << *p;
      EXPECT_EQ(g.KeyFilterState, KeyRejected) << *p;
      ASSERT_EQ(m.shown.size(), 1u) << *p;
      EXPECT_EQ(m.shown[0].text, "数字以外の入力はできません。");
      EXPECT_EQ(m.shown[0].title, "");
      EXPECT_EQ(m.shown[0].buttons, Buttons::Ok);
    }
  }
}

TEST(KeyFilters, BlankBackspaceAndNoBreakSpaceAreLeftAlone) {
  for (char32_t c : {char32_t(8), char32_t(32), char32_t(160)}) {
    KeyFilterGlobals g;
    ScriptedMessageBoxes m;
    char32_t key = c;
    FilterDigitKey(g, m, 0, "5", key);
    EXPECT_EQ(key, c);
    EXPECT_EQ(g.KeyFilterState, KeyLeftAlone);
    EXPECT_TRUE(m.shown.empty());
  }
}

TEST(KeyFilters, NonAsciiCharacterIsRejected) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  char32_t key = U'１'; // a full-width digit
  FilterSignedRealKey(g, m, 0, "", key);
  EXPECT_EQ(key, 0u);
  EXPECT_EQ(m.shown.size(), 1u);
}

TEST(KeyFilters, SilentFilterAcceptsEverything) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  char32_t key = U'x';
  FilterDigitKey(g, m, 1, "1", key);
  EXPECT_EQ(key, U'x');
  EXPECT_EQ(g.KeyFilterState, KeyAccepted);
  key = U'.';
  FilterUnsignedRealKey(g, m, 1, "1.5", key);
  EXPECT_EQ(g.KeyFilterState, KeyAccepted);
  EXPECT_TRUE(m.shown.empty());
}

TEST(KeyFilters, SecondDecimalPointIsTakenBackWithItsMessage) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  std::string text;
  for (char32_t c : {U'1', U'.', U'5', U'.'})
    text = type(NumericFilter::UnsignedReal, g, m, text, c);
  EXPECT_EQ(text, "1.5");
  ASSERT_EQ(m.shown.size(), 1u);
  EXPECT_EQ(m.shown[0].text, "小数点の入力は１個までです。");
  EXPECT_EQ(m.shown[0].title, "");
}

TEST(KeyFilters, PointInAnIntegerBoxIsANonDigit) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  EXPECT_EQ(type(NumericFilter::SignedInteger, g, m, "12", U'.'), "12");
  ASSERT_EQ(m.shown.size(), 1u);
  EXPECT_EQ(m.shown[0].text, "数字以外の入力はできません。");
}

TEST(KeyFilters, SignsAndExponentAnywhereAnyNumberOfTimes) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  std::string text;
  for (char32_t c : {U'-', U'-', U'1'})
    text = type(NumericFilter::SignedInteger, g, m, text, c);
  EXPECT_EQ(text, "--1");
  text.clear();
  for (char32_t c : {U'1', U'e', U'+', U'E', U'-', U'2'})
    text = type(NumericFilter::RealExponent, g, m, text, c);
  EXPECT_EQ(text, "1e+E-2");
  EXPECT_TRUE(m.shown.empty());
}

TEST(KeyFilters, EnterAsksForTheNextControlAndItsLineBreakIsRemoved) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  char32_t key = 13;
  EXPECT_TRUE(FilterSignedRealKey(g, m, 0, "2.5", key));
  EXPECT_EQ(key, 13u); // not cancelled
  EXPECT_EQ(g.KeyFilterState, KeyAccepted);
  g = {};
  EXPECT_EQ(type(NumericFilter::SignedReal, g, m, "2.5", 13), "2.5");
}

TEST(KeyFilters, RejectedKeyWaitsForTheNextKey) {
  KeyFilterGlobals g;
  ScriptedMessageBoxes m;
  EXPECT_EQ(type(NumericFilter::Digit, g, m, "7", U'a'), "7");
  EXPECT_EQ(g.KeyFilterState, KeyRejected);
  EXPECT_EQ(type(NumericFilter::Digit, g, m, "7", U'8'), "78");
  EXPECT_EQ(g.KeyFilterState, ChangeHandled);
}

TEST(RestoreRejectedText, ActsOnTheStateLeftByTheFilter) {
  KeyFilterGlobals g;
  g.KeyFilterSavedText = "saved";
  std::string t = "new\r\n";
  g.KeyFilterState = KeyLeftAlone;
  RestoreRejectedText(g, t);
  EXPECT_EQ(t, "new\r\n");
  EXPECT_EQ(g.KeyFilterState, ChangeHandled);
  g.KeyFilterState = KeyAccepted;
  RestoreRejectedText(g, t);
  EXPECT_EQ(t, "new");
  g.KeyFilterState = KeyRejected;
  RestoreRejectedText(g, t);
  EXPECT_EQ(t, "saved");
  t = "other";
  RestoreRejectedText(g, t); // nested call after writing back
  EXPECT_EQ(t, "other");
}

TEST(StripTypedCarriageReturn, Cases) {
  const std::pair<std::string, std::string> cases[] = {
      {"12\r\n34", "1234"},
      {"\r\n12", "12"},
      {"12", "12"},
      {"", ""},
      {"12\r\n", "12"},
      // A carriage return as the last character goes alone.
      {"12\r", "12"},
      {"\r", ""},
      // Only the first one, and never a character other than a line feed.
      {"1\r2", "12"},
      {"1\r\n2\r\n", "12\r\n"},
  };
  for (const auto &[in, out] : cases)
    EXPECT_EQ(StripTypedCarriageReturn(in), out) << in;
}
