// Today's date in UTC. The game reads the real clock; a test or the runner may set the day instead.
#pragma once

#include <optional>

#include "platform/CalendarDate.h"

namespace platform {

class DateClock {
 public:
  DateClock() = delete;

  static CalendarDate Today();
  // From now on Today() is that day, or the real one again for none.
  static void Set(std::optional<CalendarDate> day);
};

}  // namespace platform
