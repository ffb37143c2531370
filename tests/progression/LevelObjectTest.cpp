/*
 * Clicks on level markers in a running scene and checks when a click opens a level. ScreenOf
 * projects a marker through the ground's lens to a screen point, and Press sends a click to that
 * point. The first test builds a new ground for each case, so no opened panel carries over into
 * the next one. The second presses twice in one scene, first away from the markers and then on
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenGround.h"
#include "platform/UiElements.h"
#include "progression/LevelObject.h"

using testing_support::ScreenGround;
using Zone = CameraAnimationStates;

namespace {

glm::vec2 ScreenOf(const ScreenGround& ground, const platform::GameObject& object) {
  return glm::vec2(ground.lens->WorldToScreenPoint(object.Position()));
}

// The press and the release are queued before separate frames, so the scene runs once with the
// pointer down and once after it is up.
void Press(ScreenGround& ground, glm::vec2 at) {
  auto& input = ground.scene.System<platform::Input>();
  input.QueuePointerDown(at);
  ground.Frames(1);
  input.QueuePointerUp(at);
  ground.Frames(1);
}

TEST(LevelObject, APressOnAMarkerOpensItsLevelOnlyOnTheStillLevelMapWithNothingOverIt) {
  struct Case {
    const char* what;
    bool panelShown;
    Zone zone;
    bool flying;
    bool elementOver;
    bool opens;
  };
  const Case cases[] = {
      {"level map shown, camera still", true, Zone::LEVEL, false, false, true},
      {"level map panel hidden", false, Zone::LEVEL, false, false, false},
      {"camera flying to the level map", true, Zone::LEVEL, true, false, false},
      {"camera in another zone", true, Zone::MENU, false, false, false},
      {"an interface element over the marker", true, Zone::LEVEL, false, true, false},
  };
  constexpr int kMarker = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenGround ground;
    const platform::GameObject& marker = *ground.markers[kMarker];
    const glm::vec2 at = ScreenOf(ground, marker);
    if (c.elementOver) {
      platform::GameObject& overlay = testing_support::ScreenCanvas(ground.scene, "Overlay");
      // The panel starts 50 before the press point on both axes and is 100 wide and high, so the
      // point lies in its middle.
      testing_support::Panel(ground.scene, "button", overlay, at.x - 50.0f, at.y - 50.0f, 100.0f, 100.0f);
    }
    if (c.flying) {
      ground.cameraAnimation->GoLevelZone(nullptr);
    } else {
      ground.cameraAnimation->state = c.zone;
    }
    ground.onLevel->SetActive(c.panelShown);
    ground.Frames(1);
    // Guards the setup: had the flight ended within the frame just run, the flying case would test
    // a still camera.
    ASSERT_EQ(ground.cameraAnimation->IsFlying(), c.flying);

    Press(ground, at);
    const auto& scroll = *ground.level->pnlLevelInformation;
    if (c.opens) {
      EXPECT_TRUE(scroll.ActiveSelf());
      EXPECT_EQ(ground.level->leveldata, ground.Table(kMarker));
      EXPECT_EQ(ground.desk->tableData, ground.Table(kMarker)) << "the level's board is built at once";
    } else {
      EXPECT_FALSE(scroll.ActiveSelf());
      EXPECT_EQ(ground.level->leveldata, nullptr);
      EXPECT_EQ(ground.tiles->ChildCount(), 0u);
    }
  }
}

TEST(LevelObject, OnlyTheMarkerUnderThePressAnswersIt) {
  ScreenGround ground;
  ground.cameraAnimation->state = Zone::LEVEL;
  ground.onLevel->SetActive(true);
  ground.Frames(1);

  // Halfway between two markers, then 300 away along y: markers at (400, 500) and (600, 500) would
  // give a press at (500, 800).
  const glm::vec2 between = (ScreenOf(ground, *ground.markers[3]) + ScreenOf(ground, *ground.markers[4])) * 0.5f;
  Press(ground, between + glm::vec2(0.0f, 300.0f));
  EXPECT_FALSE(ground.level->pnlLevelInformation->ActiveSelf());

  Press(ground, ScreenOf(ground, *ground.markers[4]));
  EXPECT_EQ(ground.level->leveldata, ground.Table(4));
}

}  // namespace
