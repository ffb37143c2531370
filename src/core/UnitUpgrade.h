// The bought upgrade levels of one unit kind, kept in the progress record and changed in place.
#pragma once

#include <cstdint>

#include "platform/Json.h"

namespace VoGameData {

class UnitUpgrade {
 public:
  int32_t attackDamageLevel = 0;
  int32_t healthLevel = 0;
  int32_t movementSpeedLevel = 0;
  int32_t attackRangeLevel = 0;
  int32_t attackSpeedLevel = 0;
};

void to_json(platform::Json& json, const UnitUpgrade& upgrade);
void from_json(const platform::Json& json, UnitUpgrade& upgrade);

}  // namespace VoGameData
