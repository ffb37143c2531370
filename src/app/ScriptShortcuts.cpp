/*
 * Takes the game straight to a story level, a collected reward or the blacksmith by calling its
 * own board, reward and zone code.
 */
#include "app/ScriptShortcuts.h"

#include <stdexcept>
#include <string>

#include "board/DeskManager.h"
#include "content/ZoneArrivals.h"
#include "progression/LevelManager.h"
#include "screens/OnGameEnd.h"

namespace app {

void ScriptShortcuts::Level(const content::GameSceneParts& parts, int number, std::optional<int> redGold) {
  const LevelManager& levels = *parts.levelManager;
  // Numbers start at 1 and the table at 0, so level 3 is tables[2].
  if (number < 1 || number > static_cast<int>(levels.tables.size()))
    throw std::runtime_error("there is no story level " + std::to_string(number) + "; the list holds " +
                             std::to_string(levels.tables.size()));
  DeskManager& desk = *parts.battlefield.board.deskManager;
  desk.CreateLevel(levels.tables[static_cast<std::size_t>(number - 1)]);
  // Must follow CreateLevel, so that the difference is taken from this level's budget: 500 wanted
  // over a budget of 300 adds 200, 100 wanted takes 200 away.
  if (redGold) desk.AddToRedGold(*redGold - desk.redGoldForLevel);
  content::ZoneArrivals::GameZone(parts);
}

void ScriptShortcuts::Collect(const content::GameSceneParts& parts, int blueGold) {
  // The one way a reward is paid, as if a victory had left this much to collect.
  OnGameEnd& end = *parts.screens.onGameEnd;
  end.rewardDue = blueGold;
  end.CollectReward();
}

void ScriptShortcuts::Blacksmith(const content::GameSceneParts& parts) { content::ZoneArrivals::Blacksmith(parts); }

}  // namespace app
