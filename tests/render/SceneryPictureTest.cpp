/*
 * Checks that the signs on level markers can be told apart by colour from a steep camera. Put
 * places coloured meshes, one picture is rendered of them all, and a table of probes names a world
 * point and the look expected there. Each point is projected to a pixel, averaged with its
 * neighbours and matched to the closest known colour, so lighting may shift a colour as long as it
 * stays nearest to its own.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "PictureHarness.h"
#include "platform/GameObject.h"
#include "platform/Rotations.h"
#include "platform/Visual.h"

namespace {

using testing_support::PictureHarness;

const glm::vec4 kStone{0.55f, 0.62f, 0.75f, 1.0f};
const glm::vec4 kGold{0.95f, 0.78f, 0.20f, 1.0f};
const glm::vec4 kRed{0.85f, 0.15f, 0.12f, 1.0f};
// The top of a marker, where its sign lies.
constexpr float kMarkerTop = 0.25f;

void Put(platform::Scene& scene, const char* mesh, const glm::vec3& at, const glm::vec4& colour) {
  platform::GameObject& object = scene.CreateObject(mesh);
  object.localPosition = at;
  object.localRotation = platform::Rotations::LookRotation({0.0f, 0.0f, -1.0f});
  auto& visual = object.AddComponent<platform::Visual>();
  visual.mesh = mesh;
  visual.colour = colour;
}

struct Look {
  const char* name;
  glm::vec4 colour;
};
const Look kLooks[] = {{"stone", kStone}, {"gold", kGold}, {"red", kRed}};

// Compares red, green and blue and ignores alpha. Some name is returned however far off the colour
// is, and a tie keeps the earlier entry. A drawn (0.9, 0.7, 0.25) lies about 0.11 from gold and
// over 0.5 from the other two, so it reads as "gold".
const char* Nearest(const glm::vec4& drawn) {
  const Look* best = &kLooks[0];
  for (const Look& look : kLooks)
    if (glm::distance(glm::vec3(drawn), glm::vec3(look.colour)) <
        glm::distance(glm::vec3(drawn), glm::vec3(best->colour)))
      best = &look;
  return best->name;
}

// From the map's steep camera, a marker's top shows its own colour, a finished level's check mark stands on it, a
// level not reached yet is ringed with the middle left clear, and the selection floats over its marker.
TEST(SceneryPictureTest, LevelSignsReadFromTheMapCamera) {
  platform::Scene scene;
  const platform::Camera& camera = testing_support::AddCamera(scene, {0.0f, 12.0f, -7.0f}, {0.0f, 0.0f, 0.0f}, 30.0f);
  const glm::vec3 plain(-3.0f, 0.0f, 0.0f), done(-1.0f, 0.0f, 0.0f), ahead(1.0f, 0.0f, 0.0f), chosen(3.0f, 0.0f, 0.0f);
  for (const glm::vec3& at : {plain, done, ahead, chosen}) Put(scene, "marker", at, kStone);
  const glm::vec3 top(0.0f, kMarkerTop, 0.0f);
  Put(scene, "check", done + top, kGold);
  Put(scene, "ring", ahead + top, kRed);
  const glm::vec3 floating = chosen + top + glm::vec3(0.0f, 0.9f, 0.0f);
  Put(scene, "selection", floating, kGold);
  const render::Pixels picture = PictureHarness::Shared().Render(scene, 1200, 720);

  struct Probe {
    const char* what;
    glm::vec3 at;
    const char* expected;
  };
  // The camera stands at z = -7, so a negative z offset is a ring's near side. The middle of the
  // ring must read as the stone below it, which a filled disc would fail.
  const Probe probes[] = {
      {"a plain marker's top", plain + top, "stone"},
      {"the check mark's long stroke", done + top + glm::vec3(-0.13f, 0.3f, 0.0f), "gold"},
      {"the middle of a ring", ahead + top, "stone"},
      {"the ring's near side", ahead + top + glm::vec3(0.0f, 0.078f, -0.405f), "red"},
      {"the ring's far side", ahead + top + glm::vec3(0.0f, 0.078f, 0.405f), "red"},
      {"the selection", floating + glm::vec3(0.0f, 0.45f, 0.0f), "gold"},
  };
  for (const Probe& probe : probes) {
    // Radius 1 averages 9 pixels instead of the default 25, so that a thin stroke is mixed less
    // with what lies beside it.
    const glm::vec4 drawn = testing_support::MeanAround(picture, testing_support::ScreenPixel(camera, probe.at), 1);
    EXPECT_STREQ(Nearest(drawn), probe.expected)
        << probe.what << " drawn as " << drawn.x << " " << drawn.y << " " << drawn.z;
  }
}

}  // namespace
