// Renders scenes offscreen for the pixel tests: one hidden window per test program (SDL's offscreen driver, so no
// display is needed) and the game's renderer, on Mesa's software rasterizer where no card is present.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "content/UnitStatistics.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "render/Pixels.h"

namespace render {
class Renderer;
class Window;
}  // namespace render

namespace testing_support {

class PictureHarness {
 public:
  static PictureHarness& Shared();
  ~PictureHarness();

  // The scene as the renderer draws it on a screen of this size (which platform::Screen then has), the world with
  // `sceneScale` of its pixels each way.
  render::Pixels Render(platform::Scene& scene, int width, int height, float sceneScale = 1.0f);

 private:
  PictureHarness();

  std::unique_ptr<render::Window> window;
  std::unique_ptr<render::Renderer> renderer;
};

std::vector<content::UnitStatistics> ShippedStatistics();

// A main camera at `position` looking at `target`.
platform::Camera& AddCamera(platform::Scene& scene, const glm::vec3& position, const glm::vec3& target,
                            float fieldOfView);

// A screen canvas, and an element on it whose rectangle runs from `min` to `max` in pixels from the bottom left of
// its parent's.
platform::GameObject& ScreenCanvas(platform::Scene& scene);
platform::GameObject& Element(platform::Scene& scene, platform::GameObject& parent, glm::vec2 min, glm::vec2 max);

// The pixel a world point shows on; y from the bottom.
glm::ivec2 ScreenPixel(const platform::Camera& camera, const glm::vec3& world);

// The mean colour of the (2r+1)² pixels around a point.
glm::vec4 MeanAround(const render::Pixels& pixels, glm::ivec2 at, int r = 2);

}  // namespace testing_support
