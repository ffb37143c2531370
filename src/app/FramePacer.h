// Holds the window's loop to a frame rate: waits until the next frame is due and tells how long the last one took.
#pragma once

#include <chrono>

namespace app {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond);

  // Waits until the next frame is due, then returns the seconds since the previous frame began: the game time of
  // the frame about to run (one nominal frame for the first).
  float NextFrame();
  // Takes effect from the next frame on; the same rate again changes nothing.
  void SetFrameRate(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period;
  Clock::time_point previous;
  bool first = true;
};

}  // namespace app
