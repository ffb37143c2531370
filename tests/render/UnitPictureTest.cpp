#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "PictureHarness.h"
#include "content/UnitTemplates.h"
#include "platform/BlobShadow.h"
#include "platform/GameObject.h"
#include "platform/Rotations.h"

namespace {

using testing_support::PictureHarness;

constexpr int kWidth = 1600;
constexpr int kHeight = 400;
constexpr float kSpacing = 2.0f;
// Around a unit's feet on the screen: wide enough for a horse, tall enough for a pike.
constexpr int kHalfWidth = 90;
constexpr int kBelow = 30;
constexpr int kAbove = 330;

struct Kind {
  const char* name;
  bool elf;
  platform::GameObject* content::UnitTemplateSet::*member;
};
const std::array<Kind, 8> kKinds = {{
    {"archer elf", true, &content::UnitTemplateSet::archerElf},
    {"infantry elf", true, &content::UnitTemplateSet::infantryElf},
    {"pikeman elf", true, &content::UnitTemplateSet::pikemanElf},
    {"cavalry elf", true, &content::UnitTemplateSet::cavalryElf},
    {"archer undead", false, &content::UnitTemplateSet::archerUndead},
    {"infantry undead", false, &content::UnitTemplateSet::infantryUndead},
    {"pikeman undead", false, &content::UnitTemplateSet::pikemanUndead},
    {"cavalry undead", false, &content::UnitTemplateSet::cavalryUndead},
}};

// What a unit covers on the screen, in a box aligned at its feet, and how much of it is in each side's colour.
struct Silhouette {
  std::vector<bool> covered;
  int area = 0;
  int blue = 0;
  int orange = 0;
};

Silhouette Cut(const render::Pixels& picture, const render::Pixels& empty, glm::ivec2 feet) {
  Silhouette shape;
  for (int y = feet.y - kBelow; y < feet.y + kAbove; ++y)
    for (int x = feet.x - kHalfWidth; x < feet.x + kHalfWidth; ++x) {
      const glm::vec4 drawn = picture.At(x, y);
      const glm::vec4 difference = glm::abs(drawn - empty.At(x, y));
      const bool covered = std::max({difference.x, difference.y, difference.z}) > 0.05f;
      shape.covered.push_back(covered);
      if (!covered) continue;
      ++shape.area;
      if (drawn.z > drawn.x + 0.15f) ++shape.blue;
      if (drawn.x > drawn.z + 0.25f) ++shape.orange;
    }
  return shape;
}

// The share of the two shapes' union that only one of them covers.
float Difference(const Silhouette& a, const Silhouette& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < a.covered.size(); ++i) {
    either += a.covered[i] || b.covered[i];
    one += a.covered[i] != b.covered[i];
  }
  return either ? static_cast<float>(one) / static_cast<float>(either) : 0.0f;
}

// The eight kinds stand in a row, turned three quarters towards a far camera: each must be told from every other
// by its outline alone, and each side by its colour.
TEST(UnitPictureTest, EveryKindHasItsOwnSilhouetteAndItsSidesColour) {
  platform::Scene scene;
  const content::UnitTemplateSet templates = content::UnitTemplates::Build(scene, testing_support::ShippedStatistics());
  const platform::Camera& camera = testing_support::AddCamera(scene, {0.0f, 9.0f, -60.0f}, {0.0f, 1.0f, 0.0f}, 6.0f);
  const render::Pixels empty = PictureHarness::Shared().Render(scene, kWidth, kHeight);

  std::vector<glm::ivec2> feet;
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    const glm::vec3 place((static_cast<float>(i) - 3.5f) * kSpacing, 0.0f, 0.0f);
    platform::GameObject& unit = scene.Instantiate(*(templates.*kKinds[i].member), place,
                                                   platform::Rotations::LookRotation({-0.6f, 0.0f, -0.8f}));
    // Shadows fall on the ground, which this picture has none of.
    unit.Find("Model")->GetComponent<platform::BlobShadow>()->SetEnabled(false);
    feet.push_back(testing_support::ScreenPixel(camera, place));
  }
  const render::Pixels row = PictureHarness::Shared().Render(scene, kWidth, kHeight);

  std::vector<Silhouette> shapes;
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    shapes.push_back(Cut(row, empty, feet[i]));
    const Silhouette& shape = shapes.back();
    EXPECT_GT(shape.area, 1500) << kKinds[i].name << " is hardly drawn";
    if (kKinds[i].elf)
      EXPECT_GT(shape.blue, 3 * shape.orange + 200) << kKinds[i].name << " is not in the elves' blue";
    else
      EXPECT_GT(shape.orange, 3 * shape.blue + 200) << kKinds[i].name << " is not in the undead's orange";
  }
  // The closest pair, an elf and an undead of one kind, differ in about a fifth of their outline.
  for (std::size_t i = 0; i < shapes.size(); ++i)
    for (std::size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_GT(Difference(shapes[i], shapes[j]), 0.12f)
          << kKinds[i].name << " and " << kKinds[j].name << " look alike";
}

}  // namespace
