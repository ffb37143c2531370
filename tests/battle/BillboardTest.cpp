/*
 * Turns a tagged camera, runs one frame and checks that objects with a Billboard take the rotation
 * that looks along the camera's forward direction. One bar hangs under a unit turned by 70
 * degrees, so world rotations are compared there, while the last test clears ViewFacing's viewed
 * flag and expects the local rotations untouched.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "battle/Billboard.h"
#include "core/Tags.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/ViewFacing.h"

namespace {

// A camera and two bars, one under a turned unit: each must end every frame facing the way the camera looks.
struct View {
  platform::Scene scene;
  platform::GameObject& camera = scene.CreateObject("Camera");
  platform::GameObject& unit = scene.CreateObject("Unit");
  platform::GameObject* bars[2];

  View() {
    camera.SetTag(std::string(Tags::MAIN_CAMERA));
    unit.localRotation = glm::angleAxis(glm::radians(70.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    bars[0] = &scene.CreateObject("Bar");
    bars[1] = &scene.CreateObject("Bar", &unit);
    for (platform::GameObject* bar : bars) bar->AddComponent<Billboard>();
  }

  void Aim(float yaw, float pitch) {
    camera.localRotation = platform::Rotations::Euler({pitch, yaw, 0.0f});
    scene.RunFrame(1.0f / 60.0f);
  }
};

TEST(Billboard, FacesTheWayTheCameraLooksAsItTurns) {
  View view;
  // The first pose comes twice, so the second pass runs a frame with a camera that has not moved.
  for (const auto& [yaw, pitch] : {std::pair{0.0f, 30.0f}, {0.0f, 30.0f}, {120.0f, 45.0f}, {-35.0f, 10.0f}}) {
    view.Aim(yaw, pitch);
    const glm::quat expected = platform::Rotations::LookRotation(view.camera.Forward());
    for (const platform::GameObject* bar : view.bars) {
      const glm::quat facing = bar->Rotation();
      // A quaternion and its negative are the same rotation, hence the absolute value; 1e-5 below
      // 1 allows about half a degree.
      EXPECT_NEAR(std::abs(glm::dot(facing, expected)), 1.0f, 1e-5f) << "yaw " << yaw << ", pitch " << pitch;
    }
  }
}

TEST(Billboard, StaysAsItIsInASceneThatNothingDraws) {
  View view;
  view.scene.System<platform::ViewFacing>().viewed = false;
  view.Aim(120.0f, 45.0f);
  EXPECT_EQ(view.bars[0]->localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(view.bars[1]->localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
