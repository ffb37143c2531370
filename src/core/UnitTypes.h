// The kind of a unit, and on an enemy tile which unit stands there (NONE for no unit).
#pragma once

#include <cstdint>

enum class UnitTypes : int32_t {
  ARCHER = 0,
  INFANTRY = 1,
  CAVALRY = 2,
  MAGE = 3,
  PIKEMAN = 4,
  HERO = 5,
  ALL = 6,
  NONE = 7
};
