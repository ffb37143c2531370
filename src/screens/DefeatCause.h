// The defeat panel's one line on what beat the player: the enemy kind that took the most from the elves, and the
// kind that beats it.
#pragma once

#include <optional>
#include <string>

#include "core/UnitTypes.h"

class DefeatCause {
 public:
  DefeatCause() = delete;

  // Empty when no enemy took anything.
  static std::string Line(std::optional<UnitTypes> strongestEnemy);
};
