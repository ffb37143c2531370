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

bool FramePacer::DueAtRefresh() const {
  return SecondsUntilDue() <= 0.25 * std::chrono::duration<double>(period).count();
}

double FramePacer::NextFrame() {
  if (!first) std::this_thread::sleep_until(previous + period);
  return StartFrame();
}

double FramePacer::StartFrame() {
  if (first) {
    first = false;
    previous = began = Clock::now();
    return std::chrono::duration<double>(period).count();
  }
  const Clock::time_point now = Clock::now();
  // From the frame's real beginning, not from when it was due, so that the frames add up to the real time.
  const double elapsed = std::chrono::duration<double>(now - began).count();
  began = now;
  // A frame that ran late moves the schedule on instead of making the next ones hurry; one woken early starts
  // the schedule afresh.
  const bool offSchedule = now - previous > 2 * period || now < previous + period;
  previous = offSchedule ? now : previous + period;
  return elapsed;
}

}  // namespace app
