/*
 * Leaves the blacksmith in two steps: a click hides its screen and requests the flight, and the
 * arrival action shows the destination's screen and clears the unit for upgrade. Clearing waits
 * for the landing, so the unit is not taken away while the camera is still flying off.
 */
#include "screens/OnBlacksmith.h"

#include "economy/OnUpgrade.h"
#include "economy/UpgradeManager.h"
#include "screens/ZoneScreen.h"

void OnBlacksmith::OnCreate() {
  cameraAnimation = ZoneScreen::FindCameraAnimation(GetScene());
  onUpgrade = GetComponent<OnUpgrade>();
  ZoneScreen::Listen(btMenuZone, this, &OnBlacksmith::OnClickMenuZone);
  ZoneScreen::Listen(btLevelZone, this, &OnBlacksmith::OnClickLevelZone);
  // Hidden at first, because the camera starts in the menu zone.
  ZoneScreen::Show(onBlacksmith, false);
}

void OnBlacksmith::OnClickMenuZone() {
  ZoneScreen::Show(onBlacksmith, false);
  cameraAnimation->GoMenuZone(WhileAlive(this, &OnBlacksmith::ArriveAtMenu));
}

void OnBlacksmith::OnClickLevelZone() {
  ZoneScreen::Show(onBlacksmith, false);
  cameraAnimation->GoLevelZone(WhileAlive(this, &OnBlacksmith::ArriveAtLevel));
}

void OnBlacksmith::ArriveAtMenu() {
  ZoneScreen::Show(onMenu, true);
  ClearUnitForUpgrade();
}

void OnBlacksmith::ArriveAtLevel() {
  ZoneScreen::Show(onLevel, true);
  ClearUnitForUpgrade();
}

// Does nothing where the upgrade component or its manager is absent.
void OnBlacksmith::ClearUnitForUpgrade() {
  if (onUpgrade && onUpgrade->upgradeManager) onUpgrade->upgradeManager->ClearUnitForUpgrade();
}

void OnBlacksmith::VisitReferences(platform::RefVisitor& visit) {
  visit(cameraAnimation)(btMenuZone)(btLevelZone)(onBlacksmith)(onMenu)(onLevel)(onUpgrade);
}
