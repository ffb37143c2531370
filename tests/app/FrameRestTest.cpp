#include <gtest/gtest.h>

#include "app/FrameRest.h"

namespace {

constexpr int kStill = app::FrameRest::STILL_FRAMES_BEFORE_REST;

TEST(FrameRest, RestsOnlyAfterAStillSpellAndWakesAtTheFirstMotion) {
  struct Case {
    const char* what;
    int stillBefore;  // still frames observed first
    bool thenMoving;  // then one frame in motion
    int stillAfter;   // then this many still frames
    bool resting;
  };
  const Case cases[] = {
      {"a fresh window runs at the full rate", 0, false, 0, false},
      {"one frame short of the spell", kStill - 1, false, 0, false},
      {"the whole spell", kStill, false, 0, true},
      {"long at rest", 10 * kStill, false, 0, true},
      {"a press after a rest wakes it at once", 10 * kStill, true, 0, false},
      {"and the spell starts over", 10 * kStill, true, kStill - 1, false},
      {"until it is whole again", 10 * kStill, true, kStill, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::FrameRest rest;
    for (int i = 0; i < c.stillBefore; ++i) rest.Observe(false);
    if (c.thenMoving) rest.Observe(true);
    for (int i = 0; i < c.stillAfter; ++i) rest.Observe(false);
    EXPECT_EQ(rest.Resting(), c.resting);
  }
}

}  // namespace
