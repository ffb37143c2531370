// The player's army for a headless battle: which unit stands on which tile.
#pragma once

#include <string>
#include <vector>

#include "core/UnitTypes.h"
#include "platform/Json.h"

namespace app {

struct ArmyEntry {
  UnitTypes unitType = UnitTypes::INFANTRY;
  int column = 0;
  int row = 0;
};

class ArmyFile {
 public:
  ArmyFile() = delete;
  // A JSON array of {"unitType", "column", "row"}; throws InputError naming the file and the entry.
  static std::vector<ArmyEntry> Load(const std::string& path);
  static std::vector<ArmyEntry> Parse(const std::string& text, const std::string& path);
  // The army as Parse reads it, on one line.
  static platform::Json ToJson(const std::vector<ArmyEntry>& army);
};

}  // namespace app
