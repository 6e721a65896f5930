/*
 * Builds the text and time pieces of SQL statements; quoteList and seconds are thin layers over
 * quote and toSeconds.
 */
#include "data/SqlText.h"

#include "util/DateUtil.h"

std::string SqlText::quote(const std::string& text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  for (char c : text) {
    if (c == '\0') {
      // A NUL would end the statement's C string early; SQLite makes it from char(0) instead.
      quoted += "'||char(0)||'";
      continue;
    }
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  quoted += '\'';
  // The brackets keep the joined pieces one operand: a, NUL, b gives ('a'||char(0)||'b').
  if (text.find('\0') != std::string::npos) quoted = '(' + quoted + ')';
  return quoted;
}

std::string SqlText::quoteList(const std::vector<std::string>& values) {
  std::string list;
  for (const std::string& value : values) {
    // An empty value still adds two quotes, so the list is empty only before the first value.
    if (!list.empty()) list += ',';
    list += quote(value);
  }
  return list;
}

std::int32_t SqlText::toSeconds(const std::tm& time) { return static_cast<std::int32_t>(DateUtil::getTime(time)); }

std::string SqlText::seconds(const std::tm& time) { return std::to_string(toSeconds(time)); }
