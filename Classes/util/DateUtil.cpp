/*
 * Converts between instants, local calendar fields and text, and orders calendar times. The forms
 * that involve now get it from GameClock through getNowTime, then use the same comparisons as the
 * two-argument forms. Past, future and between rest on compareFields, which looks only at the six
 * fields from year to second, while differences in seconds go through mktime. Both parsers share
 * readDefaultFormat and differ in what they do with a partial match.
 */
#include "util/DateUtil.h"

#include <cctype>

#include "util/GameClock.h"

namespace {

// -1, 0 or 1 as b is earlier than, equal to or later than a, field by field.
int compareFields(const std::tm& a, const std::tm& b) {
  const int aFields[] = {a.tm_year, a.tm_mon, a.tm_mday, a.tm_hour, a.tm_min, a.tm_sec};
  const int bFields[] = {b.tm_year, b.tm_mon, b.tm_mday, b.tm_hour, b.tm_min, b.tm_sec};
  // The first differing field decides, so the arrays must run from the largest unit to the
  // smallest.
  for (int i = 0; i < 6; ++i) {
    if (bFields[i] < aFields[i]) return -1;
    if (bFields[i] > aFields[i]) return 1;
  }
  return 0;
}

// Reads 1 to maxDigits digits at pos; false when there is none.
bool readNumber(const std::string& text, size_t& pos, size_t maxDigits, int& value) {
  size_t start = pos;
  value = 0;
  // The cast is needed because isdigit is undefined for negative char values, which bytes above
  // 127 can be.
  while (pos < text.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

bool readChar(const std::string& text, size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

}  // namespace

std::tm DateUtil::getNow(long offsetSeconds) { return getTm(getNowTime(offsetSeconds)); }

std::time_t DateUtil::getNowTime(long offsetSeconds) { return GameClock::nowSeconds() + offsetSeconds; }

std::tm DateUtil::getTm(std::time_t seconds) {
  std::tm result{};
  localtime_r(&seconds, &result);
  return result;
}

std::time_t DateUtil::getTime(const std::tm& time) {
  // mktime rewrites the fields it is given, for example turning January 32 into February 1, so it
  // works on a copy.
  std::tm copy = time;
  return std::mktime(&copy);
}

long DateUtil::getTotalHour(long seconds) { return seconds / 3600; }

long DateUtil::getDiffSec(const std::tm& a, const std::tm& b) {
  return static_cast<long>(getTime(b) - getTime(a));
}

long DateUtil::getDiffSec(const std::tm& time) { return getDiffSec(getNow(0), time); }

int DateUtil::compareDay(const std::tm& a, const std::tm& b) {
  if (b.tm_year < a.tm_year) return -1;
  if (b.tm_year > a.tm_year) return 1;
  // Depends on tm_yday, which getTm fills in; month and day of the month are not looked at.
  return b.tm_yday < a.tm_yday ? -1 : 0;
}

int DateUtil::compareDay(const std::tm& time) { return compareDay(getNow(0), time); }

bool DateUtil::isPast(const std::tm& a, const std::tm& b, bool equal) {
  int order = compareFields(a, b);
  return order == 0 ? equal : order < 0;
}

bool DateUtil::isPastFromNow(const std::tm& time, bool equal) { return isPast(getNow(0), time, equal); }

// The instant becomes local fields first, so the comparison is between local clock readings, not
// between second counts.
bool DateUtil::isPastFromNow(std::time_t seconds, bool equal) { return isPastFromNow(getTm(seconds), equal); }

bool DateUtil::isFuture(const std::tm& a, const std::tm& b, bool equal) {
  int order = compareFields(a, b);
  return order == 0 ? equal : order > 0;
}

bool DateUtil::isFutureFromNow(const std::tm& time, bool equal) { return isFuture(getNow(0), time, equal); }

bool DateUtil::isFutureFromNow(std::time_t seconds, bool equal) {
  return isFutureFromNow(getTm(seconds), equal);
}

// A range whose start lies after its end contains nothing, because both tests must hold.
bool DateUtil::isBetween(const std::tm& from, const std::tm& to, const std::tm& x, bool equal) {
  return isFuture(from, x, equal) && isPast(to, x, equal);
}

bool DateUtil::isBetweenFromNow(const std::tm& from, const std::tm& to, bool equal) {
  // Now is read once, so both ends are judged against the same moment.
  return isBetween(from, to, getNow(0), equal);
}

bool DateUtil::isBetweenFromNow(std::time_t from, std::time_t to, bool equal) {
  return isBetweenFromNow(getTm(from), getTm(to), equal);
}

namespace {

// Reads the fields of "%Y/%m/%d %H:%M:%S" that match, in order, into `result`; how many did (6: all).
int readDefaultFormat(const std::string& text, size_t& pos, std::tm& result) {
  // Each field is stored only after its separator and range have passed. For "2024/13/01" the year
  // becomes 124, the month fails and 1 is returned, leaving month and day as the caller set them.
  int value = 0;
  if (!readNumber(text, pos, 4, value)) return 0;
  result.tm_year = value - 1900;
  if (!readChar(text, pos, '/') || !readNumber(text, pos, 2, value) || value < 1 || value > 12) return 1;
  result.tm_mon = value - 1;
  if (!readChar(text, pos, '/') || !readNumber(text, pos, 2, value) || value < 1 || value > 31) return 2;
  result.tm_mday = value;
  if (!readChar(text, pos, ' ') || !readNumber(text, pos, 2, value) || value > 23) return 3;
  result.tm_hour = value;
  if (!readChar(text, pos, ':') || !readNumber(text, pos, 2, value) || value > 59) return 4;
  result.tm_min = value;
  if (!readChar(text, pos, ':') || !readNumber(text, pos, 2, value) || value > 61) return 5;
  result.tm_sec = value;
  return 6;
}

// month0 counts from 0 and must be 0 to 11. Century years are leap only when divisible by 400:
// February has 29 days in 2000 but 28 in 1900.
int daysInMonth(int year, int month0) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month0 == 1 && leap ? 29 : kDays[month0];
}

}  // namespace

std::tm DateUtil::convertStrToTmByDefaultFormat(const std::string& text) {
  std::tm result{};
  size_t pos = 0;
  readDefaultFormat(text, pos, result);
  return result;
}

bool DateUtil::parseDefaultFormat(const std::string& text, std::tm& out) {
  std::tm result{};
  size_t pos = 0;
  // All six fields must have been read before daysInMonth may use the month. "2023/02/29 00:00:00"
  // gets past this line, then fails the next one because 29 exceeds 28. One-digit parts such as
  // "2024/1/5 3:04:05" are accepted.
  if (readDefaultFormat(text, pos, result) != 6 || pos != text.size()) return false;
  if (result.tm_mday > daysInMonth(result.tm_year + 1900, result.tm_mon) || result.tm_sec > 59) return false;
  out = result;
  return true;
}

std::string DateUtil::convertTmToStr(std::time_t seconds, const char* format) {
  if (!format) return std::string();
  std::tm local = getTm(seconds);
  char buffer[128];
  // strftime returns 0 when the text does not fit and leaves the buffer unspecified, so the string
  // is built from the length.
  size_t length = std::strftime(buffer, sizeof buffer, format, &local);
  return std::string(buffer, length);
}
