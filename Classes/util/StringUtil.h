#pragma once
// Text helpers shared by every screen.
#include <cstdint>
#include <string>
#include <vector>

class StringUtil {
 public:
  // An empty prefix always matches.
  static bool startsWith(const std::string& text, const std::string& prefix);

  // Pieces between delimiters, in order. Empty pieces between two delimiters are kept; a trailing delimiter
  // yields no empty last piece; empty text yields no pieces ("a,,b," gives "a", "", "b").
  static std::vector<std::string> split(const std::string& text, char delimiter);

  // Pieces joined with the separator; a null separator joins them with nothing between.
  static std::string join(const std::vector<std::string>& pieces, const char* separator);

  // Replaces every occurrence of `from`, scanning on after each inserted replacement, so a replacement is
  // never searched again. An empty `from` leaves the text alone.
  static void replace(std::string& text, const std::string& from, const std::string& to);

  // Turns every backslash + 'n' pair into a line break (message texts carry them escaped).
  static void replaceNewLine(std::string& text);
  static std::string getReplaceNewLine(const std::string& text);

  // Removes every occurrence of the character.
  static void erase(std::string& text, char character);

  // UTF-8 bytes of a code point that fits in 21 bits; "?" above that.
  static std::string convertUnicodeToUtf8(std::uint32_t codePoint);

  static std::string to_string(int value);
  static std::string to_string(long value);
  static std::string to_string(long long value);

  // Decimal digits with a comma before every group of three from the right, "-" in front when negative:
  // 1000000 -> "1,000,000", -1000 -> "-1,000". Correct for the whole 64-bit range.
  static std::string makeCurrencyFormat(std::int64_t value);

  // The C library's atoi without its undefined cases: leading white space, an optional sign, then the
  // leading digits; 0 when there are none; values beyond int saturate at INT_MIN / INT_MAX.
  static int toInt(const std::string& text);
};
