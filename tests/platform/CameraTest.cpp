#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/Camera.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

using platform::Camera;
using platform::GameObject;
using platform::Rotations;
using platform::Scene;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(Rotations, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
  // The scene's convention: yaw 90 looks along +x, a positive pitch looks down.
  ExpectNear(Rotations::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(Rotations::Euler({30, 0, 0}) * glm::vec3(0, 0, 1), {0, -0.5f, 0.8660254f});
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 90, 0}, {45, 180, 5}, {90, 30, 0}};
  for (const glm::vec3& angles : cases) {
    SCOPED_TRACE(testing::Message() << angles.x << " " << angles.y << " " << angles.z);
    const glm::vec3 read = Rotations::EulerAngles(Rotations::Euler(angles));
    // Read back as the same rotation, each angle in [0, 360).
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f);
      EXPECT_LT(read[i], 360.0f);
    }
    ExpectNear(Rotations::Euler(read) * glm::vec3(0, 0, 1), Rotations::Euler(angles) * glm::vec3(0, 0, 1));
    ExpectNear(Rotations::Euler(read) * glm::vec3(0, 1, 0), Rotations::Euler(angles) * glm::vec3(0, 1, 0));
  }
  EXPECT_NEAR(Rotations::EulerAngles(Rotations::Euler({0, 90, 0})).y, 90.0f, 1e-3f);
  EXPECT_NEAR(Rotations::EulerAngles(Rotations::Euler({0, -90, 0})).y, 270.0f, 1e-3f);
}

TEST(Rotations, LookRotationFacesTheDirectionWithItsUpAsUpAsItCanBe) {
  const glm::quat look = Rotations::LookRotation({3, -4, 0});
  ExpectNear(look * glm::vec3(0, 0, 1), {0.6f, -0.8f, 0});
  ExpectNear(look * glm::vec3(1, 0, 0), {0, 0, -1});
  EXPECT_GT((look * glm::vec3(0, 1, 0)).y, 0.0f);
  // Straight down still gives a proper rotation.
  const glm::quat down = Rotations::LookRotation({0, -2, 0});
  ExpectNear(down * glm::vec3(0, 0, 1), {0, -1, 0});
  EXPECT_NEAR(glm::length(down * glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
  EXPECT_EQ(Rotations::LookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0));
}

TEST(Camera, RaysThroughScreenPointsAndScreenPointsOfWorldPointsAgree) {
  platform::Screen::Reset();
  Scene scene;
  GameObject& object = scene.CreateObject("camera");
  object.SetTag("MainCamera");
  object.localPosition = {1, 2, 3};
  object.localRotation = Rotations::Euler({20, 130, 0});
  Camera& camera = object.AddComponent<Camera>();
  camera.fieldOfView = 50.0f;
  ASSERT_EQ(Camera::Main(scene), &camera);

  const platform::Ray centre = camera.ScreenPointToRay({540, 960});
  ExpectNear(centre.direction, object.Forward());
  ExpectNear(centre.origin, object.Position() + object.Forward() * camera.nearClipPlane);

  // The top edge of the screen is half the field of view above the forward.
  const platform::Ray top = camera.ScreenPointToRay({540, 1920});
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, object.Forward()))), 25.0f, 1e-3f);

  const glm::vec2 points[] = {{0, 0}, {1080, 1920}, {200, 1500}, {900, 100}};
  for (const glm::vec2& point : points) {
    const glm::vec3 screen = camera.WorldToScreenPoint(camera.ScreenPointToRay(point).At(42.0f));
    EXPECT_NEAR(screen.x, point.x, 1e-2f);
    EXPECT_NEAR(screen.y, point.y, 1e-2f);
    EXPECT_GT(screen.z, 0.0f);
  }
  EXPECT_LT(camera.WorldToScreenPoint(object.Position() - object.Forward()).z, 0.0f);

  object.SetTag("Untagged");
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

// A framed lens moves the picture by the shift and narrows it by the scale; its rays and its screen points still agree.
TEST(Camera, AFrameScalesAndShiftsThePictureAndTheRaysWithIt) {
  platform::Screen::Reset();
  Scene scene;
  GameObject& object = scene.CreateObject("camera");
  object.localPosition = {-2, 5, 1};
  object.localRotation = Rotations::Euler({40, 200, 0});
  Camera& camera = object.AddComponent<Camera>();
  camera.frame.scale = 0.5f;
  camera.frame.shift = {0.3f, -0.2f};

  // The forward lands where the shift puts the view's centre: 0.3 and -0.2 of the half screen from the middle.
  const glm::vec3 ahead = camera.WorldToScreenPoint(object.Position() + object.Forward() * 10.0f);
  EXPECT_NEAR(ahead.x, 540.0f * 1.3f, 1e-2f);
  EXPECT_NEAR(ahead.y, 960.0f * 0.8f, 1e-2f);
  // Half the field of view above the forward lies a whole half screen higher at half the scale: off the top, twice
  // as far from the view's centre as the plain lens puts it.
  const glm::vec3 up = Rotations::Euler({10, 200, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(camera.WorldToScreenPoint(object.Position() + up * 10.0f).y, 960.0f * (0.8f + 2.0f), 1e-1f);

  const glm::vec2 points[] = {{0, 0}, {1080, 1920}, {200, 1500}, {900, 100}};
  for (const glm::vec2& point : points) {
    const glm::vec3 screen = camera.WorldToScreenPoint(camera.ScreenPointToRay(point).At(42.0f));
    EXPECT_NEAR(screen.x, point.x, 1e-2f);
    EXPECT_NEAR(screen.y, point.y, 1e-2f);
  }
}

}  // namespace
