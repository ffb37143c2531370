#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "PictureHarness.h"
#include "content/UnitTemplates.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ModelPicture.h"
#include "platform/RectTransform.h"
#include "render/MeshLibrary.h"
#include "render/ModelPictures.h"
#include "render/WorldPass.h"

namespace {

using testing_support::Element;
using testing_support::PictureHarness;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// The picture's rectangle on the screen, inside its button's.
constexpr glm::ivec4 kPicture(120, 80, 280, 220);  // left, bottom, right, top

// A unit button with the portrait of an archer's template on it.
struct PortraitButton {
  platform::Scene scene;
  content::UnitTemplateSet templates = content::UnitTemplates::Build(scene, testing_support::ShippedStatistics());
  platform::Button* button = nullptr;
  platform::ModelPicture* picture = nullptr;

  PortraitButton() {
    platform::GameObject& object =
        Element(scene, testing_support::ScreenCanvas(scene), {100.0f, 60.0f}, {300.0f, 240.0f});
    object.AddComponent<platform::Image>().color = glm::vec4(0.16f, 0.42f, 0.85f, 1.0f);
    button = &object.AddComponent<platform::Button>();
    picture = &Element(scene, object, {20.0f, 20.0f}, {180.0f, 160.0f}).AddComponent<platform::ModelPicture>();
    picture->model = templates.archerElf;
  }

  render::Pixels Render() { return PictureHarness::Shared().Render(scene, kWidth, kHeight); }
  // The same screen without the model, to tell the portrait's pixels from what lies beneath.
  render::Pixels RenderWithoutModel() {
    picture->model = nullptr;
    const render::Pixels pixels = Render();
    picture->model = templates.archerElf;
    return pixels;
  }
};

bool InPicture(int x, int y) { return x >= kPicture.x && x < kPicture.z && y >= kPicture.y && y < kPicture.w; }

struct Difference {
  int insideChanged = 0;
  int outsideChanged = 0;
  float insideSum = 0.0f;  // of the colour distances
};

Difference Compare(const render::Pixels& with, const render::Pixels& without) {
  Difference difference;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float distance = glm::distance(glm::vec3(with.At(x, y)), glm::vec3(without.At(x, y)));
      const bool changed = distance > 0.05f;
      if (InPicture(x, y)) {
        difference.insideChanged += changed;
        difference.insideSum += distance;
      } else {
        difference.outsideChanged += changed;
      }
    }
  return difference;
}

// An inactive template's picture covers a good part of its rectangle and nothing outside it, and it fades with a
// button that cannot be used.
TEST(ModelPictureTest, APortraitIsDrawnInItsRectangleAndFadesWithItsButton) {
  PortraitButton screen;
  ASSERT_FALSE(screen.templates.archerElf->IsInScene()) << "drawn from a template, whose components never run";
  const Difference usable = Compare(screen.Render(), screen.RenderWithoutModel());
  const int area = (kPicture.z - kPicture.x) * (kPicture.w - kPicture.y);
  EXPECT_GT(usable.insideChanged, area / 8) << "the archer covers too little of its picture";
  EXPECT_EQ(usable.outsideChanged, 0) << "the picture reaches out of its rectangle";

  screen.button->interactable = false;
  const Difference unusable = Compare(screen.Render(), screen.RenderWithoutModel());
  EXPECT_GT(unusable.insideChanged, 0);
  EXPECT_LT(unusable.insideSum, 0.5f * usable.insideSum) << "the portrait of a button that cannot be used is as strong";
}

// The picture takes no press: the ray passes through it, and a press and a release over it click the button beneath.
TEST(ModelPictureTest, APressOnThePortraitReachesTheButton) {
  PortraitButton screen;
  int clicks = 0;
  screen.button->onClick.AddListener([&] { ++clicks; });
  auto& input = screen.scene.System<platform::Input>();
  const glm::vec2 centre((kPicture.x + kPicture.z) * 0.5f, (kPicture.y + kPicture.w) * 0.5f);
  screen.scene.RunFrame(1.0f / 60.0f);
  std::vector<platform::UiRaycastResult> hits;
  screen.scene.System<platform::EventSystem>().RaycastAll(centre, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits.front().gameObject, screen.button->GetGameObject()) << "the ray stops on the picture";
  input.QueuePointerDown(centre);
  screen.scene.RunFrame(1.0f / 60.0f);
  input.QueuePointerUp(centre);
  screen.scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
}

// A picture is drawn once and reused while its size stays near; a size far off, another model or another turn draw
// anew, and pictures unseen for long, those of models that are gone among them, let go of their textures.
TEST(ModelPictureTest, PicturesAreDrawnOnceAndKeptWhileTheyAreShown) {
  PictureHarness::Shared();  // a current context
  render::MeshLibrary meshes;
  render::WorldPass world;
  render::ModelPictures pictures(meshes, world);
  platform::Scene scene;
  const content::UnitTemplateSet templates = content::UnitTemplates::Build(scene, testing_support::ShippedStatistics());
  auto& picture = scene.CreateObject("Portrait").AddComponent<platform::ModelPicture>();
  const platform::GameObject& archer = *templates.archerElf;

  const unsigned first = pictures.Texture(archer, picture, 200, 120);
  EXPECT_NE(first, 0u);
  EXPECT_EQ(pictures.Texture(archer, picture, 210, 114), first) << "a size near the first";
  EXPECT_EQ(pictures.Drawn(), 1u);
  EXPECT_NE(pictures.Texture(archer, picture, 400, 240), first) << "twice the size";
  EXPECT_NE(pictures.Texture(*templates.infantryElf, picture, 200, 120), first) << "another model";
  picture.yaw = -30.0f;
  EXPECT_NE(pictures.Texture(archer, picture, 200, 120), first) << "another turn";
  EXPECT_EQ(pictures.Drawn(), 4u);
  EXPECT_EQ(pictures.Count(), 4u);

  picture.yaw = 30.0f;
  platform::GameObject& unit = scene.Instantiate(archer);
  pictures.Texture(unit, picture, 200, 120);
  scene.DestroyImmediate(unit);
  for (int frame = 0; frame <= render::ModelPictures::UNSEEN_FRAMES; ++frame) {
    EXPECT_EQ(pictures.Texture(archer, picture, 200, 120), first);
    pictures.EndFrame();
  }
  EXPECT_EQ(pictures.Count(), 1u) << "only the picture shown every frame stays";
  EXPECT_EQ(pictures.Drawn(), 5u);
}

}  // namespace
