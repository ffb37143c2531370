// The game zone's board as the player sees it on phones and tablets held both ways: wholly on the screen with the
// health bars over its far row, clear of the controls and read-outs round it, and as large as the space they leave
// allows, through planning and battle, a turn of the phone and the zoom slider.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "ScreenSize.h"
#include "ScriptedGameTest.h"
#include "board/ButtonDragManager.h"
#include "board/DeskManager.h"
#include "content/UnitTemplates.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/PlayerSettings.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/CameraMovement.h"
#include "screens/OnGame.h"

namespace {

using platform::GameObject;
using platform::Rect;

using testing_support::ScreenSize;
const ScreenSize kSizes[] = {
    {480, 854, {}},   {720, 1280, {}},
    {1080, 1920, {}}, {768, 1024, {}},
    {960, 540, {}},   {1280, 720, {}},
    {1920, 1080, {}}, {2560, 1440, {}},
    {1024, 768, {}},  {2340, 1080, {132, 0, 2076, 1080}},  // the notch on the left of a turned phone
};

// Turned, the board must be at least this share of the largest it could be where it stands.
constexpr float kLandscapeShare = 0.85f;
constexpr float kSlack = 0.5f;  // a pixel's rounding, not a fault

std::string Name(const ScreenSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

std::string Describe(glm::vec2 point) { return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")"; }

// What the player presses or reads on the screen: the board's drag surface lies under everything on purpose.
void CollectControls(const GameObject& object, std::vector<Rect>& rects) {
  if (!object.ActiveSelf() || object.GetComponent<CameraMovement>()) return;
  const auto* rect = object.GetComponent<platform::RectTransform>();
  if (rect && (object.GetComponent<platform::Button>() || object.GetComponent<platform::Slider>() ||
               object.GetComponent<platform::Text>() || object.GetComponent<ButtonDragManager>()))
    rects.push_back(rect->CanvasRect());
  for (const auto& child : object.Children()) CollectControls(*child, rects);
}

bool Inside(const Rect& rect, glm::vec2 point) {
  return point.x > rect.x + kSlack && point.x < rect.x + rect.width - kSlack && point.y > rect.y + kSlack &&
         point.y < rect.y + rect.height - kSlack;
}

class BoardFramingTest : public testing_support::ScriptedGameTest {
 protected:
  void TearDown() override {
    platform::Screen::Reset();
    platform::PlayerSettings::Current().leftHanded = false;
  }

  void Turn(const ScreenSize& size) {
    Play("screen " + std::to_string(size.width) + " " + std::to_string(size.height) + "\nstep\n");
    if (size.safeArea.width > 0) platform::Screen::SetSafeArea(size.safeArea);
    Play("step\n");
  }

  DeskManager& Desk() { return *session.Parts().battlefield.board.deskManager; }
  const platform::Camera& Lens() { return *platform::Camera::Main(session.GetScene()); }

  glm::vec2 OnScreen(const glm::vec3& world) { return glm::vec2(Lens().WorldToScreenPoint(world)); }

  // The tiles' tops, from the nearest corner of the board to the farthest as the camera stands.
  std::array<glm::vec3, 4> Corners() {
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& tile : Desk().tileParent->Children()) {
      const auto& box = *tile->GetComponent<platform::BoxCollider>();
      const glm::vec3 centre = tile->Position() + box.center;
      low = glm::min(low, centre - box.size * 0.5f);
      high = glm::max(high, centre + box.size * 0.5f);
    }
    std::array<glm::vec3, 4> corners = {glm::vec3(low.x, high.y, low.z), glm::vec3(high.x, high.y, low.z),
                                        glm::vec3(low.x, high.y, high.z), glm::vec3(high.x, high.y, high.z)};
    const glm::vec3 eye = Lens().GetGameObject()->Position();
    std::sort(corners.begin(), corners.end(), [&eye](const glm::vec3& a, const glm::vec3& b) {
      return glm::distance(glm::vec2(a.x, a.z), glm::vec2(eye.x, eye.z)) <
             glm::distance(glm::vec2(b.x, b.z), glm::vec2(eye.x, eye.z));
    });
    return corners;
  }

  // The board's edges, point by point, the tops of the units' health bars, and where a health bar stands over the
  // far row's corners.
  std::vector<glm::vec3> MustBeSeen() {
    const std::array<glm::vec3, 4> c = Corners();
    std::vector<glm::vec3> points;
    const std::pair<glm::vec3, glm::vec3> edges[] = {{c[0], c[1]}, {c[1], c[3]}, {c[3], c[2]}, {c[2], c[0]}};
    for (const auto& [from, to] : edges)
      for (int i = 0; i <= 8; ++i) points.push_back(glm::mix(from, to, static_cast<float>(i) / 8.0f));
    const glm::vec3 up(0.0f, content::UnitTemplates::HighestHealthBar(), 0.0f);
    points.push_back(c[2] + up);
    points.push_back(c[3] + up);
    for (const GameObject* side : {Desk().allyUnits.Get(), Desk().enemyUnits.Get()})
      for (const auto& unit : side->Children())
        if (const GameObject* bar = unit->Find("HealthBar"))
          points.push_back(bar->Position() +
                           glm::vec3(0.0f, bar->GetComponent<platform::Canvas>()->worldSize.y * 0.5f, 0.0f));
    return points;
  }

  std::vector<Rect> Controls() {
    std::vector<Rect> rects;
    CollectControls(*session.Parts().battlefield.interface.canvas, rects);
    return rects;
  }

  // Each point the player must see lies on the safe area and under no control.
  void ExpectInView() {
    const Rect safe = platform::Screen::SafeArea();
    const std::vector<Rect> controls = Controls();
    ASSERT_FALSE(controls.empty());
    for (const glm::vec3& world : MustBeSeen()) {
      const glm::vec2 point = OnScreen(world);
      EXPECT_TRUE(point.x >= safe.x - kSlack && point.x <= safe.x + safe.width + kSlack && point.y >= safe.y - kSlack &&
                  point.y <= safe.y + safe.height + kSlack)
          << Describe(point) << " is off the safe area";
      for (const Rect& rect : controls)
        EXPECT_FALSE(Inside(rect, point)) << Describe(point) << " lies under a control at " << Describe(rect.Min())
                                          << " sized " << rect.width << "x" << rect.height;
    }
  }

  // Turned, the board wastes no room: grown by a little about its middle, it would leave the safe area or reach under
  // a control.
  void ExpectLarge() {
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& world : MustBeSeen()) {
      low = glm::min(low, OnScreen(world));
      high = glm::max(high, OnScreen(world));
    }
    const glm::vec2 middle = (low + high) * 0.5f;
    const glm::vec2 half = (high - low) * 0.5f / kLandscapeShare;
    const Rect grown{middle.x - half.x, middle.y - half.y, 2.0f * half.x, 2.0f * half.y};
    const Rect safe = platform::Screen::SafeArea();
    const bool leavesTheSafeArea = grown.x < safe.x || grown.y < safe.y ||
                                   grown.x + grown.width > safe.x + safe.width ||
                                   grown.y + grown.height > safe.y + safe.height;
    const std::vector<Rect> controls = Controls();
    const bool reachesAControl = std::any_of(controls.begin(), controls.end(), [&grown](const Rect& rect) {
      return rect.x < grown.x + grown.width && rect.x + rect.width > grown.x && rect.y < grown.y + grown.height &&
             rect.y + rect.height > grown.y;
    });
    EXPECT_TRUE(leavesTheSafeArea || reachesAControl)
        << "the board, " << (high - low).x << "x" << (high - low).y << " at " << Describe(low)
        << ", has room to grow by " << 1.0f / kLandscapeShare;
  }

  void PlaceTwoInfantry() {
    Play(
        "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4\nup\n"
        "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 2 2 4\nup\nstep\n");
  }

  std::array<glm::vec2, 4> CornersOnScreen() {
    std::array<glm::vec2, 4> out;
    const std::array<glm::vec3, 4> corners = Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) out[i] = OnScreen(corners[i]);
    return out;
  }

  float NearWidth() {
    const std::array<glm::vec2, 4> corners = CornersOnScreen();
    return glm::distance(corners[0], corners[1]);
  }
};

TEST_F(BoardFramingTest, TheBoardIsWhollySeenClearOfTheControlsAndTurnedFillsTheRoomAtEverySize) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(Name(size));
    Turn(size);
    Play("level 1\nstep\n");
    PlaceTwoInfantry();
    ExpectInView();
    if (size.width > size.height) ExpectLarge();
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

TEST_F(BoardFramingTest, TheFramingHoldsWhileTheArmiesFight) {
  for (const ScreenSize& size : {ScreenSize{1920, 1080, {}}, ScreenSize{1080, 1920, {}}}) {
    SCOPED_TRACE(Name(size));
    Turn(size);
    Play("level 1\nstep\n");
    PlaceTwoInfantry();
    const std::array<glm::vec2, 4> planned = CornersOnScreen();
    Play("click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nwait 2\n");
    const std::array<glm::vec2, 4> fought = CornersOnScreen();
    for (std::size_t i = 0; i < planned.size(); ++i) {
      EXPECT_NEAR(fought[i].x, planned[i].x, 0.01f);
      EXPECT_NEAR(fought[i].y, planned[i].y, 0.01f);
    }
    ExpectInView();
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

// A paused battle waits in view: the pause panel and its Resume button cover no part of the board.
TEST_F(BoardFramingTest, ThePausePanelLeavesTheWholeBoardInViewAtEverySize) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(Name(size));
    Turn(size);
    Play("level 1\nstep\n");
    PlaceTwoInfantry();
    Play(
        "click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nwait 1\nclick "
        "Canvas/SafeArea/onGame/pnlBattlePace/btPause\nwait "
        "1\n");
    ASSERT_TRUE(session.GetScene().FindWithTag("Canvas")->Find("SafeArea/onGame/pnlPause")->ActiveSelf());
    ExpectInView();
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

// Mirrored for the left hand, the columns change sides and the board keeps clear of them as well.
TEST_F(BoardFramingTest, TheLeftHandedLayoutFramesTheBoardAsWell) {
  Play(
      "step\nclick Canvas/SafeArea/onMenu/btSettings\nclick Canvas/SafeArea/onSettings/pnlSettings/btLeftHanded\n"
      "click Canvas/SafeArea/onSettings/btBack\n");
  ASSERT_TRUE(platform::PlayerSettings::Current().leftHanded);
  for (const ScreenSize& size : {ScreenSize{1920, 1080, {}}, ScreenSize{2340, 1080, {132, 0, 2076, 1080}}}) {
    SCOPED_TRACE(Name(size));
    Turn(size);
    Play("level 1\nstep\n");
    PlaceTwoInfantry();
    ExpectInView();
    ExpectLarge();
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

// Turned in the game zone the board is framed for the new shape at once, and upright again it is where it was.
TEST_F(BoardFramingTest, TurningThePhoneInTheGameZoneFramesTheBoardAnew) {
  Turn({1080, 1920, {}});
  Play("level 1\nstep\n");
  const std::array<glm::vec2, 4> upright = CornersOnScreen();
  Turn({1920, 1080, {}});
  ExpectInView();
  ExpectLarge();
  Turn({1080, 1920, {}});
  const std::array<glm::vec2, 4> again = CornersOnScreen();
  for (std::size_t i = 0; i < upright.size(); ++i) {
    EXPECT_NEAR(again[i].x, upright[i].x, 0.01f);
    EXPECT_NEAR(again[i].y, upright[i].y, 0.01f);
  }
}

// Turning the board with its slider turns it in place: its middle stays on the same point of the screen and a quarter
// turn leaves every corner of it on the screen.
TEST_F(BoardFramingTest, TurningTheBoardKeepsItWhereItIs) {
  for (const ScreenSize& size : {ScreenSize{1080, 1920, {}}, ScreenSize{1920, 1080, {}}}) {
    SCOPED_TRACE(Name(size));
    Turn(size);
    Play("level 1\nstep\n");
    const std::array<glm::vec3, 4> corners = Corners();
    const glm::vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const glm::vec2 atRest = OnScreen(middle);
    platform::Slider& turn = *session.Parts().screens.onGame->sliderCameraRotation;
    for (const float value : {450.0f, 270.0f, 540.0f}) {
      SCOPED_TRACE(value);
      turn.SetValue(value);
      Play("step\n");
      const glm::vec2 turned = OnScreen(middle);
      EXPECT_NEAR(turned.x, atRest.x, 0.02f * static_cast<float>(size.width)) << Describe(turned);
      EXPECT_NEAR(turned.y, atRest.y, 0.02f * static_cast<float>(size.height)) << Describe(turned);
      if (value == 540.0f) continue;  // half a turn: the enemy's half is nearest, and larger on the screen
      const Rect safe = platform::Screen::SafeArea();
      for (const glm::vec3& corner : Corners())
        EXPECT_TRUE(safe.Contains(OnScreen(corner))) << Describe(OnScreen(corner));
    }
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

// Turned, the zoom slider still brings the board closer and takes it farther, and zoomed out it stays clear.
TEST_F(BoardFramingTest, TheZoomSliderScalesTheTurnedFraming) {
  Turn({1920, 1080, {}});
  Play("level 1\nstep\n");
  platform::Slider& zoom = *session.Parts().screens.onGame->sliderCameraZoomer;
  const float framed = NearWidth();
  zoom.SetValue(30.0f);
  Play("step\n");
  EXPECT_GT(NearWidth(), framed * 1.5f);
  zoom.SetValue(100.0f);
  Play("step\n");
  EXPECT_LT(NearWidth(), framed * 0.75f);
  ExpectInView();
  zoom.SetValue(60.0f);
  Play("step\n");
  EXPECT_NEAR(NearWidth(), framed, 0.01f);
}

}  // namespace
