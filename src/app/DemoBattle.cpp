#include "app/DemoBattle.h"

#include <vector>

#include "app/ArmyFile.h"
#include "app/HeadlessBattle.h"
#include "board/DeskManager.h"
#include "core/GameData.h"
#include "core/GameDataStatics.h"
#include "core/LevelText.h"
#include "progression/LevelManager.h"

namespace app {

namespace {

// One of each kind, and a second infantry: on the columns of the ally half nearest the enemy.
const std::vector<ArmyEntry> kArmy = {
    {UnitTypes::INFANTRY, 3, 2}, {UnitTypes::INFANTRY, 3, 4}, {UnitTypes::PIKEMAN, 3, 3},
    {UnitTypes::ARCHER, 1, 3},   {UnitTypes::CAVALRY, 2, 1},
};

}  // namespace

void DemoBattle::Prepare(GameSession& session) {
  const content::GameSceneParts& parts = session.Parts();
  DeskManager& desk = *parts.battlefield.board.deskManager;
  desk.CreateLevel(LevelText::Parse(parts.levelManager->levels.front()));
  // The player's upgrades when the save was loaded, as a purchase would carry them.
  const auto progress = VoGameData::GameDataStatics::GAME_DATA ? VoGameData::GameDataStatics::GAME_DATA
                                                               : VoGameData::GameData::CreateDefault();
  HeadlessBattle::PlaceArmy(desk, kArmy, *progress, "the demonstration army");
  startAt = session.GetScene().Time().time + START_DELAY;
  started = false;
}

void DemoBattle::AfterFrame(GameSession& session, bool reloaded) {
  if (reloaded) Prepare(session);
  if (started || session.GetScene().Time().time < startAt) return;
  HeadlessBattle::StartBattle(session.GetScene(), *session.Parts().battlefield.board.battleStateController);
  started = true;
}

}  // namespace app
