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
  const char* plural;     // as the screens show more than one
  const char* upperName;  // as the runner's files and reports spell it
  const char* role;       // the info card's line on what the kind is for
  const char* weapon;     // the model's weapon mesh
  int32_t price;          // red gold
  int32_t blueGold;       // for each survivor of a won battle
  std::shared_ptr<VoGameData::UnitUpgrade> VoGameData::GameData::*upgrades;
  const char* allyTemplate;  // the board's template field and the entry in units.json
  const char* enemyTemplate;
  UnitTypes next;  // on the blacksmith
  UnitTypes previous;
  UnitTypes counter;  // the kind that beats an enemy of this kind, as the designers' table has it
  int placingOrder;   // who takes the best tiles first when an army is drafted: melee in front, ranged behind
  std::size_t slot;   // the kind's place in kUnitKinds and in every PerKind list
};

// One thing per kind, in the order of kUnitKinds.
template <class T>
using PerKind = std::array<T, 4>;

// Archer, infantry, pikeman, cavalry: also the order of the random level's draw, so it decides generated levels.
inline constexpr PerKind<UnitKind> kUnitKinds = {{
    {.type = UnitTypes::ARCHER,
     .name = "Archer",
     .plural = "Archers",
     .upperName = "ARCHER",
     .role = "Shoots the undead from afar.",
     .weapon = "bow",
     .price = Prices::archerPrice,
     .blueGold = Prices::archerBlueGold,
     .upgrades = &VoGameData::GameData::archerUpgrades,
     .allyTemplate = "archerElf",
     .enemyTemplate = "archerUndead",
     .next = UnitTypes::CAVALRY,
     .previous = UnitTypes::PIKEMAN,
     .counter = UnitTypes::CAVALRY,
     .placingOrder = 3,
     .slot = 0},
    {.type = UnitTypes::INFANTRY,
     .name = "Infantry",
     .plural = "Infantry",
     .upperName = "INFANTRY",
     .role = "Holds the front line.",
     .weapon = "sword",
     .price = Prices::infantryPrice,
     .blueGold = Prices::infantryBlueGold,
     .upgrades = &VoGameData::GameData::infantryUpgrades,
     .allyTemplate = "infantryElf",
     .enemyTemplate = "infantryUndead",
     .next = UnitTypes::PIKEMAN,
     .previous = UnitTypes::CAVALRY,
     .counter = UnitTypes::ARCHER,
     .placingOrder = 1,
     .slot = 1},
    {.type = UnitTypes::PIKEMAN,
     .name = "Pikeman",
     .plural = "Pikemen",
     .upperName = "PIKEMAN",
     .role = "Strikes past the front line.",
     .weapon = "pike",
     .price = Prices::pikemanPrice,
     .blueGold = Prices::pikemanBlueGold,
     .upgrades = &VoGameData::GameData::pikemanUpgrades,
     .allyTemplate = "pikemanElf",
     .enemyTemplate = "pikemanUndead",
     .next = UnitTypes::ARCHER,
     .previous = UnitTypes::INFANTRY,
     .counter = UnitTypes::INFANTRY,
     .placingOrder = 0,
     .slot = 2},
    {.type = UnitTypes::CAVALRY,
     .name = "Cavalry",
     .plural = "Cavalry",
     .upperName = "CAVALRY",
     .role = "The fastest to reach the enemy.",
     .weapon = "lance",
     .price = Prices::cavalryPrice,
     .blueGold = Prices::cavalryBlueGold,
     .upgrades = &VoGameData::GameData::cavalryUpgrades,
     .allyTemplate = "cavalryElf",
     .enemyTemplate = "cavalryUndead",
     .next = UnitTypes::INFANTRY,
     .previous = UnitTypes::ARCHER,
     .counter = UnitTypes::PIKEMAN,
     .placingOrder = 2,
     .slot = 3},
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
