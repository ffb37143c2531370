/*
 * Opens a fight from a shared link: it refuses while a battle or a replay runs or when the code
 * cannot be read, and otherwise replaces the level on the board with the linked one. The checks
 * come before the first change, so a refused link leaves the board as it was.
 */
#include "content/SharedLinks.h"

#include "battle/BattleStateController.h"
#include "board/BattleReplay.h"
#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "content/ZoneArrivals.h"
#include "economy/WarningManager.h"
#include "platform/Log.h"
#include "progression/LevelManager.h"
#include "progression/ShareCode.h"
#include "screens/OnGameEnd.h"

namespace content {

namespace {

void Refuse(const GameSceneParts& parts, const std::string& why) {
  platform::Log::Info("Shared link refused: " + why);
  parts.battlefield.interface.warningManager->ShowWarningMessage("Link refused: " + why, SharedLinks::REFUSAL_SECONDS);
}

}  // namespace

bool SharedLinks::Open(const GameSceneParts& parts, const std::string& linkOrCode) {
  const BattleReplay* replay = parts.screens.onGameEnd->battleReplay.Get();
  if (parts.battlefield.board.battleStateController->battleState == BattleState::BattleStates::PLAY ||
      (replay && replay->Playing())) {
    Refuse(parts, "finish the battle first");
    return false;
  }
  SharedFight fight;
  try {
    // Only a ShareCodeError becomes a refusal; other exceptions pass on to the caller.
    fight = ShareCode(parts.levelManager->tables, *parts.levelManager).Read(ShareCode::CodeOf(linkOrCode));
  } catch (const ShareCodeError& error) {
    Refuse(parts, error.what());
    return false;
  }
  platform::Log::Info("Shared fight opened: " + fight.level->levelState->levelId);
  DeskManager& desk = *parts.battlefield.board.deskManager;
  // The old units and tiles go first, so that CreateLevel starts from a cleared desk.
  desk.ClearUnitsFromEditor();
  desk.ClearTilesFromEditor();
  desk.CreateLevel(fight.level);
  // Wherever the player was, the board is what the link shows.
  parts.economy.onBlacksmith->SetActive(false);
  ZoneArrivals::GameZone(parts);
  // A code may carry no army, and without a ghostArmy the level still opens.
  if (!fight.army.empty() && parts.ghostArmy) parts.ghostArmy->Show(fight.army);
  return true;
}

}  // namespace content
