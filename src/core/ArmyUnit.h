// One unit of a remembered army: its kind and the board tile it stood on.
#pragma once

#include <cstdint>

#include "core/UnitTypes.h"
#include "platform/Json.h"

class ArmyUnit {
 public:
  UnitTypes unitType = UnitTypes::INFANTRY;
  int32_t column = 0;
  int32_t row = 0;

  bool operator==(const ArmyUnit&) const = default;
};

void to_json(platform::Json& json, const ArmyUnit& unit);
void from_json(const platform::Json& json, ArmyUnit& unit);
