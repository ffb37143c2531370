/*
 * Builds the progress of a new game and converts progress to and from JSON through one field
 * table, so both directions use the same keys.
 */
#include "core/GameData.h"

#include "core/GameDataStatics.h"

namespace VoGameData {

std::shared_ptr<GameData> GameData::CreateDefault() {
  auto data = std::make_shared<GameData>();
  data->levelStates.reserve(GameDataStatics::LEVEL_IDS.size());
  for (const auto levelId : GameDataStatics::LEVEL_IDS) {
    // Each level needs its own object: the list holds pointers, and a shared state would change
    // for several levels at once.
    auto state = std::make_shared<LevelState>();
    state->levelId = std::string(levelId);
    data->levelStates.push_back(std::move(state));
  }
  // Copies the pointer, not the state, so a change through either is seen by both. LEVEL_IDS must
  // not be empty, because front() needs an element.
  data->currentLevel = data->levelStates.front();
  return data;
}

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"blueGold", &GameData::blueGold},
    platform::Field{"currentLevel", &GameData::currentLevel},
    platform::Field{"levelStates", &GameData::levelStates},
    platform::Field{"infantryUpgrades", &GameData::infantryUpgrades},
    platform::Field{"pikemanUpgrades", &GameData::pikemanUpgrades},
    platform::Field{"archerUpgrades", &GameData::archerUpgrades},
    platform::Field{"cavalryUpgrades", &GameData::cavalryUpgrades},
};

}  // namespace

void to_json(platform::Json& json, const GameData& data) { json = platform::WriteFields(data, kFields); }

void from_json(const platform::Json& json, GameData& data) { platform::ReadFields(json, data, kFields); }

}  // namespace VoGameData
