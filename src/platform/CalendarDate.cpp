/*
 * Converts between calendar dates, their ten-character text and a count of days from 1970-01-01.
 * Parsing checks the form before the ranges, and the two day-number conversions are inverses
 * within the supported years, so adding days is plain integer arithmetic.
 */
#include "platform/CalendarDate.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Howard Hinnant's days-from-civil: whole 400-year eras of 146097 days, with the year starting in March so that
// the leap day falls at its end.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as months 10 and 11 of the year before: 1970-01-01 has y 1969, era
  // 4, yearOfEra 369 and dayOfYear 306, which gives 584388 + 135080 - 719468 = 0.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Takes digits only, so signs and spaces fail.
  auto number = [&](std::size_t from, std::size_t length, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  CalendarDate date;
  if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day)) return std::nullopt;
  // The month is checked before DaysInMonth uses it as an index.
  if (date.year < FIRST_YEAR || date.year > LAST_YEAR || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

CalendarDate CalendarDate::FromDayNumber(std::int64_t days) {
  // Clamping first keeps the next sum from overflowing and z positive, so the era needs no
  // rounding for negatives.
  days = std::clamp(days, DaysFromCivil(FIRST_YEAR, 1, 1), DaysFromCivil(LAST_YEAR, 12, 31));
  const std::int64_t z = days + 719468;
  const std::int64_t era = z / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365; the era's last day, 146096, becomes 145999 and
  // stays in year 399 instead of spilling into 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: dayOfYear 306 gives 10, hence January, day 1.
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  CalendarDate date;
  date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

std::string CalendarDate::ToString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::int64_t CalendarDate::DayNumber() const { return DaysFromCivil(year, month, day); }

}  // namespace platform
