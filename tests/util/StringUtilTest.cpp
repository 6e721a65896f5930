/*
 * Fixes the edge cases of small text helpers: digit grouping, splitting and joining, replacing,
 * UTF-8 encoding and number parsing. The cases sit mostly at boundaries, where a length changes or
 * a value no longer fits. The helpers are independent, apart from one check that joins what split
 * returned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "util/StringUtil.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilCurrency, GroupsDigitsInThrees) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // The sign doesn't count as a digit: -999 gets no comma and -1000 gets one. The smallest value
  // has no positive counterpart in 64 bits, so negating it first would overflow.
  const Case cases[] = {
      {0, "0"},
      {5, "5"},
      {100, "100"},
      {999, "999"},
      {1000, "1,000"},
      {-5, "-5"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-10000, "-10,000"},
      {123456, "123,456"},
      {1000000, "1,000,000"},
      {INT64_MAX, "9,223,372,036,854,775,807"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtil::makeCurrencyFormat(c.value), c.text) << c.value;
}

TEST(StringUtilSplit, KeepsInnerEmptyPiecesButNoTrailingOne) {
  struct Case {
    const char* text;
    Pieces pieces;
  };
  // A separator ends a piece, and text after the last one counts only if there is any. So ","
  // gives one empty piece, "a,," gives "a" and one empty piece, and empty text gives none.
  const Case cases[] = {
      {"a,,b,", {"a", "", "b"}},
      {"a,b", {"a", "b"}},
      {"", {}},
      {",", {""}},
      {",a", {"", "a"}},
      {"a,,", {"a", ""}},
      {"abc", {"abc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtil::split(c.text, ','), c.pieces) << '"' << c.text << '"';
}

TEST(StringUtilJoin, JoinsWithTheSeparatorOrNothing) {
  EXPECT_EQ(StringUtil::join({"a", "b", "c"}, ","), "a,b,c");
  // A null separator is allowed and acts like an empty one.
  EXPECT_EQ(StringUtil::join({"a", "b"}, nullptr), "ab");
  EXPECT_EQ(StringUtil::join({}, ","), "");
  EXPECT_EQ(StringUtil::join({"only"}, ", "), "only");
  // The round trip works because the text has no separator at its end; "a,b," would come back as
  // "a,b".
  EXPECT_EQ(StringUtil::join(StringUtil::split("x,,y", ','), ","), "x,,y");
}

TEST(StringUtilReplace, NeverSearchesAReplacementAgain) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
  };
  // The search goes on after the inserted text. In "aaa" with "aa" to "a", the first two letters
  // become one, the third is left over, and the result is "aa"; searching again would shrink it to
  // "a". With "a" to "aa" it would never finish. An empty search text changes nothing.
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},
      {"aaa", "aa", "a", "aa"},
      {"abcabc", "b", "", "acac"},
      {"abc", "", "x", "abc"},
      {"abc", "d", "x", "abc"},
      {"¥100", "¥", "￥", "￥100"},
      {"xx", "x", "xx", "xxxx"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    StringUtil::replace(text, c.from, c.to);
    EXPECT_EQ(text, c.result) << c.text << " " << c.from << "->" << c.to;
  }
}

TEST(StringUtilReplace, EscapedLineBreaksBecomeLineBreaks) {
  // In the literal each \\n is two characters, a backslash and an n, and that pair is what gets
  // replaced.
  std::string text = "one\\ntwo\\n";
  StringUtil::replaceNewLine(text);
  EXPECT_EQ(text, "one\ntwo\n");
  EXPECT_EQ(StringUtil::getReplaceNewLine("a\\nb"), "a\nb");
  EXPECT_EQ(StringUtil::getReplaceNewLine("back\\slash n"), "back\\slash n");
  // A backslash can't be escaped: of two backslashes and an n, the second pairs with the n and the
  // first stays.
  EXPECT_EQ(StringUtil::getReplaceNewLine("\\\\n"), "\\\n");
}

TEST(StringUtilErase, RemovesEveryOccurrence) {
  std::string text = "1,000,000";
  StringUtil::erase(text, ',');
  EXPECT_EQ(text, "1000000");
  std::string none = "abc";
  StringUtil::erase(none, 'x');
  EXPECT_EQ(none, "abc");
}

TEST(StringUtilStartsWith, PrefixRules) {
  EXPECT_TRUE(StringUtil::startsWith("image/a.png", "image/"));
  EXPECT_TRUE(StringUtil::startsWith("abc", ""));
  EXPECT_TRUE(StringUtil::startsWith("", ""));
  EXPECT_FALSE(StringUtil::startsWith("ab", "abc"));
  EXPECT_FALSE(StringUtil::startsWith("abc", "b"));
}

TEST(StringUtilUtf8, EncodesUpToTwentyOneBits) {
  struct Case {
    std::uint32_t codePoint;
    std::string bytes;
  };
  // The pairs sit on either side of each change in length: 0x7F takes one byte and 0x80 two, 0x7FF
  // two and 0x800 three, 0xFFFF three and 0x10000 four. 0x3042 splits into the bits 0011, 000001
  // and 000010, giving E3 81 82. Values above Unicode's last code point are still encoded while
  // they fit 21 bits; beyond that comes "?".
  const Case cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x3042, "\xE3\x81\x82"},  // あ
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
      {0x200000, "?"},
      {0xFFFFFFFF, "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtil::convertUnicodeToUtf8(c.codePoint), c.bytes) << c.codePoint;
  // Zero is checked apart because a plain literal would compare as empty, while the result is one
  // zero byte.
  EXPECT_EQ(StringUtil::convertUnicodeToUtf8(0), std::string(1, '\0'));
}

TEST(StringUtilNumbers, ToStringAndToInt) {
  EXPECT_EQ(StringUtil::to_string(-12), "-12");
  EXPECT_EQ(StringUtil::to_string(1234567890123L), "1234567890123");
  EXPECT_EQ(StringUtil::to_string(LLONG_MIN), "-9223372036854775808");

  struct Case {
    const char* text;
    int value;
  };
  // Leading spaces and a sign are accepted, reading stops at the first character that isn't a
  // digit, and no digits at all give 0. Values out of range stop at INT_MAX or INT_MIN: 2147483648
  // is one too many and gives 2147483647.
  const Case cases[] = {
      {"12", 12},       {"007", 7},         {"  42x", 42},     {"-3", -3},      {"+5", 5},
      {"", 0},          {"abc", 0},         {"1.9", 1},        {"2147483647", INT_MAX},
      {"2147483648", INT_MAX}, {"99999999999999999999", INT_MAX}, {"-2147483648", INT_MIN},
      {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtil::toInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
