#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(int framesPerSecond) : period(Period(framesPerSecond)) {}

FramePacer::Clock::duration FramePacer::Period(int framesPerSecond) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FramePacer::SetFramesPerSecond(int framesPerSecond) { period = Period(framesPerSecond); }

double FramePacer::SecondsUntilDue(Clock::time_point now) const {
  if (first) return 0.0;
  const auto left = previous + period - now;
  return left > Clock::duration::zero() ? std::chrono::duration<double>(left).count() : 0.0;
}

bool FramePacer::DueAtRefresh(Clock::time_point now) const {
  return SecondsUntilDue(now) <= std::chrono::duration<double>(period / 4).count();
}

double FramePacer::NextFrame() {
  if (!first) std::this_thread::sleep_until(previous + period);
  return StartFrame();
}

double FramePacer::StartFrame(Clock::time_point now) {
  if (first) {
    first = false;
    previous = began = now;
    return std::chrono::duration<double>(period).count();
  }
  // From the frame's real beginning, not from when it was due, so that the frames add up to the real time.
  const double elapsed = std::chrono::duration<double>(now - began).count();
  began = now;
  // A frame that ran late moves the schedule on instead of making the next ones hurry; one woken early starts
  // the schedule afresh.
  const bool offSchedule = now - previous > 2 * period || now < previous + period - period / 4;
  previous = offSchedule ? now : previous + period;
  return elapsed;
}

}  // namespace app
