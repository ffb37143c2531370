#include "core/UnitUpgrade.h"

namespace VoGameData {

void to_json(platform::Json& json, const UnitUpgrade& upgrade) {
  json = platform::Json::object();
  json["attackDamageLevel"] = platform::ToJson(upgrade.attackDamageLevel);
  json["healthLevel"] = platform::ToJson(upgrade.healthLevel);
  json["movementSpeedLevel"] = platform::ToJson(upgrade.movementSpeedLevel);
  json["attackRangeLevel"] = platform::ToJson(upgrade.attackRangeLevel);
  json["attackSpeedLevel"] = platform::ToJson(upgrade.attackSpeedLevel);
}

void from_json(const platform::Json& json, UnitUpgrade& upgrade) {
  platform::ReadField(json, "attackDamageLevel", upgrade.attackDamageLevel);
  platform::ReadField(json, "healthLevel", upgrade.healthLevel);
  platform::ReadField(json, "movementSpeedLevel", upgrade.movementSpeedLevel);
  platform::ReadField(json, "attackRangeLevel", upgrade.attackRangeLevel);
  platform::ReadField(json, "attackSpeedLevel", upgrade.attackSpeedLevel);
}

}  // namespace VoGameData
