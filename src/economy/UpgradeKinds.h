// What tells apart the five properties the blacksmith sells, in one table: the level field of a kind's upgrade
// record, the base price of a level and the blacksmith's label. Every place that picks by property reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Prices.h"
#include "core/UnitUpgrade.h"
#include "economy/UpgradeTypes.h"

struct UpgradeKind {
  UpgradeTypes type;
  int32_t VoGameData::UnitUpgrade::*level;
  int32_t basePrice;  // of the first level; each level bought raises it
  const char* label;  // as the blacksmith shows it
};

// In the order of UpgradeTypes' values.
inline constexpr std::array<UpgradeKind, 5> kUpgradeKinds = {{
    {UpgradeTypes::ATTACK_DAMAGE, &VoGameData::UnitUpgrade::attackDamageLevel, Prices::upgradeAttackDamagePrice,
     "Attack Damage"},
    {UpgradeTypes::ATTACK_SPEED, &VoGameData::UnitUpgrade::attackSpeedLevel, Prices::upgradeAttackSpeedPrice,
     "Attack Speed"},
    {UpgradeTypes::ATTACK_RANGE, &VoGameData::UnitUpgrade::attackRangeLevel, Prices::upgradeAttackRangePrice,
     "Attack Range"},
    {UpgradeTypes::HEALT, &VoGameData::UnitUpgrade::healthLevel, Prices::upgradeHealthPrice, "Health"},
    {UpgradeTypes::MOVEMENT_SPEED, &VoGameData::UnitUpgrade::movementSpeedLevel, Prices::upgradeMovementSpeedPrice,
     "Movement Speed"},
}};

inline const UpgradeKind& UpgradeKindOf(UpgradeTypes type) { return kUpgradeKinds[static_cast<std::size_t>(type)]; }
