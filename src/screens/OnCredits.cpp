/*
 * Hides the credits on the click and shows the menu and the gold panel only once the camera has
 * landed there.
 */
#include "screens/OnCredits.h"

#include "screens/ZoneScreen.h"

void OnCredits::OnCreate() {
  cameraAnimation = ZoneScreen::FindCameraAnimation(GetScene());
  ZoneScreen::Listen(btMenu, this, &OnCredits::OnClickMenu);
  ZoneScreen::Show(onCredits, false);
}

void OnCredits::OnClickMenu() {
  ZoneScreen::Show(onCredits, false);
  cameraAnimation->GoMenuZone(WhileAlive(this, &OnCredits::ArriveAtMenu));
}

void OnCredits::ArriveAtMenu() {
  ZoneScreen::Show(onMenu, true);
  ZoneScreen::Show(pnlBlueGold, true);
}
