/*
 * Draws a scene into an offscreen target and reads the pixels back, next to the scene builders and
 * pixel probes that the picture tests share. A test fills a scene, renders it through the one
 * shared harness, then finds its points with ScreenPixel and averages the colour there with
 * MeanAround. Window and renderer last as long as the harness, while each Render makes a target of
 * its own. The screen size that Render sets is global and stays set after it returns.
 */
#include "PictureHarness.h"

#include <cmath>
#include <string>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/Screen.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace testing_support {

PictureHarness& PictureHarness::Shared() {
  static PictureHarness harness;
  return harness;
}

// Members are built in the order the class declares them and destroyed in reverse, so the window
// is there before the renderer and outlives it.
PictureHarness::PictureHarness()
    : window(std::make_unique<render::Window>(render::WindowOptions{"tests", 1, 1, true, false})),
      renderer(std::make_unique<render::Renderer>(ELVENGUARD_FONT)) {}

// Defaulted here because the header only forward-declares Window and Renderer, and unique_ptr
// needs the complete types to delete them.
PictureHarness::~PictureHarness() = default;

render::Pixels PictureHarness::Render(platform::Scene& scene, int width, int height, float sceneScale) {
  platform::Screen::SetResolution(width, height);
  const render::OffscreenTarget target(width, height);
  target.Bind();
  renderer->Render(scene, width, height, sceneScale);
  return target.Read();
}

std::vector<content::UnitStatistics> ShippedStatistics() {
  return content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets");
}

platform::Camera& AddCamera(platform::Scene& scene, const glm::vec3& position, const glm::vec3& target,
                            float fieldOfView) {
  platform::GameObject& object = scene.CreateObject("MainCamera");
  object.SetTag("MainCamera");
  object.localPosition = position;
  object.localRotation = platform::Rotations::LookRotation(target - position);
  auto& camera = object.AddComponent<platform::Camera>();
  camera.fieldOfView = fieldOfView;
  return camera;
}

platform::GameObject& ScreenCanvas(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("Canvas");
  object.AddComponent<platform::RectTransform>();
  object.AddComponent<platform::Canvas>();
  return object;
}

platform::GameObject& Element(platform::Scene& scene, platform::GameObject& parent, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& object = scene.CreateObject("Element", &parent);
  auto& rect = object.AddComponent<platform::RectTransform>();
  rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
  rect.offsetMin = min;
  rect.offsetMax = max;
  return object;
}

glm::ivec2 ScreenPixel(const platform::Camera& camera, const glm::vec3& world) {
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  // Floor, not a bare cast, which rounds towards zero: -0.4 must give pixel -1, not 0.
  return {static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y))};
}

glm::vec4 MeanAround(const render::Pixels& pixels, glm::ivec2 at, int r) {
  glm::vec4 sum(0.0f);
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) sum += pixels.At(at.x + dx, at.y + dy);
  return sum / static_cast<float>((2 * r + 1) * (2 * r + 1));
}

}  // namespace testing_support
