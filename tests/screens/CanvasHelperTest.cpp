/*
 * Checks how canvases follow the screen: a child named "SafeArea" is anchored to the screen's safe
 * area, and one shared event reports changes of resolution or orientation. The helpers register in
 * a class-wide list whose first entry watches the screen for the others. That list, the last seen
 * screen values and the event outlive a single test, so the fixture resets what it can and counts
 * events as differences. Tests change the simulated screen, run a frame and then look at the
 * anchors and the count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "screens/CanvasHelper.h"

using platform::GameObject;
using platform::Rect;
using platform::Screen;
using platform::ScreenOrientation;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The class-wide event keeps its listeners for the whole run: one listener, added once, counts for every test.
int raised = 0;

class CanvasHelperTest : public testing::Test {
 protected:
  void SetUp() override {
    // A static local is initialised once per process, so the listener is added by the first test
    // alone. Adding it in each SetUp would make one event count several times.
    static const bool listening = [] {
      CanvasHelper::OnResolutionOrOrientationChanged.AddListener([] { ++raised; });
      return true;
    }();
    (void)listening;
    // The list holds pointers to helpers in a scene; an entry left behind would refer to a
    // destroyed one and would also take the watcher's place.
    ASSERT_TRUE(CanvasHelper::helpers.empty()) << "a scene of an earlier test left a helper registered";
    // Makes the next helper read the screen afresh instead of comparing with values from an
    // earlier test.
    CanvasHelper::screenChangeVarsInitialized = false;
    Screen::Reset();
  }
  // Runs before the fixture's scene member is destroyed, so helpers still alive at this point
  // unregister after the reset.
  void TearDown() override { Screen::Reset(); }

  // A canvas with a helper and, when asked, a child "SafeArea" whose offsets the scene set.
  CanvasHelper& Canvas(const char* name, bool withSafeArea) {
    GameObject& canvas = scene.CreateObject(name);
    // The helper looks for its child when it comes to life, so the canvas stays inactive until the
    // child and its offsets exist.
    canvas.SetActive(false);
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    if (withSafeArea) {
      auto& rect = scene.CreateObject("SafeArea", &canvas).AddComponent<platform::RectTransform>();
      rect.offsetMin = {5, 5};
    }
    auto& helper = canvas.AddComponent<CanvasHelper>();
    canvas.SetActive(true);
    return helper;
  }

  // Gives the difference, since the counter keeps growing over the whole run.
  int RaisedIn(int frames) {
    const int before = raised;
    for (int i = 0; i < frames; ++i) scene.RunFrame(kFrame);
    return raised - before;
  }

  platform::Scene scene;
};

TEST_F(CanvasHelperTest, TheSafeAreaChildIsAnchoredToTheScreensSafeArea) {
  struct Case {
    Rect safeArea;
    glm::vec2 anchorMin, anchorMax;
  };
  // Anchors are the safe area's edges divided by the screen size of 1080 by 1920. In the second
  // case the bottom is 96 / 1920 = 0.05 and the top (96 + 1728) / 1920 = 0.95; in the third the
  // sides are 108 / 1080 = 0.1 and 972 / 1080 = 0.9.
  const Case cases[] = {{{0, 0, 1080, 1920}, {0, 0}, {1, 1}},
                        {{0, 96, 1080, 1728}, {0, 0.05f}, {1, 0.95f}},
                        {{108, 0, 864, 1920}, {0.1f, 0}, {0.9f, 1}}};
  for (const Case& c : cases) {
    Screen::SetSafeArea(c.safeArea);
    CanvasHelper& helper = Canvas("canvas", true);
    const platform::RectTransform& safe = *helper.safeAreaTransform;
    EXPECT_NEAR(safe.anchorMin.x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(safe.anchorMin.y, c.anchorMin.y, 1e-6f);
    EXPECT_NEAR(safe.anchorMax.x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(safe.anchorMax.y, c.anchorMax.y, 1e-6f);
    EXPECT_EQ(safe.offsetMin, glm::vec2(5, 5));  // the scene's offsets stay
    // Unregisters the helper before the next case; the reference to its transform is not used
    // after this.
    scene.DestroyImmediate(*helper.GetGameObject());
  }
}

TEST_F(CanvasHelperTest, ANewSafeAreaIsAppliedToEveryCanvasByTheWatcher) {
  // Registered first, so the watcher is a canvas with no safe area of its own and must still
  // update the others.
  Canvas("plain", false);
  CanvasHelper& first = Canvas("first", true);
  CanvasHelper& second = Canvas("second", true);
  Screen::SetSafeArea({0, 192, 1080, 1536});
  // A new safe area alone moves the anchors, 192 / 1920 = 0.1 and 1728 / 1920 = 0.9, but raises no
  // event.
  EXPECT_EQ(RaisedIn(1), 0);
  for (CanvasHelper* helper : {&first, &second}) {
    EXPECT_FLOAT_EQ(helper->safeAreaTransform->anchorMin.y, 0.1f);
    EXPECT_FLOAT_EQ(helper->safeAreaTransform->anchorMax.y, 0.9f);
  }
  EXPECT_EQ(CanvasHelper::lastSafeArea, Screen::SafeArea());
}

// A window that grows or turns under a notch keeps the safe area's pixels: the anchors, fractions of the old
// screen, must follow the new one.
TEST_F(CanvasHelperTest, ANewScreenSizeUnderTheSameSafeAreaAnchorsItAgain) {
  struct Case {
    const char* what;
    glm::vec2 before, after;
    Rect safeArea;
    bool mobile;
  };
  // In the first case the top anchor has to go from 1800 / 1920 = 0.9375 to 1800 / 2040, about
  // 0.882. With the old fraction the area would reach 1912 pixels up, over the notch.
  const Case cases[] = {
      {"a taller window", {1080, 1920}, {1080, 2040}, {0, 0, 1080, 1800}, true},
      {"a turn of the phone", {1300, 1200}, {1200, 1300}, {0, 0, 1200, 1200}, true},
      {"a turn of a desktop window", {1300, 1200}, {1200, 1300}, {0, 0, 1200, 1200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::SetResolution(static_cast<int>(c.before.x), static_cast<int>(c.before.y));
    Screen::SetMobile(c.mobile);
    Screen::SetSafeArea(c.safeArea);
    CanvasHelper& helper = Canvas("canvas", true);
    Screen::SetResolution(static_cast<int>(c.after.x), static_cast<int>(c.after.y));
    // A new resolution brings its own safe area, so the old pixels are set again before the frame
    // runs. The watcher then sees a changed size under an unchanged area.
    Screen::SetSafeArea(c.safeArea);
    RaisedIn(1);
    const Rect rect = helper.safeAreaTransform->CanvasRect();
    // The scene's offsets of (5, 5) at the bottom left.
    EXPECT_NEAR(rect.x, c.safeArea.x + 5, 1e-3f);
    EXPECT_NEAR(rect.y, c.safeArea.y + 5, 1e-3f);
    EXPECT_NEAR(rect.x + rect.width, c.safeArea.x + c.safeArea.width, 1e-3f);
    EXPECT_NEAR(rect.y + rect.height, c.safeArea.y + c.safeArea.height, 1e-3f);
    scene.DestroyImmediate(*helper.GetGameObject());
    // Lets the helper of the next case take that case's starting size as its first reading.
    CanvasHelper::screenChangeVarsInitialized = false;
  }
}

TEST_F(CanvasHelperTest, TheFirstRegisteredCanvasWatchesAndTheNextTakesOverWhenItGoes) {
  CanvasHelper& first = Canvas("first", false);  // without "SafeArea" it still registers and watches
  CanvasHelper& second = Canvas("second", true);
  EXPECT_THAT(CanvasHelper::helpers, testing::ElementsAre(&first, &second));
  EXPECT_FALSE(first.safeAreaTransform);

  Screen::SetResolution(1080, 2400);
  EXPECT_EQ(RaisedIn(2), 1);  // once, although two canvases run their frames
  // Only the first looks: while it is switched off, nobody does.
  first.SetEnabled(false);
  Screen::SetResolution(1080, 1920);
  EXPECT_EQ(RaisedIn(1), 0);
  first.SetEnabled(true);
  // The size changed while nobody looked still differs from the last one seen, so it is reported
  // late instead of being lost.
  EXPECT_EQ(RaisedIn(1), 1);

  // Destroying, unlike switching off, removes the entry, and the second canvas moves up to be the
  // watcher.
  scene.DestroyImmediate(*first.GetGameObject());
  EXPECT_THAT(CanvasHelper::helpers, testing::ElementsAre(&second));
  Screen::SetResolution(1080, 2400);
  EXPECT_EQ(RaisedIn(1), 1);
  scene.DestroyImmediate(*second.GetGameObject());
  Screen::SetResolution(1080, 1920);
  EXPECT_EQ(RaisedIn(1), 0);
  EXPECT_TRUE(CanvasHelper::helpers.empty());
}

TEST_F(CanvasHelperTest, ARotationRaisesTheEventOnceAndIsLookedAtOnlyOnAPhone) {
  Canvas("canvas", true);
  EXPECT_EQ(CanvasHelper::lastOrientation, ScreenOrientation::PORTRAIT);
  EXPECT_EQ(CanvasHelper::lastResolution, glm::vec2(1080, 1920));

  Screen::SetResolution(1920, 1080);  // the phone turns: orientation, resolution and safe area change together
  EXPECT_EQ(RaisedIn(1), 1);
  EXPECT_EQ(CanvasHelper::lastOrientation, ScreenOrientation::LANDSCAPE_LEFT);
  EXPECT_EQ(CanvasHelper::lastResolution, glm::vec2(1920, 1080));

  // The resolution stays the same here: on a phone a change of orientation is enough for an event.
  Screen::SetOrientation(ScreenOrientation::LANDSCAPE_RIGHT);
  EXPECT_EQ(RaisedIn(1), 1);
  Screen::SetMobile(false);
  // Off the phone the orientation is not even recorded, so the last one stays LANDSCAPE_RIGHT,
  // while a new resolution is still noticed.
  Screen::SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
  EXPECT_EQ(RaisedIn(1), 0);
  EXPECT_EQ(CanvasHelper::lastOrientation, ScreenOrientation::LANDSCAPE_RIGHT);
  Screen::SetResolution(1280, 720);
  EXPECT_EQ(RaisedIn(1), 1);
}

TEST_F(CanvasHelperTest, TheScreenIsFirstReadByTheFirstHelperEverMade) {
  Screen::SetResolution(800, 600);
  CanvasHelper& helper = Canvas("first", false);
  scene.DestroyImmediate(*helper.GetGameObject());
  Screen::SetResolution(1080, 1920);
  // This helper finds the class already initialised and leaves the stored 800 by 600 alone, so the
  // first frame sees a difference from 1080 by 1920 and raises the event.
  Canvas("second", false);
  EXPECT_EQ(CanvasHelper::lastResolution, glm::vec2(800, 600));
  EXPECT_EQ(RaisedIn(1), 1);
}

}  // namespace
