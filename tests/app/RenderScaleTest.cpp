// The 3D scene's scale: fixed by Sharp and Battery, and under Balanced lowered by late frames, never below the
// screen's points, and raised again when the frames have room, more warily after each try that failed.
#include <gtest/gtest.h>

#include "app/RenderScale.h"

namespace {

using app::RenderScale;
using platform::Graphics;

constexpr double kBudget = 1.0 / 60.0;
constexpr double kOnTime = kBudget;
constexpr double kLate = 2.0 * kBudget;  // one display refresh missed
constexpr float kPhone = 1.0f / 3.0f;    // three device pixels to a point

// Whole judgements of frames, each frame late or on time.
void Judge(RenderScale& scale, int judgements, double seconds) {
  for (int i = 0; i < judgements * RenderScale::FRAMES_JUDGED; ++i) scale.ObserveFrame(seconds, kBudget);
}

// Just enough late frames for one judgement to find them too many.
void LateFrames(RenderScale& scale, int frames = RenderScale::LATE_FRAMES_TOO_MANY) {
  for (int i = 0; i < frames; ++i) scale.ObserveFrame(kLate, kBudget);
}

TEST(RenderScaleTest, SharpAndBatteryFixTheScaleWhateverTheFrames) {
  const struct {
    Graphics graphics;
    float scale;
  } cases[] = {{Graphics::SHARP, 1.0f}, {Graphics::BATTERY, kPhone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::PlayerSettings::GraphicsName(c.graphics));
    RenderScale scale;
    scale.Follow(c.graphics, kPhone);
    EXPECT_FLOAT_EQ(scale.Scale(), c.scale);
    Judge(scale, 10, kLate);
    EXPECT_FLOAT_EQ(scale.Scale(), c.scale);
  }
}

TEST(RenderScaleTest, BalancedStepsDownWhileFramesAreLateAndStopsAtThePoints) {
  RenderScale scale;
  scale.Follow(Graphics::BALANCED, kPhone);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f) << "it starts sharp";
  // A late frame now and then is no reason to blur the scene.
  for (int i = 0; i < 20 * RenderScale::FRAMES_JUDGED; ++i) scale.ObserveFrame(i % 10 == 0 ? kLate : kOnTime, kBudget);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
  // Once too many frames were late the judgement is made, one step each.
  LateFrames(scale, RenderScale::LATE_FRAMES_TOO_MANY - 1);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
  LateFrames(scale, 1);
  EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::STEP);
  Judge(scale, 20, kLate);
  EXPECT_FLOAT_EQ(scale.Scale(), kPhone);
  // A screen with a pixel per point has nothing to give.
  scale.Follow(Graphics::BALANCED, 1.0f);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScaleTest, BalancedTriesAStepUpAfterACalmWhileAndWaitsLongerAfterATryThatFailed) {
  RenderScale scale;
  scale.Follow(Graphics::BALANCED, kPhone);
  LateFrames(scale);
  LateFrames(scale);
  const float settled = scale.Scale();
  ASSERT_FLOAT_EQ(settled, RenderScale::STEP * RenderScale::STEP);

  Judge(scale, RenderScale::CALM_JUDGEMENTS - 1, kOnTime);
  EXPECT_FLOAT_EQ(scale.Scale(), settled) << "it tried too soon";
  Judge(scale, 1, kOnTime);
  EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::STEP) << "room for more pixels, but no step up";

  // The frames cannot bear it: back down, and the next try waits twice as long.
  LateFrames(scale);
  EXPECT_FLOAT_EQ(scale.Scale(), settled);
  Judge(scale, 2 * RenderScale::CALM_JUDGEMENTS - 1, kOnTime);
  EXPECT_FLOAT_EQ(scale.Scale(), settled);
  Judge(scale, 1, kOnTime);
  EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::STEP);

  // A step up that holds makes the wait short again: sharp after two more calm whiles.
  Judge(scale, 2 * RenderScale::CALM_JUDGEMENTS, kOnTime);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScaleTest, AnInterruptionForgetsTheFramesBeforeIt) {
  RenderScale scale;
  scale.Follow(Graphics::BALANCED, kPhone);
  LateFrames(scale, RenderScale::LATE_FRAMES_TOO_MANY - 1);
  scale.Interrupt();
  for (int i = 0; i < RenderScale::FRAMES_JUDGED - 1; ++i) scale.ObserveFrame(kOnTime, kBudget);
  scale.ObserveFrame(kLate, kBudget);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f) << "late frames from before the rest were counted";
}

}  // namespace
