#include "platform/DateClock.h"

#include <ctime>

namespace platform {

namespace {

std::optional<CalendarDate>& SetDay() {
  static std::optional<CalendarDate> day;
  return day;
}

}  // namespace

CalendarDate DateClock::Today() {
  if (SetDay()) return *SetDay();
  constexpr std::int64_t kSecondsADay = 24 * 60 * 60;
  // Seconds since 1970-01-01 UTC, without leap seconds, so that a day is always this many of them.
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t days = now >= 0 ? now / kSecondsADay : (now - kSecondsADay + 1) / kSecondsADay;
  return CalendarDate::FromDayNumber(days);
}

void DateClock::Set(std::optional<CalendarDate> day) { SetDay() = day; }

}  // namespace platform
