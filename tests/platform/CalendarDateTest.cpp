/*
 * Checks dates as text, as calendar days and as day numbers counted from 1970-01-01, and the clock
 * that gives today's date. Parse returns an optional that is empty for refused text. A day set on
 * DateClock stays until it is cleared, so the clock test clears it before it ends.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/CalendarDate.h"
#include "platform/DateClock.h"

namespace platform {
namespace {

TEST(CalendarDateTest, ReadsOnlyDaysThatExistAndWritesThemBack) {
  for (const char* text : {"1970-01-01", "2000-02-29", "2024-02-29", "2027-01-02", "9999-12-31"}) {
    SCOPED_TRACE(text);
    const std::optional<CalendarDate> date = CalendarDate::Parse(text);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->ToString(), text);
  }
  // 1900 is divisible by 100 but not by 400 and has no 29 February, unlike 2000 above. The last
  // text uses full-width digits, which are not ASCII.
  for (const char* text : {"", "2027-1-02", "2027-01-2", "2027/01/02", "2027-00-10", "2027-13-01", "2027-04-31",
                           "1900-02-29", "2023-02-29", "1969-12-31", "+027-01-02", "2027-01-02 ", "２０２７-01-02"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CalendarDate::Parse(text));
  }
}

TEST(CalendarDateTest, CountsDaysAcrossMonthsYearsAndLeapDays) {
  const struct {
    const char* date;
    // 1970-03-01 is day 59: 31 days of January plus 28 of February.
    std::int64_t dayNumber;
  } cases[] = {
      {"1970-01-01", 0}, {"1970-03-01", 59}, {"2000-03-01", 11017}, {"2026-12-31", 20818}, {"2027-01-01", 20819},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(CalendarDate::Parse(c.date)->DayNumber(), c.dayNumber);
    EXPECT_EQ(CalendarDate::FromDayNumber(c.dayNumber).ToString(), c.date);
  }
  EXPECT_EQ(CalendarDate::Parse("2024-02-28")->AddDays(1).ToString(), "2024-02-29");
  EXPECT_EQ(CalendarDate::Parse("2024-02-29")->AddDays(1).ToString(), "2024-03-01");
  EXPECT_EQ(CalendarDate::Parse("2027-01-01")->AddDays(-1).ToString(), "2026-12-31");
  EXPECT_LT(*CalendarDate::Parse("2026-12-31"), *CalendarDate::Parse("2027-01-01"));
  // Every day of four centuries goes there and back.
  for (std::int64_t day = 0; day < 146097; ++day) ASSERT_EQ(CalendarDate::FromDayNumber(day).DayNumber(), day);
}

TEST(DateClockTest, ReadsTheRealUtcDayUnlessADayIsSet) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // std::tm counts years from 1900 and months from 0.
  const CalendarDate real{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
  // The day may turn between the two readings.
  const auto isReal = [&](const CalendarDate& day) { return day == real || day == real.AddDays(1); };
  EXPECT_TRUE(isReal(DateClock::Today())) << DateClock::Today().ToString() << " against " << real.ToString();

  // A day this far ahead cannot pass for the real one.
  const CalendarDate set = real.AddDays(1000);
  DateClock::Set(set);
  EXPECT_EQ(DateClock::Today(), set);
  DateClock::Set(std::nullopt);
  EXPECT_TRUE(isReal(DateClock::Today())) << DateClock::Today().ToString();
}

}  // namespace
}  // namespace platform
