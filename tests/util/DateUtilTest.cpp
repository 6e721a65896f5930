/*
 * Pins down the date helpers with fixed instants, so every expected number is a constant. Tests in
 * the fixture run in Japan time: local() turns calendar fields into a full std::tm, and kNoon is
 * the instant most clock tests share. Where a helper reads "now", a ManualClock is created first
 * and must stay in scope while the helper is called. The checks go from clock readings through
 * differences and comparisons to parsing and formatting, and the last test leaves the fixture to
 * show that the output follows the process time zone.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/FixedTimeZone.h"
#include "support/ManualClock.h"
#include "util/DateUtil.h"

namespace {

// Local (Japan) calendar time, normalised by mktime so the day of the year is set.
std::tm local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2; the
  // expectations below use these raw values.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = 0;
  // mktime reads the fields in the process time zone, so the result is Japan time only while the
  // fixture's zone is in force.
  std::time_t s = std::mktime(&t);
  return DateUtil::getTm(s);
}

// 2024-03-10 12:00:00 in Japan.
constexpr std::time_t kNoon = 1710039600;

class DateUtilTest : public JapanTimeTest {};

TEST_F(DateUtilTest, NowComesFromTheClockInLocalTime) {
  ManualClock clock(kNoon);
  EXPECT_EQ(DateUtil::getNowTime(0), kNoon);
  EXPECT_EQ(DateUtil::getNowTime(-60), kNoon - 60);
  // The argument is an offset in seconds added to the clock: 3600 after noon gives hour 13 on the
  // same day.
  std::tm now = DateUtil::getNow(3600);
  EXPECT_EQ(now.tm_year, 124);
  EXPECT_EQ(now.tm_mon, 2);
  EXPECT_EQ(now.tm_mday, 10);
  EXPECT_EQ(now.tm_hour, 13);
  EXPECT_EQ(now.tm_isdst, 0);
  EXPECT_EQ(DateUtil::getTime(DateUtil::getTm(kNoon)), kNoon);
}

TEST_F(DateUtilTest, FixedStartTimeOf1975) {
  std::tm start{};
  start.tm_year = 75;
  start.tm_mon = 1;
  start.tm_mday = 1;
  start.tm_hour = 1;
  start.tm_min = 1;
  EXPECT_EQ(DateUtil::getTime(start), 160416060);  // 1975-02-01 01:01:00 +09:00
  // 1 February is day 31 of the year counted from 0, so a 0 here proves that nothing was written
  // back.
  EXPECT_EQ(start.tm_yday, 0);  // the argument is not normalised
}

// Whole hours come from dividing by 3600 and dropping the fraction: 7199 gives 1, and -3599 gives
// 0 where rounding down would give -1.
TEST_F(DateUtilTest, TotalHoursTruncateTowardsZero) {
  EXPECT_EQ(DateUtil::getTotalHour(7199), 1);
  EXPECT_EQ(DateUtil::getTotalHour(7200), 2);
  EXPECT_EQ(DateUtil::getTotalHour(-3599), 0);
  EXPECT_EQ(DateUtil::getTotalHour(-3600), -1);
}

TEST_F(DateUtilTest, DiffSecIsLaterMinusEarlier) {
  ManualClock clock(kNoon);
  EXPECT_EQ(DateUtil::getDiffSec(local(2024, 3, 10), local(2024, 3, 11)), 86400);
  EXPECT_EQ(DateUtil::getDiffSec(local(2024, 3, 11), local(2024, 3, 10)), -86400);
  // With one argument the clock is the earlier side, so a moment 90 seconds ahead gives 90 and one
  // just gone gives -1.
  EXPECT_EQ(DateUtil::getDiffSec(DateUtil::getTm(kNoon + 90)), 90);
  EXPECT_EQ(DateUtil::getDiffSec(DateUtil::getTm(kNoon - 1)), -1);
}

TEST_F(DateUtilTest, CompareDay) {
  struct Case {
    std::tm a, b;
    int result;
    const char* what;
  };
  // The result describes b as seen from a: 1 when b lies in a later year, -1 when b is on an
  // earlier day, and 0 otherwise, which includes a later day of the same year. Callers must not
  // read 0 as "same day".
  const Case cases[] = {
      {local(2023, 12, 31), local(2024, 1, 1), 1, "31 Dec then 1 Jan of the next year"},
      {local(2024, 1, 2), local(2024, 1, 1), -1, "2 Jan then 1 Jan"},
      {local(2024, 1, 1, 23, 59), local(2024, 1, 1, 0, 0), 0, "same day, earlier hour"},
      {local(2024, 1, 1), local(2024, 6, 1), 0, "later day, same year"},
      {local(2024, 1, 1), local(2023, 12, 31), -1, "earlier year"},
      {local(2024, 12, 31), local(2023, 12, 31), -1, "earlier year, same day of year"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateUtil::compareDay(c.a, c.b), c.result) << c.what;

  ManualClock clock(kNoon);
  // The one-argument form puts now in the place of a. With the arguments the other way round,
  // yesterday and today would be a later day of the same year and give 0.
  EXPECT_EQ(DateUtil::compareDay(DateUtil::getTm(kNoon - 86400)), -1);  // yesterday: daily medals due
  EXPECT_EQ(DateUtil::compareDay(DateUtil::getTm(kNoon - 11 * 3600)), 0);  // 01:00 today
}

TEST_F(DateUtilTest, PastAndFutureCompareFieldByField) {
  const std::tm a = local(2024, 3, 10, 12, 0, 0);
  struct Case {
    std::tm b;
    bool past, future;
    const char* what;
  };
  // The last two rows have a lower field pointing the other way: December is after March, yet 2023
  // decides, and day 1 is before day 10, yet April decides. A comparison that let any single field
  // win would fail them.
  const Case cases[] = {
      {local(2024, 3, 10, 11, 59, 59), true, false, "a second earlier"},
      {local(2024, 3, 10, 12, 0, 1), false, true, "a second later"},
      {local(2023, 12, 31, 23, 59, 59), true, false, "earlier year, later month"},
      {local(2024, 4, 1, 0, 0, 0), false, true, "later month, earlier day"},
  };
  for (const Case& c : cases) {
    // No row equals a, so the equal flag must not change any of these answers; it counts only for
    // identical times, checked after the loop.
    for (bool equal : {false, true}) {
      EXPECT_EQ(DateUtil::isPast(a, c.b, equal), c.past) << c.what;
      EXPECT_EQ(DateUtil::isFuture(a, c.b, equal), c.future) << c.what;
    }
  }
  EXPECT_TRUE(DateUtil::isPast(a, a, true));
  EXPECT_FALSE(DateUtil::isPast(a, a, false));
  EXPECT_TRUE(DateUtil::isFuture(a, a, true));
  EXPECT_FALSE(DateUtil::isFuture(a, a, false));
}

TEST_F(DateUtilTest, FromNowFormsUseTheClock) {
  ManualClock clock(kNoon);
  EXPECT_TRUE(DateUtil::isPastFromNow(kNoon - 1, false));
  EXPECT_FALSE(DateUtil::isPastFromNow(kNoon, false));
  EXPECT_TRUE(DateUtil::isPastFromNow(kNoon, true));
  EXPECT_TRUE(DateUtil::isFutureFromNow(kNoon + 1, false));
  EXPECT_TRUE(DateUtil::isFutureFromNow(DateUtil::getTm(kNoon), true));
  EXPECT_FALSE(DateUtil::isFutureFromNow(DateUtil::getTm(kNoon), false));
  // The clock now stands at kNoon + 2, so kNoon + 1, which was in the future above, has passed
  // even with equality allowed.
  clock.advanceSeconds(2);
  EXPECT_FALSE(DateUtil::isFutureFromNow(kNoon + 1, true));
}

TEST_F(DateUtilTest, BetweenHonoursTheEqualArgumentAtBothEnds) {
  const std::tm from = local(2024, 3, 1);
  const std::tm to = local(2024, 3, 31, 23, 59, 59);
  EXPECT_FALSE(DateUtil::isBetween(from, to, from, false));
  EXPECT_TRUE(DateUtil::isBetween(from, to, from, true));
  EXPECT_FALSE(DateUtil::isBetween(from, to, to, false));
  EXPECT_TRUE(DateUtil::isBetween(from, to, to, true));
  EXPECT_TRUE(DateUtil::isBetween(from, to, local(2024, 3, 15), false));
  EXPECT_FALSE(DateUtil::isBetween(from, to, local(2024, 4, 1), true));
  // One second before the range opens: the equal flag admits the end points themselves and nothing
  // beyond them.
  EXPECT_FALSE(DateUtil::isBetween(from, to, local(2024, 2, 29, 23, 59, 59), true));

  ManualClock clock(kNoon);
  EXPECT_TRUE(DateUtil::isBetweenFromNow(from, to, true));
  // A range of no length still holds its one moment when equality is allowed.
  EXPECT_TRUE(DateUtil::isBetweenFromNow(kNoon, kNoon, true));
  EXPECT_FALSE(DateUtil::isBetweenFromNow(kNoon, kNoon + 10, false));
}

TEST_F(DateUtilTest, ParsesTheDefaultFormat) {
  std::tm t = DateUtil::convertStrToTmByDefaultFormat("2024/03/10 12:34:56");
  EXPECT_EQ(t.tm_year, 124);
  EXPECT_EQ(t.tm_mon, 2);
  EXPECT_EQ(t.tm_mday, 10);
  EXPECT_EQ(t.tm_hour, 12);
  EXPECT_EQ(t.tm_min, 34);
  EXPECT_EQ(t.tm_sec, 56);
  // 10 March 2024 was a Sunday, so 0 is also the true weekday and does not tell whether the parser
  // set it.
  EXPECT_EQ(t.tm_wday, 0);
  // The true day of the year would be 69, so the parser fills in only what the text holds. The
  // conversion to a time still agrees without it.
  EXPECT_EQ(t.tm_yday, 0);
  EXPECT_EQ(t.tm_isdst, 0);
  EXPECT_EQ(DateUtil::getTime(t), DateUtil::getTime(local(2024, 3, 10, 12, 34, 56)));
}

TEST_F(DateUtilTest, ParsingStopsAtTheFirstMismatch) {
  struct Case {
    const char* text;
    int year, mon, mday, hour, min;
  };
  // Fields read before the mismatch stay and the rest remain 0: with dashes, the year gives 124
  // and the first '-' ends the parsing. A month of 13 is out of range and stops it in the same
  // way. This form has no failure result, so a day of 0 may be all a caller sees.
  const Case cases[] = {
      {"2024/03/10", 124, 2, 10, 0, 0},
      {"2024-03-10 12:00:00", 124, 0, 0, 0, 0},
      {"2024/13/10 12:00:00", 124, 0, 0, 0, 0},
      {"2024/3/9 7:05", 124, 2, 9, 7, 5},
      {"", 0, 0, 0, 0, 0},
      {"garbage", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::tm t = DateUtil::convertStrToTmByDefaultFormat(c.text);
    EXPECT_EQ(t.tm_year, c.year) << c.text;
    EXPECT_EQ(t.tm_mon, c.mon) << c.text;
    EXPECT_EQ(t.tm_mday, c.mday) << c.text;
    EXPECT_EQ(t.tm_hour, c.hour) << c.text;
    EXPECT_EQ(t.tm_min, c.min) << c.text;
    EXPECT_EQ(t.tm_sec, 0) << c.text;
  }
}

TEST_F(DateUtilTest, StrictParsingRefusesWhatIsNotARealDateInTheDefaultFormat) {
  struct Case {
    const char* text;
    bool parses;
  };
  // The leap-day rows cover the century rule: 2000 divides by 400 and has a 29 February, 1900 does
  // not. Text that is too short or has anything after the seconds is refused as well.
  const Case cases[] = {
      {"2024/03/10 12:34:56", true},   {"2024/02/29 00:00:00", true},  {"2000/02/29 23:59:59", true},
      {"2024/12/31 23:59:59", true},   {"garbage", false},             {"", false},
      {"2025/02/31 00:00:00", false},  {"2025/02/29 00:00:00", false}, {"1900/02/29 00:00:00", false},
      {"2024/04/31 00:00:00", false},  {"2024-03-10 12:34:56", false}, {"2024/03/10", false},
      {"2024/03/10 12:34", false},     {"2024/03/10 12:34:56Z", false}, {"2024/03/10 12:34:60", false},
      {"2024/03/10 24:00:00", false},  {"10/03/2024 12:34:56", false},
  };
  for (const Case& c : cases) {
    std::tm t{};
    // A marker year, 1999, that no text in the table names, so any write by a failed parse would
    // show.
    t.tm_year = 99;
    EXPECT_EQ(DateUtil::parseDefaultFormat(c.text, t), c.parses) << c.text;
    if (c.parses) {
      // Formatting the parsed time must give the same text back, which catches a date that was
      // silently moved, as 31 February 2025 would become 3 March.
      EXPECT_EQ(DateUtil::convertTmToStr(DateUtil::getTime(t), DateUtil::kDefaultFormat), c.text) << c.text;
    } else {
      EXPECT_EQ(t.tm_year, 99) << c.text << ": left as it was";
    }
  }
}

TEST_F(DateUtilTest, FormatsLocalTime) {
  EXPECT_EQ(DateUtil::convertTmToStr(kNoon, DateUtil::kDefaultFormat), "2024/03/10 12:00:00");
  // Time 0 is midnight UTC, hence 09:00 in Japan.
  EXPECT_EQ(DateUtil::convertTmToStr(0, "%Y/%m/%d %H:%M"), "1970/01/01 09:00");
  EXPECT_EQ(DateUtil::convertTmToStr(kNoon, std::string(200, 'x').c_str()), "");  // over 127 characters
  // The longest result that fits; one that does not fit comes back empty rather than cut short.
  EXPECT_EQ(DateUtil::convertTmToStr(kNoon, std::string(127, 'x').c_str()), std::string(127, 'x'));
}

TEST(DateUtilZone, FollowsTheProcessTimeZone) {
  // Noon in Japan is nine hours ahead of UTC, so the same instant prints as 03:00.
  FixedTimeZone utc("UTC0");
  EXPECT_EQ(DateUtil::convertTmToStr(kNoon, DateUtil::kDefaultFormat), "2024/03/10 03:00:00");
}

}  // namespace
