/*
 * Takes the player from the menu to the other zones. Each click hides the menu at once and hands
 * the camera flight a callback; that callback shows the target's screen on arrival, so the two
 * screens do not overlap during the flight.
 */
#include "screens/OnMenu.h"

#include "economy/OnUpgrade.h"
#include "economy/UpgradeManager.h"
#include "screens/ZoneScreen.h"

void OnMenu::OnCreate() {
  cameraAnimation = ZoneScreen::FindCameraAnimation(GetScene());
  ZoneScreen::Listen(btLevelZone, this, &OnMenu::OnClickLevelZone);
  ZoneScreen::Listen(btBlacksmithZone, this, &OnMenu::OnClickBlacksmithZone);
  ZoneScreen::Listen(btCredits, this, &OnMenu::OnClickCredits);
  ZoneScreen::Show(onMenu, true);
}

void OnMenu::OnClickLevelZone() {
  ZoneScreen::Show(onMenu, false);
  cameraAnimation->GoLevelZone(WhileAlive(this, &OnMenu::ArriveAtLevel));
}

void OnMenu::OnClickBlacksmithZone() {
  ZoneScreen::Show(onMenu, false);
  cameraAnimation->GoBlacksmithZone(WhileAlive(this, &OnMenu::ArriveAtBlacksmith));
}

void OnMenu::OnClickCredits() {
  ZoneScreen::Show(onMenu, false);
  // The blue gold panel goes away only on the way to the credits; the other two flights keep it.
  ZoneScreen::Show(pnlBlueGold, false);
  cameraAnimation->GoCreditsZone(WhileAlive(this, &OnMenu::ArriveAtCredits));
}

void OnMenu::ArriveAtLevel() { ZoneScreen::Show(onLevel, true); }

void OnMenu::ArriveAtBlacksmith() {
  ZoneScreen::Show(onBlacksmith, true);
  if (const auto* upgrade = GetComponent<OnUpgrade>()) upgrade->upgradeManager->CreateUnitForUpgrade();
}

void OnMenu::ArriveAtCredits() { ZoneScreen::Show(onCredits, true); }
