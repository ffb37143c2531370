// The army the player last started a battle with on one level.
#pragma once

#include <string>
#include <vector>

#include "core/ArmyUnit.h"
#include "platform/Json.h"

class LevelArmy {
 public:
  std::string levelId;
  std::vector<ArmyUnit> units;
};

void to_json(platform::Json& json, const LevelArmy& army);
void from_json(const platform::Json& json, LevelArmy& army);
