#include "app/FramePacer.h"

#include <thread>

namespace app {

namespace {

std::chrono::steady_clock::duration PeriodOf(int framesPerSecond) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
}

}  // namespace

FramePacer::FramePacer(int framesPerSecond) : period(PeriodOf(framesPerSecond)) {}

void FramePacer::SetFrameRate(int framesPerSecond) { period = PeriodOf(framesPerSecond); }

float FramePacer::NextFrame() {
  if (first) {
    first = false;
    previous = Clock::now();
    return std::chrono::duration<float>(period).count();
  }
  std::this_thread::sleep_until(previous + period);
  const Clock::time_point now = Clock::now();
  const float elapsed = std::chrono::duration<float>(now - previous).count();
  // A frame that ran late moves the schedule on instead of making the next ones hurry.
  previous = now - previous > 2 * period ? now : previous + period;
  return elapsed;
}

}  // namespace app
