#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {

using Clock = app::FramePacer::Clock;

// A display refreshing at `hertz` for ten seconds, each refresh up to a third of a millisecond off as a browser's
// are: the frames the pacer lets it draw.
int FramesDrawnInTenSeconds(int framesPerSecond, int hertz) {
  app::FramePacer pacer(framesPerSecond);
  const Clock::time_point start{};
  int drawn = 0;
  for (int refresh = 0; refresh < 10 * hertz; ++refresh) {
    const double jitter = (refresh % 3 - 1) * 0.0003;
    const Clock::time_point now = start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(refresh / double(hertz) + jitter + 1.0));
    if (!pacer.DueAtRefresh(now)) continue;
    pacer.StartFrame(now);
    ++drawn;
  }
  return drawn;
}

TEST(FramePacer, ADisplayFasterThanTheRateDrawsAtTheRate) {
  struct Case {
    int framesPerSecond;
    int hertz;
    int drawnPerSecond;
  };
  const Case cases[] = {
      {60, 60, 60},  {30, 60, 30}, {30, 120, 30}, {30, 90, 30},  {60, 120, 60},
      {60, 144, 60}, {60, 75, 60}, {60, 50, 50},  {30, 144, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.framesPerSecond) + " frames a second on a " + std::to_string(c.hertz) +
                 " Hz display");
    EXPECT_NEAR(FramesDrawnInTenSeconds(c.framesPerSecond, c.hertz), 10 * c.drawnPerSecond, 2);
  }
}

TEST(FramePacer, AFrameWokenEarlyStartsTheScheduleAfreshAndALateOneCatchesNothingUp) {
  app::FramePacer pacer(10);
  const Clock::time_point start{};
  const auto at = [&](double seconds) {
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  };
  EXPECT_DOUBLE_EQ(pacer.StartFrame(at(1.0)), 0.1);  // the first frame is one nominal frame
  EXPECT_NEAR(pacer.SecondsUntilDue(at(1.0)), 0.1, 1e-9);
  // Woken half-way: the next is due a whole frame later.
  EXPECT_NEAR(pacer.StartFrame(at(1.05)), 0.05, 1e-9);
  EXPECT_NEAR(pacer.SecondsUntilDue(at(1.05)), 0.1, 1e-9);
  // Three frames late: the next is due a frame after this one, not at once.
  EXPECT_NEAR(pacer.StartFrame(at(1.45)), 0.4, 1e-9);
  EXPECT_NEAR(pacer.SecondsUntilDue(at(1.45)), 0.1, 1e-9);
  EXPECT_FALSE(pacer.DueAtRefresh(at(1.5)));
  EXPECT_TRUE(pacer.DueAtRefresh(at(1.53)));
}

}  // namespace
