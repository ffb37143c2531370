// Holds the window's loop to a frame rate: waits until the next frame is due and tells how long the last one took.
#pragma once

#include <chrono>

namespace app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int framesPerSecond);

  // Waits until the next frame is due, then returns the real seconds since the previous frame began (one nominal
  // frame for the first): what the frame about to be drawn must catch up.
  double NextFrame();
  // The same without waiting: a frame that something woke before it was due starts now. One that starts within a
  // quarter of a frame of when it is due keeps the schedule, as a display's refresh a little early does.
  double StartFrame() { return StartFrame(Clock::now()); }
  double StartFrame(Clock::time_point now);
  // How long until the next frame is due; zero when it is.
  double SecondsUntilDue() const { return SecondsUntilDue(Clock::now()); }
  double SecondsUntilDue(Clock::time_point now) const;
  // Whether a display refresh that comes now should draw: the next frame is due within a quarter of a frame. A
  // display faster than the rate then draws only the refreshes nearest the schedule.
  bool DueAtRefresh() const { return DueAtRefresh(Clock::now()); }
  bool DueAtRefresh(Clock::time_point now) const;
  // Takes effect from the next frame on.
  void SetFramesPerSecond(int framesPerSecond);

 private:
  static Clock::duration Period(int framesPerSecond);

  Clock::duration period;
  Clock::time_point previous;  // when the frame was due that began last, for the schedule
  Clock::time_point began;     // when it really began
  bool first = true;
};

}  // namespace app
