#include <gtest/gtest.h>

#include "app/FrameRest.h"

namespace {

constexpr int kStill = app::FrameRest::STILL_FRAMES_BEFORE_REST;
constexpr int kStillRate = app::FrameRest::STILL_REST_FRAME_RATE;
constexpr int kAnimatedRate = app::FrameRest::ANIMATED_REST_FRAME_RATE;

TEST(FrameRest, RestsOnlyAfterAStillSpellAndWakesAtTheFirstMotion) {
  struct Case {
    const char* what;
    int stillBefore;  // still frames observed first
    bool thenMoving;  // then one frame in motion
    int stillAfter;   // then this many still frames
    bool resting;
    bool animatingInView = false;
    // The default suits the rows that are not at rest, where the full rate comes back unchanged
    // even with an animation in view.
    int framesPerSecond = 60;
  };
  // The limit is tested from both sides: kStill - 1 still frames do not bring rest and kStill do.
  // One moving frame sets the count back to nothing, however long the rest before it.
  const Case cases[] = {
      {"a fresh window runs at the full rate", 0, false, 0, false},
      {"one frame short of the spell", kStill - 1, false, 0, false, true},
      {"the whole spell", kStill, false, 0, true, false, kStillRate},
      {"long at rest", 10 * kStill, false, 0, true, false, kStillRate},
      {"at rest with a gem bobbing in view", 10 * kStill, false, 0, true, true, kAnimatedRate},
      {"a press after a rest wakes it at once", 10 * kStill, true, 0, false, true},
      {"and the spell starts over", 10 * kStill, true, kStill - 1, false},
      {"until it is whole again", 10 * kStill, true, kStill, true, false, kStillRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::FrameRest rest;
    for (int i = 0; i < c.stillBefore; ++i) rest.Observe(false, c.animatingInView);
    if (c.thenMoving) rest.Observe(true, c.animatingInView);
    for (int i = 0; i < c.stillAfter; ++i) rest.Observe(false, c.animatingInView);
    EXPECT_EQ(rest.Resting(), c.resting);
    EXPECT_EQ(rest.FramesPerSecond(60), c.framesPerSecond);
  }
}

// A resting frame with a loop in view draws the whole 3D scene, about 9 ms on one core of a software rasterizer: more
// than three a second would take the resting window past 3% of a core.
TEST(FrameRest, ALoopInViewRestsWithinTheBatteryBudget) {
  constexpr int restingFrameMilliseconds = 9;  // docs/performance.md, the resting window
  constexpr int budgetMillisecondsPerSecond = 30;
  EXPECT_LE(kAnimatedRate * restingFrameMilliseconds, budgetMillisecondsPerSecond);
}

}  // namespace
