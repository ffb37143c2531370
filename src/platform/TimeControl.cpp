/*
 * Holds the speed within its limits: asking for 0 gives 1.
 */
#include "platform/TimeControl.h"

#include <algorithm>

namespace platform {

void TimeControl::SetSpeed(int framesPerPresentedFrame) { speed = std::clamp(framesPerPresentedFrame, 1, MAX_SPEED); }

void TimeControl::Reset() {
  speed = 1;
  paused = false;
}

}  // namespace platform
