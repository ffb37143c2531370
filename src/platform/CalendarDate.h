// A day of the calendar, as the world's clocks count it in UTC: the same day everywhere at once.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CalendarDate {
  static constexpr int FIRST_YEAR = 1970;
  static constexpr int LAST_YEAR = 9999;

  int year = FIRST_YEAR;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's last

  // "YYYY-MM-DD" of a day that exists, years FIRST_YEAR to LAST_YEAR; none for anything else.
  static std::optional<CalendarDate> Parse(std::string_view text);
  // The day that many days after 1970-01-01, clamped to the years this type holds.
  static CalendarDate FromDayNumber(std::int64_t days);

  std::string ToString() const;
  // Days since 1970-01-01.
  std::int64_t DayNumber() const;
  CalendarDate AddDays(std::int64_t days) const { return FromDayNumber(DayNumber() + days); }

  auto operator<=>(const CalendarDate&) const = default;
};

}  // namespace platform
