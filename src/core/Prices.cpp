/*
 * Works out upgrade prices with the shared level arithmetic and looks unit prices up in the table
 * of kinds.
 */
#include "core/Prices.h"

#include "core/UnitKinds.h"
#include "core/UpgradeLevels.h"

int32_t Prices::UpgradeLevelPrice(int32_t basePrice, int32_t currentLevel) {
  // The same rise for all five properties.
  constexpr int32_t pricePerLevel = 5;
  // Base 20 at level 3 gives 20 + 3 * 5 = 35.
  return VoGameData::UpgradeLevels::Raised(basePrice, currentLevel, pricePerLevel);
}

int32_t Prices::UnitPrice(UnitTypes type) { return UnitKinds::OrInfantry(type).price; }
