#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "PictureHarness.h"
#include "battle/HealthBar.h"
#include "content/UnitTemplates.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PanelFade.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/Text.h"
#include "render/UiPass.h"

namespace {

using testing_support::Element;
using testing_support::PictureHarness;
using testing_support::ScreenCanvas;

// Covered pixels in a box, rows from the bottom.
struct Ink {
  int width = 0;
  int height = 0;
  std::vector<bool> covered;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && covered[y * width + x]; }
};

// The box around everything covered, as (left, bottom, right, top) exclusive of the last two.
glm::ivec4 Bounds(const Ink& ink) {
  glm::ivec4 box(ink.width, ink.height, 0, 0);
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      if (ink.At(x, y))
        box = glm::ivec4(std::min(box.x, x), std::min(box.y, y), std::max(box.z, x + 1), std::max(box.w, y + 1));
  return box;
}

// How much of the two inks' union both cover, their boxes laid on each other at the bottom left.
float Overlap(const Ink& a, const Ink& b) {
  const glm::ivec4 boxA = Bounds(a), boxB = Bounds(b);
  const int width = std::max(boxA.z - boxA.x, boxB.z - boxB.x), height = std::max(boxA.w - boxA.y, boxB.w - boxB.y);
  int both = 0, either = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inA = a.At(boxA.x + x, boxA.y + y), inB = b.At(boxB.x + x, boxB.y + y);
      both += inA && inB;
      either += inA || inB;
    }
  return either ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
}

// The line as the font library's own rasteriser draws it at the size, independent of the atlas and the shader.
Ink Reference(const std::string& text, float fontSize) {
  const std::string bytes = platform::Files::ReadAllText(ELVENGUARD_FONT);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  stbtt_fontinfo font;
  stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0));
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, fontSize);
  Ink ink;
  ink.width = static_cast<int>(fontSize * static_cast<float>(text.size()));
  ink.height = static_cast<int>(fontSize * 2.0f);
  std::vector<unsigned char> coverage(static_cast<std::size_t>(ink.width * ink.height), 0);
  const int baseline = static_cast<int>(fontSize * 1.5f);  // from the top
  float pen = fontSize * 0.25f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int codepoint = static_cast<unsigned char>(text[i]);
    int x0, y0, x1, y1;
    const float shift = pen - std::floor(pen);
    stbtt_GetCodepointBitmapBoxSubpixel(&font, codepoint, scale, scale, shift, 0.0f, &x0, &y0, &x1, &y1);
    stbtt_MakeCodepointBitmapSubpixel(&font, coverage.data() + (baseline + y0) * ink.width + static_cast<int>(pen) + x0,
                                      x1 - x0, y1 - y0, ink.width, scale, scale, shift, 0.0f, codepoint);
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font, codepoint, &advance, &bearing);
    const int next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    pen += (static_cast<float>(advance) + static_cast<float>(stbtt_GetCodepointKernAdvance(&font, codepoint, next))) *
           scale;
  }
  ink.covered.resize(coverage.size());
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      ink.covered[y * ink.width + x] = coverage[(ink.height - 1 - y) * ink.width + x] >= 128;
  return ink;
}

float Luminance(const glm::vec4& colour) { return 0.2126f * colour.x + 0.7152f * colour.y + 0.0722f * colour.z; }

// A text is drawn as its font draws it: the same shapes in the same order, the line centred in its rectangle.
TEST(UiPictureTest, TextReadsAsTheFontWritesIt) {
  for (const std::string line : {"Ready? Start 1234567890", "gold, Wave & Quit!"}) {
    platform::Scene scene;
    platform::GameObject& label = Element(scene, ScreenCanvas(scene), {40.0f, 40.0f}, {1160.0f, 200.0f});
    auto& text = label.AddComponent<platform::Text>();
    text.text = line;
    text.fontSize = 56.0f;
    text.color = glm::vec4(1.0f);
    const render::Pixels picture = PictureHarness::Shared().Render(scene, 1200, 240);

    Ink drawn{picture.Width(), picture.Height(), {}};
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x) drawn.covered.push_back(Luminance(picture.At(x, y)) > 0.6f);
    EXPECT_GT(Overlap(drawn, Reference(line, text.fontSize)), 0.7f) << "'" << line << "' does not read as its font";
    const glm::ivec4 box = Bounds(drawn);
    EXPECT_NEAR((box.x + box.z) * 0.5f, 600.0f, 4.0f) << "'" << line << "' is not centred";
    EXPECT_TRUE(box.y > 40 && box.w < 200) << "'" << line << "' leaves its rectangle";
  }
}

// A button darkens while a press that began on it stays over it, and fades while it cannot be used.
TEST(UiPictureTest, ButtonsShowPressesAndUnusableButtonsFade) {
  platform::Scene scene;
  platform::GameObject& object = Element(scene, ScreenCanvas(scene), {100.0f, 100.0f}, {300.0f, 200.0f});
  const glm::vec4 colour(0.2f, 0.6f, 0.9f, 1.0f);
  object.AddComponent<platform::Image>().color = colour;
  auto& button = object.AddComponent<platform::Button>();
  auto& input = scene.System<platform::Input>();
  const glm::ivec2 centre(200, 150);
  auto drawn = [&] { return testing_support::MeanAround(PictureHarness::Shared().Render(scene, 400, 300), centre); };
  auto frame = [&] { scene.RunFrame(1.0f / 60.0f); };

  EXPECT_LT(glm::distance(drawn(), colour), 0.02f) << "at rest";
  input.QueuePointerDown(glm::vec2(centre));
  frame();
  EXPECT_LT(glm::distance(glm::vec3(drawn()), glm::vec3(colour) * render::UiPass::PRESSED_SHADE), 0.02f) << "pressed";
  input.QueuePointerMove({380.0f, 280.0f});
  frame();
  EXPECT_LT(glm::distance(drawn(), colour), 0.02f) << "pressed, the pointer gone off it";
  input.QueuePointerUp({380.0f, 280.0f});
  frame();
  button.interactable = false;
  const glm::vec4 background = testing_support::MeanAround(PictureHarness::Shared().Render(scene, 400, 300), {20, 20});
  const glm::vec3 faded = glm::mix(glm::vec3(background), glm::vec3(colour) * render::UiPass::DISABLED_SHADE,
                                   render::UiPass::DISABLED_ALPHA);
  EXPECT_LT(glm::distance(glm::vec3(drawn()), faded), 0.02f) << "unusable";
}

// A hidden panel is gone for the game at once, but its picture fades out over the panel's fade under what is live;
// shown again, or on a screen of another size, the picture is dropped.
TEST(UiPictureTest, HiddenPanelsFadeOutUnlessShownAgainOrTheScreenChanges) {
  platform::Scene scene;
  platform::GameObject& panel = Element(scene, ScreenCanvas(scene), {100.0f, 100.0f}, {300.0f, 200.0f});
  const glm::vec4 colour(0.9f, 0.5f, 0.1f, 1.0f);
  panel.AddComponent<platform::Image>().color = colour;
  panel.AddComponent<platform::PanelFade>().duration = 0.2f;
  // A frame of `seconds` real time, drawn: the colour at the panel's centre.
  auto frame = [&](float seconds, int width = 400) {
    scene.RunFrame(0.0f, seconds);
    return testing_support::MeanAround(PictureHarness::Shared().Render(scene, width, 300), {200, 150});
  };
  auto near = [](const glm::vec4& a, const glm::vec4& b) { return glm::distance(glm::vec3(a), glm::vec3(b)) < 0.03f; };
  auto showFully = [&] {
    panel.SetActive(true);
    frame(0.3f);
  };
  frame(0.3f);
  const glm::vec4 background = testing_support::MeanAround(PictureHarness::Shared().Render(scene, 400, 300), {20, 20});
  EXPECT_TRUE(near(frame(0.0f), colour)) << "shown";

  panel.SetActive(false);
  EXPECT_TRUE(near(frame(0.0f), colour)) << "the frame it is hidden in";
  EXPECT_TRUE(near(frame(0.1f), glm::mix(background, colour, 0.5f))) << "half through its fade";
  EXPECT_TRUE(near(frame(0.1f), background)) << "the fade over";

  showFully();
  panel.SetActive(false);
  frame(0.05f);
  EXPECT_TRUE(near(frame(0.05f), glm::mix(background, colour, 0.75f))) << "a quarter through its fade";
  panel.SetActive(true);
  EXPECT_TRUE(near(frame(0.0f), background)) << "shown again, it fades in from nothing and leaves no afterimage";

  showFully();
  panel.SetActive(false);
  EXPECT_TRUE(near(frame(0.0f), colour)) << "hidden";
  EXPECT_TRUE(near(frame(0.0f, 500), background)) << "on a wider screen";
}

// A unit's health bar stands above it facing the camera, filled from the camera's left in the gradient's colour.
TEST(UiPictureTest, HealthBarsFaceTheCamera) {
  platform::Scene scene;
  const content::UnitTemplateSet templates = content::UnitTemplates::Build(scene, testing_support::ShippedStatistics());
  const platform::Camera& camera = testing_support::AddCamera(scene, {2.0f, 3.0f, -4.0f}, {0.0f, 1.5f, 0.0f}, 40.0f);
  // Turned away from the camera: the bar must turn by itself.
  platform::GameObject& unit =
      scene.Instantiate(*templates.infantryElf, glm::vec3(0.0f), platform::Rotations::LookRotation({1.0f, 0.0f, 1.0f}));
  HealthBar& bar = *unit.GetComponentInChildren<HealthBar>();
  bar.GetGameObject()->SetActive(true);
  bar.SetMaxHealth(100);
  bar.SetHealth(25);
  scene.RunFrame(1.0f / 60.0f);
  const render::Pixels picture = PictureHarness::Shared().Render(scene, 640, 480);

  const glm::mat4 place = bar.GetGameObject()->LocalToWorld();
  const float halfWidth = bar.GetComponent<platform::Canvas>()->worldSize.x * 0.5f;
  auto at = [&](float along) {
    return testing_support::MeanAround(
        picture,
        testing_support::ScreenPixel(
            camera, glm::vec3(place * glm::vec4(-halfWidth + 2.0f * halfWidth * along, 0.0f, 0.0f, 1.0f))),
        1);
  };
  const glm::vec4 fill = bar.fill->color;
  EXPECT_LT(glm::distance(glm::vec3(at(0.12f)), glm::vec3(fill)), 0.08f) << "the filled quarter";
  EXPECT_LT(Luminance(at(0.7f)), 0.25f) << "the empty rest shows the dark back";
}

}  // namespace
