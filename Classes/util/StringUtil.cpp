/*
 * Stateless string helpers that work on single bytes, so a UTF-8 character of several bytes counts
 * as several. Some return a new string, others edit the one passed in. The line-break helpers rest
 * on the general replace, and number parsing stops at the first unusable character instead of
 * failing.
 */
#include "util/StringUtil.h"

#include <cctype>
#include <climits>

#include "engine/2d/TextLayout.h"

bool StringUtil::startsWith(const std::string& text, const std::string& prefix) {
  // compare cuts the range to the text's length, so a text shorter than the prefix gives false
  // rather than an error.
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> StringUtil::split(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(delimiter, start);
    // With no delimiter left, the rest of the text is the last piece; start then lands beyond the
    // size and ends the loop.
    if (end == std::string::npos) end = text.size();
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string StringUtil::join(const std::vector<std::string>& pieces, const char* separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0 && separator) result += separator;
    result += pieces[i];
  }
  return result;
}

void StringUtil::replace(std::string& text, const std::string& from, const std::string& to) {
  // An empty string is found at every position, so the loop below would never end.
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}

void StringUtil::replaceNewLine(std::string& text) { replace(text, "\\n", "\n"); }

std::string StringUtil::getReplaceNewLine(const std::string& text) {
  std::string copy = text;
  replaceNewLine(copy);
  return copy;
}

void StringUtil::erase(std::string& text, char character) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (c != character) kept += c;
  }
  text.swap(kept);
}

std::string StringUtil::convertUnicodeToUtf8(std::uint32_t cp) {
  // Four bytes carry 21 bits; anything wider has no encoding.
  if (cp >= 0x200000) return "?";
  std::string out;
  engine::text::appendUtf8(out, static_cast<char32_t>(cp));
  return out;
}

std::string StringUtil::to_string(int value) { return std::to_string(value); }
std::string StringUtil::to_string(long value) { return std::to_string(value); }
std::string StringUtil::to_string(long long value) { return std::to_string(value); }

std::string StringUtil::makeCurrencyFormat(std::int64_t value) {
  // The magnitude in unsigned arithmetic: -INT64_MIN does not fit in int64_t.
  std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string result;
  // Moves groups of three from the end of digits to the front of result: 1234567 gives ",567",
  // then ",234,567", and the remaining "1" goes in front. Exactly three digits stay whole, so 123
  // gets no leading comma.
  while (digits.size() > 3) {
    result = "," + digits.substr(digits.size() - 3) + result;
    digits.erase(digits.size() - 3);
  }
  result = digits + result;
  if (value < 0) result = "-" + result;
  return result;
}

int StringUtil::toInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  // Negated as long long because the magnitude of INT_MIN is one more than INT_MAX and does not
  // fit in int.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so value cannot overflow however long the text is: "-9999999999" is
    // cut to the limit and gives INT_MIN.
    if (value >= limit) {
      value = limit;
      break;
    }
  }
  return static_cast<int>(negative ? -value : value);
}
