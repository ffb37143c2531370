#include "app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace app {

int FrameClock::FramesFor(double realSeconds) {
  if (!started) {
    started = true;
    owed = 0.0;
    return 1;
  }
  // Rounded, not cut: a display's frames jitter around their period, and a 60 Hz one must run one frame each, never
  // none and then two. The game is then at most half a frame ahead of the real time, and the next frames make up.
  owed += std::max(realSeconds, 0.0);
  const double frames = std::floor(owed / FRAME_TIME + 0.5);
  if (frames > MAX_FRAMES) {
    owed = 0.0;
    return MAX_FRAMES;
  }
  owed -= frames * FRAME_TIME;
  return static_cast<int>(frames);
}

}  // namespace app
