/*
 * Checks how pausing and speed act on a scene's time. Clockwork counts its fixed steps and
 * updates, notes the deltas it sees and runs one timed routine, so a test can tell which of them
 * stood still. The pause is tested by running real frames, the speed by asking how many frames
 * belong to one presented frame.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/TimeControl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Clockwork : public platform::Component {
 public:
  int fixedSteps = 0;
  int updates = 0;
  // No frame gives a negative delta, so a later 0 must have come from an update.
  float lastDelta = -1.0f;
  float lastUnscaledDelta = -1.0f;
  bool waited = false;
  void OnStart() override { StartRoutine(Wait()); }
  void OnFixedUpdate() override { ++fixedSteps; }
  void OnUpdate() override {
    ++updates;
    lastDelta = GetScene().Time().deltaTime;
    lastUnscaledDelta = GetScene().Time().unscaledDeltaTime;
  }

 private:
  platform::Routine Wait() {
    co_await platform::WaitSeconds{0.1f};
    waited = true;
  }
};

TEST(TimeControl, PausedTheFramesRunButGameTimeFixedStepsAndTimedRoutinesStandStill) {
  platform::Scene scene;
  auto& clock = scene.CreateObject("Clock").AddComponent<Clockwork>();
  scene.RunFrame(kFrame);
  const int fixedSteps = clock.fixedSteps;
  const double time = scene.Time().time;

  scene.System<platform::TimeControl>().SetPaused(true);
  for (int i = 0; i < 60; ++i) scene.RunFrame(kFrame);
  // Compared exactly: a paused frame may not add even a tiny amount of time.
  EXPECT_EQ(scene.Time().time, time);
  EXPECT_EQ(clock.fixedSteps, fixedSteps);
  EXPECT_FALSE(clock.waited);
  // One frame before the pause and sixty during it.
  EXPECT_EQ(clock.updates, 61) << "the interface still runs";
  EXPECT_EQ(clock.lastDelta, 0.0f);
  EXPECT_EQ(clock.lastUnscaledDelta, kFrame);

  scene.System<platform::TimeControl>().SetPaused(false);
  // Six frames of 1/60 s make up the 0.1 s of the wait.
  for (int i = 0; i < 6; ++i) scene.RunFrame(kFrame);
  EXPECT_TRUE(clock.waited);
  EXPECT_GT(clock.fixedSteps, fixedSteps);
  EXPECT_EQ(clock.lastDelta, kFrame);
}

TEST(TimeControl, TheSpeedStaysInItsRangeAndAPauseRunsOneFrameAtATime) {
  struct Case {
    int asked;
    bool paused;
    int speed;
    int frames;
  };
  // A pause keeps the chosen speed, 4, but yields one frame at a time; 0 and -3 are raised to 1,
  // and 100 is cut to the maximum.
  const Case cases[] = {
      {1, false, 1, 1},  {4, false, 4, 4},
      {4, true, 4, 1},   {0, false, 1, 1},
      {-3, false, 1, 1}, {100, false, platform::TimeControl::MAX_SPEED, platform::TimeControl::MAX_SPEED}};
  for (const Case& c : cases) {
    platform::Scene scene;
    platform::TimeControl& control = scene.System<platform::TimeControl>();
    control.SetSpeed(c.asked);
    control.SetPaused(c.paused);
    EXPECT_EQ(control.Speed(), c.speed) << c.asked;
    EXPECT_EQ(control.FramesPerPresentedFrame(), c.frames) << c.asked;
    control.Reset();
    EXPECT_EQ(control.FramesPerPresentedFrame(), 1);
    EXPECT_FALSE(control.Paused());
  }
}

}  // namespace
