/*
 * Leads from the menu to the other zones: a press hides the menu and starts a camera flight, and
 * the arrival handler shows the screen there. While the menu is active, each update brings the
 * challenge's line and button colour up to date. The challenge has no zone of its own: it takes
 * the flight to the level map and then opens its scroll through OnLevel.
 */
#include "screens/OnMenu.h"

#include "economy/OnUpgrade.h"
#include "economy/UpgradeManager.h"
#include "economy/WarningManager.h"
#include "platform/DateClock.h"
#include "platform/Image.h"
#include "screens/OnLevel.h"
#include "screens/ZoneScreen.h"

void OnMenu::OnCreate() {
  cameraAnimation = ZoneScreen::FindCameraAnimation(GetScene());
  ZoneScreen::Listen(btLevelZone, this, &OnMenu::OnClickLevelZone);
  ZoneScreen::Listen(btBlacksmithZone, this, &OnMenu::OnClickBlacksmithZone);
  ZoneScreen::Listen(btCredits, this, &OnMenu::OnClickCredits);
  ZoneScreen::Listen(btChallenge, this, &OnMenu::OnClickChallenge);
  ZoneScreen::Show(onMenu, true);
}

void OnMenu::OnUpdate() {
  if (onMenu && onMenu->ActiveInHierarchy()) ShowChallengeState();
}

// Asks for the date anew each time, so the line changes with the day. The text is assigned only
// when it differs, and a button without an image keeps its colour while the line still updates.
void OnMenu::ShowChallengeState() {
  if (!dailyChallenge || !txtChallenge) return;
  std::string line = dailyChallenge->StatusLine(platform::DateClock::Today());
  if (txtChallenge->text != line) txtChallenge->text = std::move(line);
  if (auto* image = btChallenge ? btChallenge->GetComponent<platform::Image>() : nullptr)
    image->color = dailyChallenge->IsOpen() ? openColour : lockedColour;
}

void OnMenu::OnClickLevelZone() {
  ZoneScreen::Show(onMenu, false);
  cameraAnimation->GoLevelZone(WhileAlive(this, &OnMenu::ArriveAtLevel));
}

void OnMenu::OnClickBlacksmithZone() {
  ZoneScreen::Show(onMenu, false);
  cameraAnimation->GoBlacksmithZone(WhileAlive(this, &OnMenu::ArriveAtBlacksmith));
}

// Hides the blue gold panel as well, which the flights to the map and the blacksmith leave
// showing.
void OnMenu::OnClickCredits() {
  ZoneScreen::Show(onMenu, false);
  ZoneScreen::Show(pnlBlueGold, false);
  cameraAnimation->GoCreditsZone(WhileAlive(this, &OnMenu::ArriveAtCredits));
}

void OnMenu::OnClickChallenge() {
  if (!dailyChallenge) return;
  // A challenge that is still closed is turned away before anything is hidden, so the player stays
  // on the menu and reads what opens it.
  if (!dailyChallenge->IsOpen()) {
    if (auto* warning = GetComponent<WarningManager>())
      warning->ShowWarningMessage("Win level " + std::to_string(DailyChallenge::OPENED_BY_LEVEL) +
                                  " to open the daily challenge.");
    return;
  }
  ZoneScreen::Show(onMenu, false);
  cameraAnimation->GoLevelZone(WhileAlive(this, &OnMenu::ArriveAtChallenge));
}

void OnMenu::ArriveAtLevel() { ZoneScreen::Show(onLevel, true); }

// Relies on OnClickChallenge having checked dailyChallenge before the flight. The map is shown
// first, as the scroll opens over it, and the nullptr means that no callback runs when the battle
// is entered.
void OnMenu::ArriveAtChallenge() {
  ArriveAtLevel();
  // The day it is on arrival: a flight that lands after midnight opens the new day's board.
  if (auto* level = GetComponent<OnLevel>())
    level->ShowLevelInformationsForRandom(dailyChallenge->LevelOf(platform::DateClock::Today()), nullptr);
}

void OnMenu::ArriveAtBlacksmith() {
  ZoneScreen::Show(onBlacksmith, true);
  if (const auto* upgrade = GetComponent<OnUpgrade>()) upgrade->upgradeManager->CreateUnitForUpgrade();
}

void OnMenu::ArriveAtCredits() { ZoneScreen::Show(onCredits, true); }
