// The player's progress: blue gold, story level states, the level to play next and the upgrade levels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/LevelState.h"
#include "core/UnitUpgrade.h"
#include "platform/Json.h"

namespace VoGameData {

class GameData {
 public:
  // The progress of a new game: every story level open, the first one current (the same object as
  // levelStates[0]), no blue gold, no upgrades.
  static std::shared_ptr<GameData> CreateDefault();

  int32_t blueGold = 0;
  // The nested records are never null, so that every holder can change them in place without checks.
  std::shared_ptr<LevelState> currentLevel = std::make_shared<LevelState>();
  std::vector<std::shared_ptr<LevelState>> levelStates;
  std::shared_ptr<UnitUpgrade> infantryUpgrades = std::make_shared<UnitUpgrade>();
  std::shared_ptr<UnitUpgrade> pikemanUpgrades = std::make_shared<UnitUpgrade>();
  std::shared_ptr<UnitUpgrade> archerUpgrades = std::make_shared<UnitUpgrade>();
  std::shared_ptr<UnitUpgrade> cavalryUpgrades = std::make_shared<UnitUpgrade>();
};

void to_json(platform::Json& json, const GameData& data);
void from_json(const platform::Json& json, GameData& data);

}  // namespace VoGameData
