/*
 * Checks a printf-like formatter through calls whose outcome is a Result with ok, text and
 * problem. Fitting calls are compared with fixed texts or with what snprintf gives for the same
 * format and value, and refused calls must leave no text and name a problem. Long outputs are held
 * to 1023 bytes without a broken UTF-8 character, and the cutting step is also tried alone with
 * small limits. In the table tests the calls run while the table is being built, so the loops
 * below them only compare stored results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "util/CheckedFormat.h"

namespace {

using Result = CheckedFormat::Result;

// A scoped enum has no implicit conversion to int, so passing it to %d works only if the formatter
// converts it itself; Plain covers the enum that does convert.
enum class Color { Red = 2 };
enum Plain { kPlainSeven = 7 };

// Walks from lead byte to lead byte and looks at the byte structure only: the lead byte gives the
// length, and each byte after it must have the form 10xxxxxx. An empty string is valid.
bool isValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length. For 0xE3, the first byte of あ, c >> 5 is 7
    // and so not 0x6, but c >> 4 is 0xE, which gives 3. A continuation byte such as 0x81 fits no
    // pattern and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A length of 0 has to end the walk here, since i would never advance. The second test catches
    // a character that the end of the text cuts short, and keeps s[i + k] below within the string.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// Appends whole pieces, so the byte length is times * piece.size(); the cases at the cut rely on
// that sum.
std::string repeat(const std::string& piece, size_t times) {
  std::string s;
  for (size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// One fitting call: the label printed on failure, the stored result and the exact text wanted.
struct Formatted {
  const char* what;
  Result result;
  std::string expected;
};

TEST(CheckedFormat, FormatsFittingArguments) {
  const std::string name = "Kembo";
  const char* cname = "Tibbo";
  // Without a length modifier the argument keeps its own width: %u of -1 gives 4294967295 for an
  // int but 18446744073709551615 for a 64-bit value. With a modifier the value is cut: 300 - 256 =
  // 44 for %hhd and 70000 - 65536 = 4464 for %hd. A star takes its argument before the value does;
  // a negative width aligns left and a negative precision counts as none. 2.25 lies exactly
  // between two results, and the even digit wins, giving 2.2. Spare arguments are ignored.
  const Formatted cases[] = {
      {"int", CheckedFormat::format("%d", 5), "5"},
      {"64-bit value keeps its width", CheckedFormat::format("%d", std::int64_t{5000000000}), "5000000000"},
      {"smallest 64-bit", CheckedFormat::format("%d", INT64_MIN), "-9223372036854775808"},
      {"%u of a negative int", CheckedFormat::format("%u", -1), "4294967295"},
      {"%u of a negative 64-bit", CheckedFormat::format("%u", std::int64_t{-1}), "18446744073709551615"},
      {"%x of the largest unsigned 64-bit", CheckedFormat::format("%x", UINT64_MAX), "ffffffffffffffff"},
      {"%i of the largest unsigned 32-bit", CheckedFormat::format("%i", UINT32_MAX), "-1"},
      {"%hhd cuts to 8 bits", CheckedFormat::format("%hhd", 300), "44"},
      {"%hd cuts to 16 bits", CheckedFormat::format("%hd", 70000), "4464"},
      {"%hhu of -1", CheckedFormat::format("%hhu", -1), "255"},
      {"%ld of an int", CheckedFormat::format("%ld", 5), "5"},
      {"%lld of a 64-bit", CheckedFormat::format("%lld", std::int64_t{-7}), "-7"},
      {"%zu", CheckedFormat::format("%zu", size_t{12}), "12"},
      {"zero padding", CheckedFormat::format("%02d", 3), "03"},
      {"item pattern", CheckedFormat::format("servant_motion_%03d_%02d", 12, 3), "servant_motion_012_03"},
      {"star width", CheckedFormat::format("%*d|", 5, 42), "   42|"},
      {"negative star width aligns left", CheckedFormat::format("%*d|", -4, 1), "1   |"},
      {"64-bit star width", CheckedFormat::format("%*d", std::int64_t{3}, 1), "  1"},
      {"star precision", CheckedFormat::format("%.*f", 2, 3.14159), "3.14"},
      {"negative star precision is none", CheckedFormat::format("%.*f", -1, 1.5), "1.500000"},
      {"star width and precision", CheckedFormat::format("[%*.*s]", 6, 2, "abcdef"), "[    ab]"},
      {"char", CheckedFormat::format("%c", 'A'), "A"},
      {"char from a 64-bit", CheckedFormat::format("%c", std::int64_t{66}), "B"},
      {"char as a number", CheckedFormat::format("%d", 'x'), "120"},
      {"unsigned short", CheckedFormat::format("%d", static_cast<unsigned short>(65535)), "65535"},
      {"bool", CheckedFormat::format("%d/%d", true, false), "1/0"},
      {"scoped enum", CheckedFormat::format("%d", Color::Red), "2"},
      {"plain enum", CheckedFormat::format("%d", kPlainSeven), "7"},
      {"std::string", CheckedFormat::format("%s!", name), "Kembo!"},
      {"const char*", CheckedFormat::format("%s", cname), "Tibbo"},
      {"literal", CheckedFormat::format("<%s>", "lit"), "<lit>"},
      {"text width", CheckedFormat::format("%-6s|", "ab"), "ab    |"},
      {"text precision", CheckedFormat::format("%.2s", "abc"), "ab"},
      {"float", CheckedFormat::format("%f", 1.5f), "1.500000"},
      {"exponent", CheckedFormat::format("%e", 12345.0), "1.234500e+04"},
      {"general", CheckedFormat::format("%g", 0.0001), "0.0001"},
      {"hex float", CheckedFormat::format("%a", 1.0), "0x1p+0"},
      {"%lf", CheckedFormat::format("%lf", 0.25), "0.250000"},
      {"%Lf of a long double", CheckedFormat::format("%Lf", 2.5L), "2.500000"},
      {"%Lf of a double", CheckedFormat::format("%Lf", 2.5), "2.500000"},
      {"%f of a long double", CheckedFormat::format("%.1f", 2.25L), "2.2"},
      {"percent", CheckedFormat::format("100%%"), "100%"},
      {"percent after a number", CheckedFormat::format("%d%%", 50), "50%"},
      {"extra arguments", CheckedFormat::format("%d", 1, 2, "x"), "1"},
      {"no conversion, arguments", CheckedFormat::format("hello", 1), "hello"},
      {"no conversion, no arguments", CheckedFormat::format("plain \\n text"), "plain \\n text"},
      {"Japanese text", CheckedFormat::format("%sを%d個手に入れた", "ごはん", 3), "ごはんを3個手に入れた"},
      {"empty", CheckedFormat::format(""), ""},
  };
  for (const Formatted& c : cases) {
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    EXPECT_TRUE(c.result.ok) << c.what << ": " << c.result.problem;
    EXPECT_EQ(c.result.text, c.expected) << c.what;
  }
}

// Takes the platform's snprintf as the reference and tries each flag set with each width,
// precision and conversion, so the rules on how these interact (a precision switching off zero
// padding, "-" overriding "0") need no table here.
TEST(CheckedFormat, MatchesPrintfForIntConversions) {
  const char* flagSets[] = {"", "-", "+", " ", "0", "#", "-0", "+0", "-+ ", "#0"};
  const char* widths[] = {"", "1", "8"};
  const char* precisions[] = {"", ".0", ".3"};
  const int values[] = {0, 1, -1, 42, -1234, INT_MIN, INT_MAX};
  for (const char* flags : flagSets) {
    for (const char* width : widths) {
      for (const char* precision : precisions) {
        for (char conversion : std::string("diuoxX")) {
          bool alternate = std::string(flags).find('#') != std::string::npos;
          // The C standard leaves # undefined for d, i and u, so snprintf is no reference there.
          // The formatter refuses such formats, which the table of refused calls checks.
          if (alternate && (conversion == 'd' || conversion == 'i' || conversion == 'u')) continue;
          std::string format = std::string("%") + flags + width + precision + conversion;
          for (int value : values) {
            // 64 bytes are ample: the longest output is an octal number of 11 digits with a
            // leading 0 from #, 12 characters, and the widths go up to 8 only.
            char expected[64];
            std::snprintf(expected, sizeof expected, format.c_str(), value);
            Result r = CheckedFormat::format(format.c_str(), value);
            // Stops at the first refusal, as a fault in one combination would probably repeat for
            // each value.
            ASSERT_TRUE(r.ok) << format << ": " << r.problem;
            EXPECT_EQ(r.text, expected) << format << " of " << value;
          }
        }
      }
    }
  }
}

TEST(CheckedFormat, MatchesPrintfForFloatingPointConversions) {
  const char* flagSets[] = {"", "-", "+", " ", "0", "#", "-#", "+0"};
  const char* widths[] = {"", "12"};
  const char* precisions[] = {"", ".0", ".4"};
  // Covers zero, both signs, a huge and a tiny magnitude and both infinities, which have no digits
  // for a precision or zero padding to act on.
  const double values[] = {0.0, -1.5, 3.14159, 1e300, -2.5e-10, INFINITY, -INFINITY};
  for (const char* flags : flagSets) {
    for (const char* width : widths) {
      for (const char* precision : precisions) {
        for (char conversion : std::string("fFeEgGaA")) {
          std::string format = std::string("%") + flags + width + precision + conversion;
          for (double value : values) {
            // %f of 1e300 writes 301 digits before the point and 6 after it, 308 characters in
            // all. That needs a larger buffer than the integer test, yet stays below the 1023
            // bytes at which the formatter cuts.
            char expected[512];
            std::snprintf(expected, sizeof expected, format.c_str(), value);
            Result r = CheckedFormat::format(format.c_str(), value);
            ASSERT_TRUE(r.ok) << format << ": " << r.problem;
            EXPECT_EQ(r.text, expected) << format << " of " << value;
          }
        }
      }
    }
  }
}

// Needs no expected text, because a refusal must leave the text empty.
struct Refused {
  const char* what;
  Result result;
};

TEST(CheckedFormat, RefusesConversionsWithoutAFittingArgument) {
  // A variable of type const char*, so that the call takes the same path as ordinary text; a bare
  // nullptr would have a type of its own.
  const char* nullText = nullptr;
  // Refusals come from a missing or ill-typed argument, from a conversion that is not supported,
  // or from a flag, precision or modifier that does not suit its conversion. Types are not
  // converted between kinds: 1.5 is no %d and 1 is no %f. In "%*d" with only 5, the star uses up
  // the 5 as its width and nothing is left to print. A star value must also fit an int, which 1 <<
  // 40 does not.
  const Refused cases[] = {
      {"no argument", CheckedFormat::format("%d coins")},
      {"second argument missing", CheckedFormat::format("%d and %d", 1)},
      {"text for %d", CheckedFormat::format("%d", "12")},
      {"std::string for %d", CheckedFormat::format("%d", std::string("12"))},
      {"int for %s", CheckedFormat::format("%s", 12)},
      {"64-bit for %s", CheckedFormat::format("%s", std::int64_t{12})},
      {"double for %d", CheckedFormat::format("%d", 1.5)},
      {"int for %f", CheckedFormat::format("%f", 1)},
      {"text for %c", CheckedFormat::format("%c", "x")},
      {"null text", CheckedFormat::format("%s", nullText)},
      {"%n writes memory", CheckedFormat::format("%n", 1)},
      {"%p", CheckedFormat::format("%p", 1)},
      {"wide text", CheckedFormat::format("%ls", "x")},
      {"wide char", CheckedFormat::format("%lc", 'x')},
      {"upper-case S", CheckedFormat::format("%S", "x")},
      {"%m", CheckedFormat::format("%m")},
      {"L on an integer", CheckedFormat::format("%Ld", 1)},
      {"h on a float", CheckedFormat::format("%hf", 1.0)},
      {"# on %d", CheckedFormat::format("%#d", 1)},
      {"# on %u", CheckedFormat::format("%#u", 1u)},
      {"0 on %s", CheckedFormat::format("%05s", "x")},
      {"+ on %c", CheckedFormat::format("%+c", 'x')},
      {"precision on %c", CheckedFormat::format("%.2c", 'x')},
      {"positional argument", CheckedFormat::format("%1$d", 1)},
      {"grouping flag", CheckedFormat::format("%'d", 1000)},
      {"width on %%", CheckedFormat::format("%5%")},
      {"format ends in a conversion", CheckedFormat::format("50 %", 1)},
      {"format ends after a modifier", CheckedFormat::format("%ll", 1)},
      {"text for a star width", CheckedFormat::format("%*d", "x", 1)},
      {"double for a star precision", CheckedFormat::format("%.*f", 2.0, 1.0)},
      {"star width beyond int", CheckedFormat::format("%*d", std::int64_t{1} << 40, 1)},
      {"star takes the only argument", CheckedFormat::format("%*d", 5)},
      {"bad conversion after a good one", CheckedFormat::format("%d %s", 1, 2)},
  };
  for (const Refused& c : cases) {
    EXPECT_FALSE(c.result.ok) << c.what << " gave \"" << c.result.text << '"';
    // No partial output: "%d %s" with 1 and 2 formats its first conversion without trouble, yet
    // the text is still empty once the second is refused.
    EXPECT_TRUE(c.result.text.empty()) << c.what;
    EXPECT_FALSE(c.result.problem.empty()) << c.what;
  }
  // The format itself may be null too; that is refused like a bad conversion instead of being
  // read.
  EXPECT_FALSE(CheckedFormat::format(nullptr, 1).ok);
}

TEST(CheckedFormat, ProblemNamesTheConversion) {
  // Conversions are counted from 1 and the first one fits, so the message has to point at the
  // second and quote it as written, flags and width included.
  Result r = CheckedFormat::format("%d and %05s", 1, 2);
  EXPECT_NE(r.problem.find("conversion 2"), std::string::npos) << r.problem;
  EXPECT_NE(r.problem.find("%05s"), std::string::npos) << r.problem;
}

TEST(CheckedFormat, CutsAt1023BytesWithoutSplittingACharacter) {
  const std::string a = "\xE3\x81\x82";      // あ, 3 bytes
  const std::string emoji = "\xF0\x9F\x98\x80";  // 4 bytes
  const std::string e = "\xC3\xA9";          // é, 2 bytes
  struct Case {
    const char* what;
    Result result;
    std::string expected;
  };
  // The limit is 1023 bytes, not characters. "y" and 341 three-byte characters make 1024 bytes; a
  // plain cut would leave two bytes of the last one, so it goes entirely and 1 + 340 * 3 = 1021
  // remain. With "yy" and four-byte characters, 2 + 255 * 4 = 1022 remain. Digits may be parted:
  // 1020 x leave room for 123 of 123456. A right-aligned huge width fills the text with spaces
  // before the 5 is reached, while INT_MIN as star width means left-aligned, so the 5 comes first.
  const Case cases[] = {
      {"exactly 1023 bytes", CheckedFormat::format(std::string(1023, 'x').c_str()), std::string(1023, 'x')},
      {"1024 bytes", CheckedFormat::format(std::string(1024, 'x').c_str()), std::string(1023, 'x')},
      {"341 three-byte characters fit exactly", CheckedFormat::format(repeat(a, 341).c_str()), repeat(a, 341)},
      {"three-byte character across the cut", CheckedFormat::format(("y" + repeat(a, 341)).c_str()),
       "y" + repeat(a, 340)},
      {"three-byte character across the cut, from %s", CheckedFormat::format("y%s", repeat(a, 400)),
       "y" + repeat(a, 340)},
      {"four-byte character across the cut", CheckedFormat::format(("yy" + repeat(emoji, 256)).c_str()),
       "yy" + repeat(emoji, 255)},
      {"two-byte character across the cut", CheckedFormat::format("%s%s", "y", repeat(e, 512)),
       "y" + repeat(e, 511)},
      {"cut inside a number", CheckedFormat::format("%s%d", std::string(1020, 'x'), 123456), std::string(1020, 'x') + "123"},
      {"huge width", CheckedFormat::format("%999999999d", 5), std::string(1023, ' ')},
      {"huge left-aligned star width", CheckedFormat::format("%*d", INT_MIN, 5), "5" + std::string(1022, ' ')},
  };
  for (const Case& c : cases) {
    // A cut is no refusal: ok stays true although the text is shortened.
    ASSERT_TRUE(c.result.ok) << c.what << ": " << c.result.problem;
    // The size is compared by itself first, as a difference of one byte is hard to spot in two
    // printed texts of this length.
    EXPECT_EQ(c.result.text.size(), c.expected.size()) << c.what;
    EXPECT_EQ(c.result.text, c.expected) << c.what;
    EXPECT_TRUE(isValidUtf8(c.result.text)) << c.what;
  }
  // A huge precision is cut in the same way: "1." and then zeros up to the limit. Size and
  // beginning are enough to tell.
  Result precise = CheckedFormat::format("%.999999999f", 1.0);
  ASSERT_TRUE(precise.ok) << precise.problem;
  EXPECT_EQ(precise.text.size(), 1023u);
  EXPECT_EQ(precise.text.substr(0, 5), "1.000");
}

TEST(CheckedFormat, CutUtf8LeavesTextThatIsNotUtf8AtThePlainCut) {
  struct Case {
    std::string text;
    size_t max;
    std::string expected;
  };
  // あ takes bytes 2 to 4 of "a\xE3\x81\x82", so limits of 2 and 3 both fall inside it and leave
  // "a", while 4 keeps it whole. Bytes that belong to no character are not removed: the text
  // simply ends at the limit. A text shorter than the limit stays as it is.
  const Case cases[] = {
      {"abc", 5, "abc"},
      {"abc", 2, "ab"},
      {"a\xE3\x81\x82", 2, "a"},
      {"a\xE3\x81\x82", 3, "a"},
      {"a\xE3\x81\x82", 4, "a\xE3\x81\x82"},
      {"ab\x80\x80", 3, "ab\x80"},              // stray continuation bytes after ASCII
      {"\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},  // no lead byte within reach
  };
  for (const Case& c : cases) {
    // cutUtf8 shortens its argument in place and the row is const, so it works on a copy.
    std::string text = c.text;
    CheckedFormat::cutUtf8(text, c.max);
    EXPECT_EQ(text, c.expected);
  }
}

}  // namespace
