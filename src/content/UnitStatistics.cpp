/*
 * Turns the text of the unit table into checked entries and back. Load reads the file and hands it
 * to Parse, which has ReadEntry read and check one entry at a time and then looks at the table as
 * a whole for unknown, repeated and absent templates. The two range tables drive reading, checking
 * and writing alike, so a number's key and limits stand in one place. An error gathers its
 * position on the way out and leaves as a ContentError with the file's name.
 */
#include "content/UnitStatistics.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "content/ContentError.h"
#include "core/FileLimits.h"
#include "core/NamedTypes.h"
#include "platform/Excerpt.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace content {

namespace {

// The names UnitTemplates::Build asks for, so each must have an entry. The order here decides only
// which absent one is reported first.
constexpr std::array<const char*, 8> kTemplates = {"infantryElf",    "pikemanElf",    "archerElf",    "cavalryElf",
                                                   "infantryUndead", "pikemanUndead", "archerUndead", "cavalryUndead"};

// What a template may give each statistic: wide enough for any unit a designer means, narrow enough that a battle
// stays short and no sum of health or damage on the largest board can overflow.
template <class Value>
struct Range {
  // The key in the file and the member it fills; both limits are themselves allowed.
  const char* key;
  Value UnitStatistics::*member;
  Value lowest, highest;
};

// At 100000 each, the health or damage of up to 21474 units still adds up within an int32_t, so
// weigh a higher limit against the number of units on a board.
constexpr Range<int32_t> kWholeRanges[] = {
    {"health", &UnitStatistics::health, 1, 100000},
    {"attackDamage", &UnitStatistics::attackDamage, 0, 100000},
};

constexpr Range<float> kRanges[] = {
    {"attackSpeed", &UnitStatistics::attackSpeed, 0.05f, 20.0f},
    {"attackSeconds", &UnitStatistics::attackSeconds, 0.05f, 10.0f},
    {"movementSpeed", &UnitStatistics::movementSpeed, 1.0f, 2000.0f},  // hundredths of a world unit a second
    {"attackRange", &UnitStatistics::attackRange, 0.1f, 50.0f},
    {"sensingRange", &UnitStatistics::sensingRange, 0.1f, 100.0f},
    {"releaseRange", &UnitStatistics::releaseRange, 0.1f, 100.0f},
};

// Two overloads, so that CheckRange can word its message for either type of value.
std::string Written(int32_t value) { return std::to_string(value); }

// Seven significant digits show a float as it was typed: 0.05f gives 0.05, where more digits would
// bring out its rounding error.
std::string Written(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// Passes only a value that meets both limits, so a NaN, which fails every comparison, is refused
// too. A health of 0 gives "0 is out of range (1 to 100000)".
template <class Value>
void CheckRange(const Range<Value>& range, const UnitStatistics& stats) {
  const Value value = stats.*range.member;
  if (value >= range.lowest && value <= range.highest) return;
  throw platform::JsonError(
      range.key, Written(value) + " is out of range (" + Written(range.lowest) + " to " + Written(range.highest) + ")");
}

// An enumeration can hold a number that has no name, so having read one does not yet make it
// valid.
template <class Enumeration>
void CheckNamed(const char* key, Enumeration value) {
  if (IsNamed(value)) return;
  throw platform::JsonError(key, std::to_string(static_cast<int32_t>(value)) + " is none of the named values (0 to " +
                                     std::to_string(LastNamed<Enumeration>::value) + ")");
}

// Reads every field before checking any value, so an absent field is told ahead of a value out of
// range. The first fault ends the reading.
UnitStatistics ReadEntry(const platform::Json& entry) {
  if (!entry.is_object())
    throw platform::JsonError("", "expected an object, found " + platform::DescribeJsonType(entry));
  UnitStatistics stats;
  platform::ReadRequiredField(entry, "template", stats.templateName);
  platform::ReadRequiredField(entry, "unitType", stats.unitType);
  platform::ReadRequiredField(entry, "raceType", stats.raceType);
  platform::ReadRequiredField(entry, "teamType", stats.teamType);
  for (const auto& range : kWholeRanges) platform::ReadRequiredField(entry, range.key, stats.*range.member);
  for (const auto& range : kRanges) platform::ReadRequiredField(entry, range.key, stats.*range.member);
  CheckNamed("unitType", stats.unitType);
  CheckNamed("raceType", stats.raceType);
  CheckNamed("teamType", stats.teamType);
  for (const auto& range : kWholeRanges) CheckRange(range, stats);
  for (const auto& range : kRanges) CheckRange(range, stats);
  return stats;
}

}  // namespace

std::vector<UnitStatistics> UnitStatistics::Parse(const std::string& text, const std::string& fileName) {
  std::vector<UnitStatistics> table;
  try {
    const platform::Json json = platform::ParseJson(text);
    // Each test guards the next: the key is looked up only in an object that has it.
    if (!json.is_object() || !json.contains("templates") || !json["templates"].is_array())
      throw platform::JsonError("templates", "expected an array of unit templates");
    const platform::Json& entries = json["templates"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
      try {
        table.push_back(ReadEntry(entries[i]));
      } catch (const platform::JsonError& error) {
        // The position is built from the inside out: ReadEntry knows only the key at fault, and
        // the entry's index and then the array's name are put around it here.
        throw error.AtIndex(i).InField("templates");
      }
      // Refers into the table's last entry, which holds until the next push_back; by then this
      // pass is over.
      const std::string& name = table.back().templateName;
      if (std::find(kTemplates.begin(), kTemplates.end(), name) == kTemplates.end())
        throw platform::JsonError("", "unknown template " + platform::Excerpt::Quote(name))
            .InField("template")
            .AtIndex(i)
            .InField("templates");
      // The entry is already in the table and counts itself, so only a count above one means a
      // repeat.
      if (std::count_if(table.begin(), table.end(), [&](const UnitStatistics& s) { return s.templateName == name; }) >
          1)
        throw platform::JsonError("", "template " + platform::Excerpt::Quote(name) + " is given twice")
            .AtIndex(i)
            .InField("templates");
    }
  } catch (const platform::JsonError& error) {
    // The one place where faults found in the text get the file's name.
    throw ContentError(fileName + ": " + error.what());
  }
  // With unknown and repeated names refused above, a table that passes this holds exactly one
  // entry for each template.
  for (const char* name : kTemplates)
    if (std::none_of(table.begin(), table.end(), [&](const UnitStatistics& s) { return s.templateName == name; }))
      throw ContentError(fileName + ": templates: no statistics for the template '" + name + "'");
  return table;
}

// Checks nothing: a health of 0 is written as it stands, and Parse would then refuse the text.
std::string UnitStatistics::Write(const std::vector<UnitStatistics>& table) {
  platform::Json entries = platform::Json::array();
  for (const UnitStatistics& stats : table) {
    platform::Json entry = platform::Json::object();
    entry["template"] = stats.templateName;
    entry["unitType"] = platform::ToJson(stats.unitType);
    entry["raceType"] = platform::ToJson(stats.raceType);
    entry["teamType"] = platform::ToJson(stats.teamType);
    for (const auto& range : kWholeRanges) entry[range.key] = platform::ToJson(stats.*range.member);
    for (const auto& range : kRanges) entry[range.key] = platform::ToJson(stats.*range.member);
    entries.push_back(std::move(entry));
  }
  platform::Json json = platform::Json::object();
  json["templates"] = std::move(entries);
  return platform::WriteJson(json);
}

std::vector<UnitStatistics> UnitStatistics::Load(const std::string& assetsFolder) {
  const std::string path = platform::Files::Join(assetsFolder, "units.json");
  try {
    // The path also serves as the name in Parse's errors, which pass through the catch below
    // unchanged.
    return Parse(platform::Files::ReadAllText(path, FileLimits::UNITS), path);
  } catch (const platform::FileError& error) {
    throw ContentError(error.what());
  }
}

// The result refers into `table`, so it is good only while that table lives and is not changed.
const UnitStatistics& UnitStatistics::Of(const std::vector<UnitStatistics>& table, const std::string& templateName) {
  for (const auto& stats : table)
    if (stats.templateName == templateName) return stats;
  throw ContentError("no statistics for the unit template '" + templateName + "'");
}

}  // namespace content
