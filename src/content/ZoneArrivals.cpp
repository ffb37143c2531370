/*
 * Sets up the game zone or the blacksmith in one call, working on the parts of a scene that is
 * already built. Both arrivals first run Land, which records the zone, poses the camera and hides
 * the menu and level screens. They then part over the flight animator, which the game zone
 * switches off and the blacksmith keeps on, before each prepares and shows its own screen.
 */
#include "content/ZoneArrivals.h"

#include "board/DeskManager.h"
#include "board/UnitSelection.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
#include "economy/UpgradeManager.h"
#include "platform/Contract.h"
#include "platform/Rotations.h"
#include "screens/CameraAnimation.h"
#include "screens/OnGame.h"
#include "screens/OnGameEnd.h"
#include "screens/OnLevel.h"
#include "screens/OnMenu.h"

namespace content {

namespace {

// Where a flight to the zone ends; the zones of the screens are left as their buttons leave them.
void Land(const GameSceneParts& parts, CameraAnimationStates zone, glm::vec3 position, glm::vec3 rotation) {
  CameraAnimation& flights = *parts.screens.cameraAnimation;
  flights.state = zone;
  platform::GameObject& camera = *flights.GetGameObject();
  camera.SetPosition(position);
  // The rotation is kept as Euler angles in degrees and converted here.
  camera.SetRotation(platform::Rotations::Euler(rotation));
  parts.screens.onMenu->onMenu->SetActive(false);
  parts.screens.onLevel->onLevel->SetActive(false);
}

}  // namespace

void ZoneArrivals::GameZone(const GameSceneParts& parts) {
  const CameraAnimation& flights = *parts.screens.cameraAnimation;
  Land(parts, CameraAnimationStates::GAME, flights.gamePosition, flights.gameRotation);
  // While enabled, the animator could move the camera off the pose Land has just set.
  flights.animator->SetEnabled(false);
  parts.screens.onGameEnd->HideGameEndPanel();
  parts.screens.onGame->OnGoNextLevel();
  parts.battlefield.interface.uiGold->OnGameZoneReach(parts.battlefield.board.deskManager->tableData);
  parts.economy.unitSelection->OnGoNextLevel();
  parts.screens.onGame->onGame->SetActive(true);
}

void ZoneArrivals::Blacksmith(const GameSceneParts& parts) {
  const CameraAnimation& flights = *parts.screens.cameraAnimation;
  Land(parts, CameraAnimationStates::BLACKSMITH, flights.blacksmithPosition, flights.blacksmithRotation);
  // Holds the camera where the flight there ends.
  flights.animator->SetEnabled(true);
  // GameZone may have left the animator off, hence the enabling first. The flight is looked up by
  // its start and end zones, so the one from the menu must exist even when the menu was never
  // visited.
  const bool held = flights.animator->Play(
      CameraAnimation::FlightName(CameraAnimationStates::MENU, CameraAnimationStates::BLACKSMITH), 1.0f);
  PLATFORM_EXPECT(held, "the camera's animations hold the flight to the blacksmith");
  parts.economy.onBlacksmith->SetActive(true);
  parts.economy.onUpgrade->upgradeManager->CreateUnitForUpgrade();
}

}  // namespace content
