// What units cost in red gold, what survivors earn in blue gold, and what blacksmith upgrades cost.
#pragma once

#include <cstdint>

#include "core/UnitTypes.h"

class Prices {
 public:
  Prices() = delete;

  static constexpr int32_t infantryPrice = 100;
  static constexpr int32_t pikemanPrice = 125;
  static constexpr int32_t archerPrice = 150;
  static constexpr int32_t cavalryPrice = 175;
  // Derived from the unit prices (hundreds, rounded half up), so a price change carries over.
  static constexpr int32_t infantryBlueGold = (infantryPrice + 50) / 100;
  static constexpr int32_t archerBlueGold = (archerPrice + 50) / 100;
  static constexpr int32_t pikemanBlueGold = (pikemanPrice + 50) / 100;
  static constexpr int32_t cavalryBlueGold = (cavalryPrice + 50) / 100;
  static constexpr int32_t upgradeAttackDamagePrice = 20;
  static constexpr int32_t upgradeHealthPrice = 20;
  static constexpr int32_t upgradeMovementSpeedPrice = 20;
  static constexpr int32_t upgradeAttackRangePrice = 20;
  static constexpr int32_t upgradeAttackSpeedPrice = 20;

  // The red gold price of a unit of the kind; infantry's for any other value.
  static int32_t UnitPrice(UnitTypes type);
  // The blue gold price of the next level of a property: its base price + 5 for every level already bought.
  static int32_t UpgradeLevelPrice(int32_t basePrice, int32_t currentLevel);
};
