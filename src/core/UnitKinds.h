// What tells apart the four kinds a player can buy, in one table: names, prices, rewards, upgrade record,
// templates and the blacksmith's order. Every place that picks by kind reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/GameData.h"
#include "core/Prices.h"
#include "core/UnitTypes.h"

struct UnitKind {
  UnitTypes type;
  const char* name;       // as the screens show it
  const char* upperName;  // as the runner's files and reports spell it
  const char* role;       // the info card's line on what the kind is for
  int32_t price;          // red gold
  int32_t blueGold;       // for each survivor of a won battle
  std::shared_ptr<VoGameData::UnitUpgrade> VoGameData::GameData::*upgrades;
  const char* allyTemplate;  // the board's template field and the entry in units.json
  const char* enemyTemplate;
  UnitTypes next;  // on the blacksmith
  UnitTypes previous;
  std::size_t slot;  // the kind's place in kUnitKinds and in every PerKind list
};

// One thing per kind, in the order of kUnitKinds.
template <class T>
using PerKind = std::array<T, 4>;

// Archer, infantry, pikeman, cavalry: also the order of the random level's draw, so it decides generated levels.
inline constexpr PerKind<UnitKind> kUnitKinds = {{
    {UnitTypes::ARCHER, "Archer", "ARCHER", "Shoots the undead from afar.", Prices::archerPrice, Prices::archerBlueGold,
     &VoGameData::GameData::archerUpgrades, "archerElf", "archerUndead", UnitTypes::CAVALRY, UnitTypes::PIKEMAN, 0},
    {UnitTypes::INFANTRY, "Infantry", "INFANTRY", "Holds the front line.", Prices::infantryPrice,
     Prices::infantryBlueGold, &VoGameData::GameData::infantryUpgrades, "infantryElf", "infantryUndead",
     UnitTypes::PIKEMAN, UnitTypes::CAVALRY, 1},
    {UnitTypes::PIKEMAN, "Pikeman", "PIKEMAN", "Strikes past the front line.", Prices::pikemanPrice,
     Prices::pikemanBlueGold, &VoGameData::GameData::pikemanUpgrades, "pikemanElf", "pikemanUndead", UnitTypes::ARCHER,
     UnitTypes::INFANTRY, 2},
    {UnitTypes::CAVALRY, "Cavalry", "CAVALRY", "The fastest to reach the enemy.", Prices::cavalryPrice,
     Prices::cavalryBlueGold, &VoGameData::GameData::cavalryUpgrades, "cavalryElf", "cavalryUndead",
     UnitTypes::INFANTRY, UnitTypes::ARCHER, 3},
}};

class UnitKinds {
 public:
  UnitKinds() = delete;

  // None for the kinds no one buys (MAGE, HERO, ALL, NONE).
  static const UnitKind* Find(UnitTypes type);
  // The two deliberate ways of treating a kind no one buys:
  // buying, templates, upgrade records and the blacksmith take it for infantry,
  static const UnitKind& OrInfantry(UnitTypes type);
  // while selling it refunds nothing,
  static int32_t Refund(UnitTypes type);
  // and the blacksmith steps from it to infantry either way.
  static UnitTypes NextOnBlacksmith(UnitTypes type);
  static UnitTypes PreviousOnBlacksmith(UnitTypes type);
};
