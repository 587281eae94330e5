#include <gtest/gtest.h>

#include "platform/cp932.h"

using namespace qora::platform;

TEST(Cp932, ConvertsBothWaysAndMarksWhatDoesNotFit) {
  struct Case {
    std::string utf8, cp932;
  } cases[] = {
      {"ABC 123", "ABC 123"},
      {"節点", "\x90\xdf\x93\x5f"},
      {"ﾌｧｲﾙ", "\xcc\xa7\xb2\xd9"},
      {"", ""},
  };
  for (const auto &c : cases) {
    bool lossless = false;
    EXPECT_EQ(utf8ToCp932(c.utf8, &lossless), c.cp932) << c.utf8;
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp932ToUtf8(c.cp932), c.utf8);
  }
  bool lossless = true;
  EXPECT_EQ(utf8ToCp932("a😀b", &lossless), "a?b");
  EXPECT_FALSE(lossless);
  // A lone lead byte at the end does not stop the conversion.
  EXPECT_EQ(cp932ToUtf8("A\x90"), "A\xEF\xBF\xBD");
}

TEST(Cp932, LongTextsWithBadBytesConvertWhole) {
  // Longer than one conversion buffer, with a bad byte in the middle.
  std::string utf8, cp932;
  for (int i = 0; i < 200; ++i) {
    utf8 += "節点";
    cp932 += "\x90\xdf\x93\x5f";
  }
  EXPECT_EQ(cp932ToUtf8(cp932 + "\x80" + cp932), utf8 + "\xEF\xBF\xBD" + utf8);
  bool lossless = true;
  EXPECT_EQ(utf8ToCp932(utf8 + "\xF0\x9F\x98\x80" + utf8, &lossless), cp932 + "?" + cp932);
  EXPECT_FALSE(lossless);
  // A cut-off UTF-8 sequence at the end.
  EXPECT_EQ(utf8ToCp932(utf8 + "\xE7\xAF"), cp932 + "?");
}

// A byte that cannot start a UTF-8 sequence, or a lead byte without all its
// continuation bytes, stands for itself alone: the characters after it, a
// line's CR LF among them, are converted as they are.
TEST(Cp932, ABadUtf8SequenceTakesNothingAfterItAlong) {
  const struct {
    const char *utf8, *cp932;
  } cases[] = {
      {"FRA\xF5ME\r\nB", "FRA?ME\r\nB"},     // never a lead byte
      {"FRA\xF0\x9F\r\nB", "FRA?\r\nB"},     // four-byte lead cut short
      {"\xE7\xAF\xE7\xAF\x80", "?\x90\xdf"}, // three-byte lead cut short, then 節
      {"\xC3\r\n", "?\r\n"},                 // two-byte lead alone
      {"\x80\x80"
       "A",
       "??A"}, // stray continuation bytes
  };
  for (const auto &c : cases) {
    bool lossless = true;
    EXPECT_EQ(utf8ToCp932(c.utf8, &lossless), c.cp932) << c.utf8;
    EXPECT_FALSE(lossless);
  }
}
