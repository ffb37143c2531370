#include "core/GameData.h"

#include "core/GameDataStatics.h"

namespace VoGameData {

std::shared_ptr<GameData> GameData::CreateDefault() {
  auto data = std::make_shared<GameData>();
  data->levelStates.reserve(GameDataStatics::LEVEL_IDS.size());
  for (const auto levelId : GameDataStatics::LEVEL_IDS) {
    auto state = std::make_shared<LevelState>();
    state->levelId = std::string(levelId);
    data->levelStates.push_back(std::move(state));
  }
  data->currentLevel = data->levelStates.front();
  return data;
}

void to_json(platform::Json& json, const GameData& data) {
  json = platform::Json::object();
  json["blueGold"] = platform::ToJson(data.blueGold);
  json["currentLevel"] = platform::ToJson(data.currentLevel);
  json["levelStates"] = platform::ToJson(data.levelStates);
  json["infantryUpgrades"] = platform::ToJson(data.infantryUpgrades);
  json["pikemanUpgrades"] = platform::ToJson(data.pikemanUpgrades);
  json["archerUpgrades"] = platform::ToJson(data.archerUpgrades);
  json["cavalryUpgrades"] = platform::ToJson(data.cavalryUpgrades);
}

void from_json(const platform::Json& json, GameData& data) {
  platform::ReadField(json, "blueGold", data.blueGold);
  platform::ReadField(json, "currentLevel", data.currentLevel);
  platform::ReadField(json, "levelStates", data.levelStates);
  platform::ReadField(json, "infantryUpgrades", data.infantryUpgrades);
  platform::ReadField(json, "pikemanUpgrades", data.pikemanUpgrades);
  platform::ReadField(json, "archerUpgrades", data.archerUpgrades);
  platform::ReadField(json, "cavalryUpgrades", data.cavalryUpgrades);
}

}  // namespace VoGameData
