/*
 * Checks which interface elements pointer input reaches. Each test builds canvases and panels in a
 * scene, then either asks the event system what lies under a point or plays presses, moves and
 * releases. Components listening for chosen hooks write entries such as "icon.down@15" (object,
 * event, pointer x) into a list, so one comparison covers who was told and in which order. Panels
 * overlap on purpose, so the expected receiver follows from their rectangles and nesting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiElements.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/Text.h"

using platform::GameObject;
using platform::PointerHook;
using platform::Scene;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Panel;
using testing_support::Pointer;
using testing_support::PointerJournal;
using testing_support::ScreenCanvas;

namespace {

// Gives each test its own scene and journal; googletest builds a new fixture object per test, so
// no objects or entries carry over.
class EventSystemTest : public testing::Test {
 protected:
  // The screen's settings are static and outlive a scene, so they are put back before coordinates
  // are used.
  void SetUp() override { platform::Screen::Reset(); }

  std::vector<std::string> Hits(float x, float y) {
    std::vector<platform::UiRaycastResult> results;
    scene.System<platform::EventSystem>().RaycastAll({x, y}, results);
    std::vector<std::string> names;
    for (const auto& result : results) names.push_back(result.gameObject->name);
    return names;
  }

  Scene scene;
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, RayCastListsTheElementsUnderThePointerTopmostFirst) {
  GameObject& low = ScreenCanvas(scene, "low", 0);
  GameObject& high = ScreenCanvas(scene, "high", 5);
  Panel(scene, "back", low, 0, 0, 100, 100);
  GameObject& front = Panel(scene, "front", low, 50, 50, 100, 100);
  // Offsets are from the parent's corner: the label covers 50..70.
  GameObject& label = Panel(scene, "label", front, 0, 0, 20, 20);
  // With its image off, the label can be hit only through the text added next.
  label.GetComponent<platform::Image>()->SetEnabled(false);
  label.AddComponent<platform::Text>();
  Panel(scene, "overlay", high, 0, 0, 60, 60);
  // This panel and the next cover 0 to 200 on the upper canvas, yet neither may be listed: one is
  // inactive, the other's image is no raycast target.
  Panel(scene, "hidden", high, 0, 0, 200, 200).SetActive(false);
  Panel(scene, "glass", high, 0, 0, 200, 200).GetComponent<platform::Image>()->raycastTarget = false;

  // At 55 the point is inside overlay (0 to 60), label (50 to 70), front (50 to 150) and back (0
  // to 100). The canvas with order 5 comes first; within the other one a child precedes its parent
  // and a later sibling an earlier one.
  EXPECT_THAT(Hits(55, 55), ElementsAre("overlay", "label", "front", "back"));
  EXPECT_THAT(Hits(120, 120), ElementsAre("front"));
  EXPECT_THAT(Hits(10, 10), ElementsAre("overlay", "back"));
  EXPECT_THAT(Hits(300, 300), IsEmpty());
  high.SetActive(false);
  EXPECT_THAT(Hits(10, 10), ElementsAre("back"));
}

TEST_F(EventSystemTest, EventsGoToTheFirstObjectUnderThePointerOrAboveItThatTakesThem) {
  GameObject& canvas = ScreenCanvas(scene);
  GameObject& button = Panel(scene, "button", canvas, 0, 0, 100, 100);
  button.AddComponent<PointerJournal>(&journal, std::initializer_list<PointerHook>{PointerHook::CLICK});
  GameObject& icon = Panel(scene, "icon", button, 10, 10, 20, 20);
  icon.AddComponent<PointerJournal>(&journal, std::initializer_list<PointerHook>{PointerHook::DOWN});
  Pointer pointer(scene);

  // The icon takes the press, its parent button the click.
  pointer.Down(15, 15);
  pointer.Up(15, 15);
  EXPECT_THAT(journal, ElementsAre("icon.down@15", "button.click@15"));

  // A release over another element clicks nothing.
  journal.clear();
  // This panel covers 200 to 300 and has no listener. The press at 50 lies on the button but
  // outside the icon (10 to 30), so only the release position can keep the click from happening.
  Panel(scene, "elsewhere", canvas, 200, 0, 100, 100);
  pointer.Down(50, 50);
  pointer.Up(250, 50);
  EXPECT_THAT(journal, IsEmpty());

  // A disabled taker is passed over.
  button.GetComponent<PointerJournal>()->SetEnabled(false);
  pointer.Down(50, 50);
  pointer.Up(50, 50);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdFollowsThePointerAndEndsAtTheRelease) {
  GameObject& canvas = ScreenCanvas(scene);
  GameObject& area = Panel(scene, "area", canvas, 0, 0, 500, 500);
  area.AddComponent<PointerJournal>(&journal, std::initializer_list<PointerHook>{PointerHook::DRAG});
  Panel(scene, "button", canvas, 0, 0, 50, 50)
      .AddComponent<PointerJournal>(&journal, std::initializer_list<PointerHook>{PointerHook::CLICK});
  Pointer pointer(scene);

  pointer.Down(100, 100);
  pointer.Move(105, 100);  // inside the threshold
  // 20 pixels from the press is past the threshold, and this one move gives both a begin and a
  // first drag at 120.
  pointer.Move(120, 100);
  pointer.Move(120, 100);  // not moving: no drag event
  pointer.Move(700, 100);  // off the area: the drag stays with it
  // The release lies 10 pixels beyond the last move, so a drag to 710 is reported before the end.
  pointer.Up(710, 100);
  EXPECT_THAT(journal,
              ElementsAre("area.begin@120", "area.drag@120", "area.drag@700", "area.drag@710", "area.end@710"));

  // The button lies over the area but not inside it: a drag that starts on it drags nothing, and its release
  // off the button clicks nothing.
  journal.clear();
  pointer.Down(25, 25);
  pointer.Move(300, 300);
  pointer.Up(300, 300);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(EventSystemTest, APressThatBecomesADragOfAnotherObjectNoLongerClicks) {
  GameObject& canvas = ScreenCanvas(scene);
  GameObject& list = Panel(scene, "list", canvas, 0, 0, 500, 500);
  list.AddComponent<PointerJournal>(&journal, std::initializer_list<PointerHook>{PointerHook::DRAG});
  Panel(scene, "item", list, 0, 0, 100, 100)
      .AddComponent<PointerJournal>(&journal, std::initializer_list<PointerHook>{PointerHook::CLICK});
  Pointer pointer(scene);

  pointer.Down(50, 50);
  // The item listens for clicks only, so the drag goes up to the list. Coming back to 50 puts the
  // release over the item again, and still no click follows.
  pointer.Move(80, 50);
  pointer.Up(50, 50);
  EXPECT_THAT(journal, ElementsAre("list.begin@80", "list.drag@80", "list.drag@50", "list.end@50"));
}

// A phone, or any slow frame, gathers several pointer events before the game looks: each is still taken where it
// happened, and each element hears what was done on it.
TEST_F(EventSystemTest, EventsThatArriveTogetherReachTheElementTheyWereMadeOn) {
  struct Queued {
    const char* kind;  // down, move or up
    float x;
  };
  struct Case {
    const char* what;
    std::vector<Queued> events;
    std::vector<std::string> heard;
  };
  // In the flick, the press at 50 picks the button (0 to 100) although the pointer is at 300
  // before a frame runs. The two moves arrive as one drag at 300. The shaken tap strays by 5 at
  // most, so it stays a click, at the release's 52.
  const std::vector<Case> cases = {
      {"a flick from the button onto the area",
       {{"down", 50}, {"move", 120}, {"move", 300}},
       {"button.begin@300", "button.drag@300", "button.drag@400", "button.end@400"}},
      {"a tap", {{"down", 50}, {"up", 50}}, {"button.click@50"}},
      {"a tap that shakes a little", {{"down", 50}, {"move", 55}, {"up", 52}}, {"button.click@52"}},
      {"a press on the area that moves over the button",
       {{"down", 300}, {"move", 50}},
       {"area.begin@50", "area.drag@50", "area.drag@400", "area.end@400"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene fresh;
    std::vector<std::string> heard;
    GameObject& canvas = ScreenCanvas(fresh);
    Panel(fresh, "area", canvas, 0, 0, 1000, 1000)
        .AddComponent<PointerJournal>(&heard, std::initializer_list<PointerHook>{PointerHook::DRAG});
    Panel(fresh, "button", canvas, 0, 0, 100, 100)
        .AddComponent<PointerJournal>(&heard,
                                      std::initializer_list<PointerHook>{PointerHook::DRAG, PointerHook::CLICK});
    platform::Input& input = fresh.System<platform::Input>();
    for (const Queued& event : c.events) {
      const glm::vec2 at(event.x, 50.0f);
      if (std::string(event.kind) == "down") input.QueuePointerDown(at);
      if (std::string(event.kind) == "move") input.QueuePointerMove(at);
      if (std::string(event.kind) == "up") input.QueuePointerUp(at);
    }
    for (int frame = 0; frame < 4; ++frame) fresh.RunFrame(testing_support::kUiFrame);
    // Whatever is still held lets go away from both.
    if (fresh.System<platform::Input>().PointerHeld()) Pointer(fresh).Up(400, 50);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(EventSystemTest, AWorldCanvasIsHitWhereTheMainCameraSeesIt) {
  GameObject& camera = scene.CreateObject("camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<platform::Camera>();
  GameObject& bar = scene.CreateObject("bar");
  bar.localPosition = {0.0f, 0.0f, 10.0f};
  bar.AddComponent<platform::RectTransform>();
  auto& canvas = bar.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::CanvasRenderMode::WORLD_SPACE;
  // Two by one units at distance 10 on the camera's axis; the fill's anchors from 0 to 1 stretch
  // it over that whole area.
  canvas.worldSize = {2.0f, 1.0f};
  GameObject& fill = scene.CreateObject("fill", &bar);
  fill.AddComponent<platform::RectTransform>().anchorMin = {0.0f, 0.0f};
  fill.GetComponent<platform::RectTransform>()->anchorMax = {1.0f, 1.0f};
  fill.AddComponent<platform::Image>();
  GameObject& screen = ScreenCanvas(scene);
  Panel(scene, "corner", screen, 0, 0, 100, 100);

  const float cx = platform::Screen::Width() / 2.0f;
  const float cy = platform::Screen::Height() / 2.0f;
  std::vector<platform::UiRaycastResult> results;
  scene.System<platform::EventSystem>().RaycastAll({cx, cy}, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].gameObject, &fill);
  // The ray starts on the near plane, not at the camera, so the distance is 10 less the near clip
  // distance.
  EXPECT_NEAR(results[0].distance, 10.0f - camera.GetComponent<platform::Camera>()->nearClipPlane, 1e-3f);
  // This point is 80% of the way from the centre to the top edge, above the bar, whose upper edge
  // rises only 0.5 over 10 units of depth.
  EXPECT_THAT(Hits(cx, cy + 0.4f * platform::Screen::Height()), IsEmpty());
  EXPECT_THAT(Hits(10, 10), ElementsAre("corner"));
}

}  // namespace
