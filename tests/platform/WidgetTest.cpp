/*
 * Checks the interface parts: how rectangles follow their parent and the screen's shape, how
 * sliders and buttons answer values and pointer events, and how a gradient blends. Tests that
 * depend on the screen's size reset it first, because the resolution is shared by the program.
 * Pointer tests place Panels on a ScreenCanvas and send events through Pointer, which runs one
 * frame for each, so results can be read right after the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiElements.h"
#include "platform/Button.h"
#include "platform/Gradient.h"
#include "platform/Slider.h"

using platform::GameObject;
using platform::Scene;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Panel;
using testing_support::Pointer;
using testing_support::ScreenCanvas;

namespace {

TEST(RectTransform, AnchorsAreFractionsOfTheParentAndOffsetsArePixels) {
  platform::Screen::Reset();
  Scene scene;
  GameObject& canvas = ScreenCanvas(scene);
  GameObject& half = scene.CreateObject("half", &canvas);
  auto& halfRect = half.AddComponent<platform::RectTransform>();
  halfRect.anchorMin = {0.5f, 0.0f};
  halfRect.anchorMax = {1.0f, 0.5f};
  halfRect.offsetMin = {10.0f, 20.0f};
  halfRect.offsetMax = {-10.0f, 0.0f};
  GameObject& inner = scene.CreateObject("inner", &half);
  auto& innerRect = inner.AddComponent<platform::RectTransform>();
  innerRect.anchorMin = {0.0f, 0.0f};
  innerRect.anchorMax = {1.0f, 1.0f};

  EXPECT_EQ(canvas.GetComponent<platform::RectTransform>()->CanvasRect(), (platform::Rect{0, 0, 1080, 1920}));
  // Left is 0.5 * 1080 + 10 = 550 and right is 1080 - 10 = 1070, so the width is 520; bottom is 20
  // and top is 0.5 * 1920 = 960, so the height is 940.
  EXPECT_EQ(halfRect.CanvasRect(), (platform::Rect{550, 20, 520, 940}));
  EXPECT_EQ(innerRect.CanvasRect(), halfRect.CanvasRect());
  EXPECT_EQ(innerRect.GetCanvas(), canvas.GetComponent<platform::Canvas>());
  platform::Screen::SetResolution(2000, 1000);
  // The rectangle follows the screen without a frame being run: left 1000 + 10, right 2000 - 10,
  // bottom 20, top 500.
  EXPECT_EQ(halfRect.CanvasRect(), (platform::Rect{1010, 20, 980, 480}));
  platform::Screen::Reset();
}

// A phone's placement for its way up, unless the screen is nearly square and the element has one for that; an
// element without a placement for the way up keeps its upright one.
TEST(RectTransform, TheScreensShapeChoosesThePlacement) {
  Scene scene;
  GameObject& element = scene.CreateObject("element", &ScreenCanvas(scene));
  auto& rect = element.AddComponent<platform::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  // Each placement is a point whose x is its number: 1 upright, 2 landscape, 3 nearly square, 4
  // nearly square and turned. The x of the resulting rectangle thus tells which one was chosen.
  auto at = [](float x) {
    return platform::RectTransform::Placement{{0.0f, 0.0f}, {0.0f, 0.0f}, {x, 0.0f}, {x, 0.0f}};
  };
  rect.offsetMin = rect.offsetMax = {1.0f, 0.0f};
  rect.nearlySquare = at(3.0f);
  struct Case {
    int width, height;
    bool withLandscape;
    float x;  // which placement
  };
  // A ratio of 4 to 3 counts as nearly square, 3 to 2 does not. 1024 by 768 never takes the
  // upright nearly square placement: it falls back to landscape, or to 1 without one.
  const Case cases[] = {
      {1080, 1920, true, 1.0f}, {1920, 1080, true, 2.0f}, {1920, 1080, false, 1.0f}, {768, 1024, true, 3.0f},
      {1024, 768, true, 2.0f},  {1024, 768, false, 1.0f}, {1000, 1500, true, 1.0f},  {1500, 1000, true, 2.0f},
  };
  for (const Case& shape : cases) {
    // The element is shared by all cases, so the placement of the case before has to be removed.
    rect.landscape.reset();
    if (shape.withLandscape) rect.landscape = at(2.0f);
    platform::Screen::SetResolution(shape.width, shape.height);
    EXPECT_EQ(rect.CanvasRect().x, shape.x) << shape.width << "x" << shape.height;
  }
  // Set only after the table, whose 1024 by 768 cases rely on its absence.
  rect.nearlySquareLandscape = at(4.0f);
  platform::Screen::SetResolution(2048, 1536);
  EXPECT_EQ(rect.CanvasRect().x, 4.0f) << "turned, nearly square";
  platform::Screen::Reset();
}

TEST(Slider, HoldsItsValueInTheRangeAndTellsListenersOnlyOfChanges) {
  Scene scene;
  auto& slider = scene.CreateObject("slider").AddComponent<platform::Slider>();
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });
  slider.SetMaxValue(100.0f);
  slider.SetValue(40.0f);
  slider.SetValue(40.0f);
  slider.SetValue(250.0f);
  slider.SetValue(-3.0f);
  slider.SetMinValue(10.0f);  // the value follows the new minimum
  slider.SetMaxValue(20.0f);
  slider.SetValue(15.0f);
  slider.SetMaxValue(5.0f);  // bounds crossed: the minimum wins
  // Silent are the first maximum, the repeated 40 and the maximum of 20, which leave the value as
  // it was. 250 is heard as 100, -3 as 0, and the crossed bounds bring 15 back to 10.
  EXPECT_THAT(heard, ElementsAre(40.0f, 100.0f, 0.0f, 10.0f, 15.0f, 10.0f));
  EXPECT_EQ(slider.Value(), 10.0f);
  EXPECT_EQ(slider.NormalizedValue(), 0.0f);
}

TEST(Slider, ThePointerSetsTheValueAlongTheSliderAndTheFillFollows) {
  platform::Screen::Reset();
  Scene scene;
  GameObject& canvas = ScreenCanvas(scene);
  GameObject& object = Panel(scene, "slider", canvas, 100, 100, 400, 50);
  GameObject& fill = Panel(scene, "fill", object, 0, 0, 0, 0);
  auto& slider = object.AddComponent<platform::Slider>();
  slider.fillRect = fill.GetComponent<platform::RectTransform>();
  slider.SetMinValue(-10.0f);
  slider.SetMaxValue(10.0f);
  Pointer pointer(scene);

  // The slider spans x 100 to 500, so 200 is 0.25 of the way and the value is -10 + 0.25 * 20 =
  // -5.
  pointer.Down(200, 125);  // a quarter along
  EXPECT_FLOAT_EQ(slider.Value(), -5.0f);
  EXPECT_FLOAT_EQ(fill.GetComponent<platform::RectTransform>()->anchorMax.x, 0.25f);
  // (450 - 100) / 400 = 0.875, and -10 + 0.875 * 20 = 7.5.
  pointer.Move(450, 125);
  EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
  pointer.Move(900, 300);  // past the end and off the slider: still its drag
  EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
  pointer.Up(900, 300);
  slider.interactable = false;
  // The left end would give -10 if the slider still listened.
  pointer.Down(100, 125);
  EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

TEST(Button, AClickCallsTheListenersInOrderUnlessTheButtonIsNotInteractable) {
  platform::Screen::Reset();
  Scene scene;
  GameObject& canvas = ScreenCanvas(scene);
  auto& button = Panel(scene, "button", canvas, 0, 0, 100, 100).AddComponent<platform::Button>();
  std::vector<std::string> heard;
  button.onClick.AddListener([&heard] { heard.push_back("first"); });
  button.onClick.AddListener([&heard] { heard.push_back("second"); });
  Pointer pointer(scene);
  pointer.Down(50, 50);
  // Released at another point than it was pressed, but still on the button, so it counts as a
  // click.
  pointer.Up(60, 60);
  EXPECT_THAT(heard, ElementsAre("first", "second"));

  heard.clear();
  button.interactable = false;
  pointer.Down(50, 50);
  pointer.Up(50, 50);
  EXPECT_THAT(heard, IsEmpty());
}

TEST(Button, AClonedButtonStartsWithoutTheListenersOfItsOriginal) {
  Scene scene;
  GameObject& original = scene.CreateTemplate("button");
  int calls = 0;
  original.AddComponent<platform::Button>().onClick.AddListener([&calls] { ++calls; });
  GameObject& clone = scene.Instantiate(original);
  EXPECT_EQ(clone.GetComponent<platform::Button>()->onClick.Count(), 0u);
}

TEST(Gradient, BlendsBetweenNeighbouringKeysAndHoldsTheEndColours) {
  const glm::vec4 red(1, 0, 0, 1), yellow(1, 1, 0, 1), green(0, 1, 0, 1);
  // The keys are given out of order, so the gradient has to order them by time itself.
  const platform::Gradient gradient({{1.0f, green}, {0.2f, red}, {0.6f, yellow}});
  struct Case {
    float time;
    glm::vec4 color;
  };
  // 0.4 is half way from red to yellow, so green is 0.5; 0.7 is a quarter of the way from yellow
  // at 0.6 to green at 1, so red is 0.75.
  const Case cases[] = {{-1.0f, red},  {0.2f, red},  {0.4f, {1, 0.5f, 0, 1}}, {0.6f, yellow}, {0.7f, {0.75f, 1, 0, 1}},
                        {1.0f, green}, {3.0f, green}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const glm::vec4 color = gradient.Evaluate(c.time);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], c.color[i], 1e-6f);
  }
  // A gradient without keys gives opaque white.
  EXPECT_EQ(platform::Gradient().Evaluate(0.5f), glm::vec4(1.0f));
}

}  // namespace
