#include "core/LevelState.h"

void to_json(platform::Json& json, const LevelState& state) {
  json = platform::Json::object();
  json["levelId"] = platform::ToJson(state.levelId);
  json["isCompleted"] = platform::ToJson(state.isCompleted);
}

void from_json(const platform::Json& json, LevelState& state) {
  platform::ReadField(json, "levelId", state.levelId);
  platform::ReadField(json, "isCompleted", state.isCompleted);
}
