// The renderer's view of a camera puts world points where the scene's camera says they are on the screen, and its
// sky rays go where the scene's rays go, with the lens framed or plain.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/Camera.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "render/CameraView.h"

namespace {

TEST(CameraView, AgreesWithTheScenesCameraFramedOrPlain) {
  platform::Screen::SetResolution(1920, 1080);
  platform::Scene scene;
  platform::GameObject& object = scene.CreateObject("camera");
  object.localPosition = {3, 8, -4};
  object.localRotation = platform::Rotations::Euler({35, 20, 0});
  platform::Camera& camera = object.AddComponent<platform::Camera>();
  camera.fieldOfView = 45.0f;
  const platform::Camera::Frame frames[] = {{}, {0.6f, {0.25f, -0.1f}}, {1.4f, {-0.4f, 0.3f}}};
  const glm::vec3 points[] = {{0, 0, 0}, {2, -1, 6}, {-3, 1, 2}};
  for (const platform::Camera::Frame& frame : frames) {
    SCOPED_TRACE(testing::Message() << "scale " << frame.scale << ", shift " << frame.shift.x << " " << frame.shift.y);
    camera.frame = frame;
    const render::CameraView view = render::CameraView::Of(camera, 1920, 1080);
    for (const glm::vec3& point : points) {
      const glm::vec4 clip = view.viewProjection * glm::vec4(point, 1.0f);
      const glm::vec3 screen = camera.WorldToScreenPoint(point);
      EXPECT_NEAR((clip.x / clip.w + 1.0f) * 960.0f, screen.x, 1e-2f);
      EXPECT_NEAR((clip.y / clip.w + 1.0f) * 540.0f, screen.y, 1e-2f);
    }
    for (const glm::vec2 ndc : {glm::vec2(0.0f), glm::vec2(-1.0f, 1.0f), glm::vec2(0.7f, -0.4f)}) {
      const glm::vec3 sky = glm::normalize(view.rayBasis * glm::vec3(ndc, 1.0f));
      const glm::vec3 ray = camera.ScreenPointToRay((ndc + 1.0f) * glm::vec2(960.0f, 540.0f)).direction;
      EXPECT_NEAR(glm::dot(sky, ray), 1.0f, 1e-5f);
    }
  }
  platform::Screen::Reset();
}

}  // namespace
