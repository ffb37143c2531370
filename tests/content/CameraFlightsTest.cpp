#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/CameraFlights.h"
#include "platform/AnimationClip.h"
#include "platform/Scene.h"

namespace {

// Every flight leaves slowly and lands slowly: its first and last tenths of the time cover little of the way over
// the ground, its middle tenth much more than a tenth.
TEST(CameraFlights, EveryFlightEasesOutOfItsZoneAndIntoTheNext) {
  platform::Scene scene;
  platform::GameObject& camera = scene.CreateObject("camera");
  const auto controller = content::CameraFlights::Build();
  int flights = 0;
  for (const auto& state : controller->States()) {
    if (state.name == content::CameraFlights::RESTING_STATE) continue;
    SCOPED_TRACE(state.name);
    ++flights;
    const platform::AnimationClip& clip = *state.clip;
    std::size_t curve = 0;
    while (clip.Curves().at(curve).property != platform::AnimationClip::Property::POSITION) ++curve;
    auto ground = [&](float share) {
      clip.Apply(curve, camera, share * clip.length);
      return glm::vec2(camera.localPosition.x, camera.localPosition.z);
    };
    const float way = glm::distance(ground(0.0f), ground(1.0f));
    ASSERT_GT(way, 1.0f);
    EXPECT_LT(glm::distance(ground(0.0f), ground(0.1f)), 0.03f * way);
    EXPECT_LT(glm::distance(ground(0.9f), ground(1.0f)), 0.03f * way);
    EXPECT_GT(glm::distance(ground(0.45f), ground(0.55f)), 0.2f * way);
  }
  EXPECT_EQ(flights, 11) << "one flight per accepted way between the zones";
}

}  // namespace
