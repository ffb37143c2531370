/*
 * Corrects a progress record in place and reports what it changed. Negative blue gold becomes 0,
 * and the five levels of each unit kind go through Hold, which uses the same limits as the price
 * and statistics arithmetic. The report lines gather in one list in checking order; an empty list
 * means that the record was already in range.
 */
#include "core/ProgressLimits.h"

#include <utility>

#include "core/UpgradeLevels.h"

namespace VoGameData {

namespace {

void Hold(int32_t& level, const std::string& field, const std::string& fileName, std::vector<std::string>& lines) {
  const int32_t held = UpgradeLevels::Held(level);
  if (held == level) return;
  // A held value that differs is either 0 or the top level, so held can serve as the bound: level
  // 12 reads "above the top level 10; read as 10".
  const std::string bound = level < 0 ? "below 0" : "above the top level " + std::to_string(held);
  lines.push_back(fileName + ": " + field + " " + std::to_string(level) + " is " + bound + "; read as " +
                  std::to_string(held));
  // Changed last, since the line above still reports the old level.
  level = held;
}

}  // namespace

std::vector<std::string> ProgressLimits::HoldInRange(GameData& data, const std::string& fileName) {
  std::vector<std::string> lines;
  if (data.blueGold < 0) {
    lines.push_back(fileName + ": blueGold " + std::to_string(data.blueGold) + " is below 0; read as 0");
    data.blueGold = 0;
  }
  const std::pair<const char*, UnitUpgrade*> kinds[] = {{"infantryUpgrades", data.infantryUpgrades.get()},
                                                        {"pikemanUpgrades", data.pikemanUpgrades.get()},
                                                        {"archerUpgrades", data.archerUpgrades.get()},
                                                        {"cavalryUpgrades", data.cavalryUpgrades.get()}};
  for (const auto& [name, record] : kinds) {
    // A kind without an upgrade record is passed over and adds no line.
    if (!record) continue;
    const std::string kind = name;
    Hold(record->attackDamageLevel, kind + ".attackDamageLevel", fileName, lines);
    Hold(record->healthLevel, kind + ".healthLevel", fileName, lines);
    Hold(record->movementSpeedLevel, kind + ".movementSpeedLevel", fileName, lines);
    Hold(record->attackRangeLevel, kind + ".attackRangeLevel", fileName, lines);
    Hold(record->attackSpeedLevel, kind + ".attackSpeedLevel", fileName, lines);
  }
  return lines;
}

}  // namespace VoGameData
