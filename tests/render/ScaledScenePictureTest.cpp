// The world drawn with fewer pixels still fills the whole screen as it would at every pixel, while the interface on
// top keeps every pixel: a line one pixel wide stays one pixel wide.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PictureHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Rotations.h"
#include "platform/Visual.h"

namespace {

using testing_support::MeanAround;
using testing_support::PictureHarness;

TEST(ScaledScenePictureTest, TheWorldFillsTheScreenAndTheInterfaceKeepsEveryPixel) {
  platform::Scene scene;
  const platform::Camera& camera = testing_support::AddCamera(scene, {0.0f, 6.0f, -6.0f}, {0.0f, 0.0f, 0.0f}, 40.0f);
  platform::GameObject& marker = scene.CreateObject("marker");
  marker.localRotation = platform::Rotations::LookRotation({0.0f, 0.0f, -1.0f});
  auto& visual = marker.AddComponent<platform::Visual>();
  visual.mesh = "marker";
  visual.colour = {0.95f, 0.78f, 0.2f, 1.0f};
  const glm::vec4 line(1.0f, 0.0f, 1.0f, 1.0f);
  constexpr int kLineX = 301;
  testing_support::Element(scene, testing_support::ScreenCanvas(scene), {kLineX, 40.0f}, {kLineX + 1, 120.0f})
      .AddComponent<platform::Image>()
      .color = line;

  constexpr int kWidth = 640, kHeight = 480;
  const render::Pixels sharp = PictureHarness::Shared().Render(scene, kWidth, kHeight);
  const glm::ivec2 middle = testing_support::ScreenPixel(camera, {0.0f, 0.1f, 0.0f});
  for (const float scale : {0.5f, 1.0f / 3.0f}) {
    SCOPED_TRACE(scale);
    const render::Pixels scaled = PictureHarness::Shared().Render(scene, kWidth, kHeight, scale);
    // The four corners and the marker: a world drawn into a corner of the screen would leave the others.
    for (const glm::ivec2 at : {glm::ivec2(8, 8), glm::ivec2(kWidth - 9, 8), glm::ivec2(8, kHeight - 9),
                                glm::ivec2(kWidth - 9, kHeight - 9), middle}) {
      EXPECT_LT(glm::distance(MeanAround(scaled, at), MeanAround(sharp, at)), 0.05f) << at.x << " " << at.y;
    }
    EXPECT_LT(glm::distance(scaled.At(kLineX, 80), line), 0.02f) << "the line is blurred";
    EXPECT_GT(glm::distance(scaled.At(kLineX + 1, 80), line), 0.5f) << "the line spread beside it";
  }
}

}  // namespace
