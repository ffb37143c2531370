/*
 * Checks that a scene of 100 objects, each with an update and a waiting routine, runs 120 frames
 * without allocating.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "platform/Scene.h"

namespace {

class Idle : public platform::Component {
 public:
  int updates = 0;
  void OnUpdate() override { ++updates; }
  void OnFixedUpdate() override {}
};

TEST(FrameAllocation, AFrameInWhichNothingHappensAllocatesNothing) {
  platform::Scene scene;
  for (int i = 0; i < 100; ++i) {
    platform::GameObject& object = scene.CreateObject("idle");
    object.SetTag("Unit");
    Idle& idle = object.AddComponent<Idle>();
    // The 123 frames last about two seconds, so no routine wakes from its 1000.
    idle.StartRoutine([]() -> platform::Routine { co_await platform::WaitSeconds{1000.0f}; }());
  }
  // These frames are not counted, which leaves room for first-time setup.
  for (int i = 0; i < 3; ++i) scene.RunFrame(1.0f / 60.0f);

  EXPECT_EQ(testing_support::AllocationsDuring([&] {
              for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60.0f);
            }),
            0);
  EXPECT_EQ(scene.Roots().front()->GetComponent<Idle>()->updates, 123);
}

}  // namespace
