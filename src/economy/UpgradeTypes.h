// The five unit properties the blacksmith sells levels of, each naming one level field of a unit kind's upgrade record.
#pragma once

#include <cstdint>

enum class UpgradeTypes : int32_t {
  ATTACK_DAMAGE = 0,
  ATTACK_SPEED = 1,
  ATTACK_RANGE = 2,
  HEALT = 3,
  MOVEMENT_SPEED = 4
};
