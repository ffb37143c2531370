#include "screens/PlacementHint.h"

#include "board/GhostArmy.h"
#include "core/SettingsFile.h"
#include "platform/PlayerSettings.h"
#include "screens/ZoneScreen.h"

void PlacementHint::OnCreate() { ZoneScreen::Show(pnlPlacementHint, false); }

void PlacementHint::OnLateUpdate() {
  if (!pnlPlacementHint || !pnlPlacementHint->ActiveSelf()) return;
  if (ghostArmy && ghostArmy->IsShown()) {
    ZoneScreen::Show(pnlPlacementHint, false);
    return;
  }
  // Whichever way the unit came (a drag, the last army bought again), the player has seen what the board is for.
  if (!allyUnits || allyUnits->ChildCount() == 0) return;
  ZoneScreen::Show(pnlPlacementHint, false);
  platform::PlayerSettings::Current().placementHintSeen = true;
  SettingsFile::Save();
}

void PlacementHint::OnPlanningStart() {
  ZoneScreen::Show(pnlPlacementHint, !platform::PlayerSettings::Current().placementHintSeen);
}

void PlacementHint::OnBattleStart() { ZoneScreen::Show(pnlPlacementHint, false); }
