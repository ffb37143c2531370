// The base statistics of the eight unit templates, read from assets/units.json at start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/RaceTypes.h"
#include "core/TeamTypes.h"
#include "core/UnitTypes.h"

namespace content {

struct UnitStatistics {
  std::string templateName;  // the board's field that holds the template, e.g. "archerElf"
  UnitTypes unitType = UnitTypes::ARCHER;
  RaceTypes raceType = RaceTypes::ELF;
  TeamTypes teamType = TeamTypes::ONE;
  int32_t health = 0;
  int32_t attackDamage = 0;
  float attackSpeed = 0.0f;
  float attackSeconds = 0.0f;  // one swing or shot at attack speed 1
  float movementSpeed = 0.0f;
  float attackRange = 0.0f;
  float sensingRange = 0.0f;
  float releaseRange = 0.0f;

  // Each of the eight templates exactly once, every value given and inside its range; throws ContentError
  // naming the file and the entry at fault.
  static std::vector<UnitStatistics> Load(const std::string& assetsFolder);
  static std::vector<UnitStatistics> Parse(const std::string& text, const std::string& fileName);
  // The text of a table in the layout Parse reads, entries in the table's order and keys in the file's.
  static std::string Write(const std::vector<UnitStatistics>& table);
  // The entry of one template; throws ContentError when there is none.
  static const UnitStatistics& Of(const std::vector<UnitStatistics>& table, const std::string& templateName);
};

}  // namespace content
