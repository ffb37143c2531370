#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(int framesPerSecond) : period(Period(framesPerSecond)) {}

FramePacer::Clock::duration FramePacer::Period(int framesPerSecond) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FramePacer::SetFramesPerSecond(int framesPerSecond) { period = Period(framesPerSecond); }

double FramePacer::SecondsUntilDue() const {
  if (first) return 0.0;
  const auto left = previous + period - Clock::now();
  return left > Clock::duration::zero() ? std::chrono::duration<double>(left).count() : 0.0;
}

float FramePacer::NextFrame() {
  if (!first) std::this_thread::sleep_until(previous + period);
  return StartFrame();
}

float FramePacer::StartFrame() {
  if (first) {
    first = false;
    previous = Clock::now();
    return std::chrono::duration<float>(period).count();
  }
  const Clock::time_point now = Clock::now();
  const float elapsed = std::chrono::duration<float>(now - previous).count();
  // A frame that ran late moves the schedule on instead of making the next ones hurry; one woken early starts
  // the schedule afresh.
  const bool offSchedule = now - previous > 2 * period || now < previous + period;
  previous = offSchedule ? now : previous + period;
  return elapsed;
}

}  // namespace app
