#pragma once
// Local calendar time helpers. "Now" is read through GameClock; conversions use the C library's local-time
// functions, so results follow the process time zone (TZ).
//
// A calendar time is a `tm` as localtime gives it; in the game's zone (no daylight saving) its daylight
// flag is always 0. An instant is whole seconds since the epoch.
#include <ctime>
#include <string>

class DateUtil {
 public:
  // Local time (or instant) of now + offset seconds.
  static std::tm getNow(long offsetSeconds);
  static std::time_t getNowTime(long offsetSeconds);

  static std::tm getTm(std::time_t seconds);
  // mktime of a copy: the argument is not normalised.
  static std::time_t getTime(const std::tm& time);

  // Whole hours, truncated towards zero.
  static long getTotalHour(long seconds);

  // Seconds of b minus seconds of a; the one-argument form measures from now to the given time.
  static long getDiffSec(const std::tm& a, const std::tm& b);
  static long getDiffSec(const std::tm& time);

  // -1 when b lies on an earlier calendar day than a (earlier year, or same year and earlier day of the
  // year); otherwise 0 in the same year and 1 in a later year. The one-argument form compares now with it.
  static int compareDay(const std::tm& a, const std::tm& b);
  static int compareDay(const std::tm& time);

  // Whether b is earlier (isPast) or later (isFuture) than a, compared field by field from the year down to
  // the second; equal times give `equal`. The FromNow forms compare the time with now.
  static bool isPast(const std::tm& a, const std::tm& b, bool equal);
  static bool isPastFromNow(const std::tm& time, bool equal);
  static bool isPastFromNow(std::time_t seconds, bool equal);
  static bool isFuture(const std::tm& a, const std::tm& b, bool equal);
  static bool isFutureFromNow(const std::tm& time, bool equal);
  static bool isFutureFromNow(std::time_t seconds, bool equal);

  // x not before `from` and not after `to` (`equal` decides both ends).
  static bool isBetween(const std::tm& from, const std::tm& to, const std::tm& x, bool equal);
  static bool isBetweenFromNow(const std::tm& from, const std::tm& to, bool equal);
  static bool isBetweenFromNow(std::time_t from, std::time_t to, bool equal);

  // Parses "%Y/%m/%d %H:%M:%S". Every field not read is 0 (including the day of the week and of the year
  // and the daylight flag); parsing stops at the first part that does not match.
  static std::tm convertStrToTmByDefaultFormat(const std::string& text);
  // The same format, strictly: every field, nothing after it, a day that the month has and seconds up to
  // 59. False (and `out` unchanged) otherwise, for dates from outside that must not become another date.
  static bool parseDefaultFormat(const std::string& text, std::tm& out);

  // strftime of the local time, at most 127 characters (empty when longer).
  static std::string convertTmToStr(std::time_t seconds, const char* format);

  static constexpr const char* kDefaultFormat = "%Y/%m/%d %H:%M:%S";
};
