#include "core/LevelArmy.h"

void to_json(platform::Json& json, const LevelArmy& army) {
  json = platform::Json::object();
  json["levelId"] = platform::ToJson(army.levelId);
  json["units"] = platform::ToJson(army.units);
}

void from_json(const platform::Json& json, LevelArmy& army) {
  platform::ReadRequiredField(json, "levelId", army.levelId);
  if (army.levelId.empty()) throw platform::JsonError("levelId", "must not be empty");
  platform::ReadRequiredField(json, "units", army.units);
}
