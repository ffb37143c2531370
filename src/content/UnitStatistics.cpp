#include "content/UnitStatistics.h"

#include <algorithm>
#include <array>

#include "content/ContentError.h"
#include "core/FileLimits.h"
#include "platform/Excerpt.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace content {

namespace {

constexpr std::array<const char*, 8> kTemplates = {"infantryElf",    "pikemanElf",    "archerElf",    "cavalryElf",
                                                   "infantryUndead", "pikemanUndead", "archerUndead", "cavalryUndead"};

void RequirePositive(const char* key, float value) {
  if (!(value > 0.0f)) throw platform::JsonError(key, "must be greater than 0");
}

UnitStatistics ReadEntry(const platform::Json& entry) {
  if (!entry.is_object())
    throw platform::JsonError("", "expected an object, found " + platform::DescribeJsonType(entry));
  UnitStatistics stats;
  platform::ReadRequiredField(entry, "template", stats.templateName);
  platform::ReadRequiredField(entry, "unitType", stats.unitType);
  platform::ReadRequiredField(entry, "raceType", stats.raceType);
  platform::ReadRequiredField(entry, "teamType", stats.teamType);
  platform::ReadRequiredField(entry, "health", stats.health);
  platform::ReadRequiredField(entry, "attackDamage", stats.attackDamage);
  platform::ReadRequiredField(entry, "attackSpeed", stats.attackSpeed);
  platform::ReadRequiredField(entry, "attackSeconds", stats.attackSeconds);
  platform::ReadRequiredField(entry, "movementSpeed", stats.movementSpeed);
  platform::ReadRequiredField(entry, "attackRange", stats.attackRange);
  platform::ReadRequiredField(entry, "sensingRange", stats.sensingRange);
  platform::ReadRequiredField(entry, "releaseRange", stats.releaseRange);
  if (stats.health <= 0) throw platform::JsonError("health", "must be greater than 0");
  if (stats.attackDamage < 0) throw platform::JsonError("attackDamage", "must not be negative");
  RequirePositive("attackSpeed", stats.attackSpeed);
  RequirePositive("attackSeconds", stats.attackSeconds);
  RequirePositive("movementSpeed", stats.movementSpeed);
  RequirePositive("attackRange", stats.attackRange);
  RequirePositive("sensingRange", stats.sensingRange);
  RequirePositive("releaseRange", stats.releaseRange);
  return stats;
}

}  // namespace

std::vector<UnitStatistics> UnitStatistics::Parse(const std::string& text, const std::string& fileName) {
  std::vector<UnitStatistics> table;
  try {
    const platform::Json json = platform::ParseJson(text);
    if (!json.is_object() || !json.contains("templates") || !json["templates"].is_array())
      throw platform::JsonError("templates", "expected an array of unit templates");
    const platform::Json& entries = json["templates"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
      try {
        table.push_back(ReadEntry(entries[i]));
      } catch (const platform::JsonError& error) {
        throw error.AtIndex(i).InField("templates");
      }
      const std::string& name = table.back().templateName;
      if (std::find(kTemplates.begin(), kTemplates.end(), name) == kTemplates.end())
        throw platform::JsonError("", "unknown template " + platform::Excerpt::Quote(name))
            .InField("template")
            .AtIndex(i)
            .InField("templates");
      if (std::count_if(table.begin(), table.end(), [&](const UnitStatistics& s) { return s.templateName == name; }) >
          1)
        throw platform::JsonError("", "template " + platform::Excerpt::Quote(name) + " is given twice")
            .AtIndex(i)
            .InField("templates");
    }
  } catch (const platform::JsonError& error) {
    throw ContentError(fileName + ": " + error.what());
  }
  for (const char* name : kTemplates)
    if (std::none_of(table.begin(), table.end(), [&](const UnitStatistics& s) { return s.templateName == name; }))
      throw ContentError(fileName + ": templates: no statistics for the template '" + name + "'");
  return table;
}

std::vector<UnitStatistics> UnitStatistics::Load(const std::string& assetsFolder) {
  const std::string path = platform::Files::Join(assetsFolder, "units.json");
  try {
    return Parse(platform::Files::ReadAllText(path, FileLimits::UNITS), path);
  } catch (const platform::FileError& error) {
    throw ContentError(error.what());
  }
}

const UnitStatistics& UnitStatistics::Of(const std::vector<UnitStatistics>& table, const std::string& templateName) {
  for (const auto& stats : table)
    if (stats.templateName == templateName) return stats;
  throw ContentError("no statistics for the unit template '" + templateName + "'");
}

}  // namespace content
