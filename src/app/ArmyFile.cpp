/*
 * Turns a JSON array of unit placements into army entries and back. Load reads the file and hands
 * its text to Parse, which checks the entries in order and stops at the first bad one. Read and
 * format errors both leave as InputError, so callers handle one type.
 */
#include "app/ArmyFile.h"

#include "app/InputError.h"
#include "core/FileLimits.h"
#include "core/UnitKinds.h"
#include "platform/Files.h"

namespace app {

std::vector<ArmyEntry> ArmyFile::Parse(const std::string& text, const std::string& path) {
  std::vector<ArmyEntry> army;
  try {
    const platform::Json json = platform::ParseJson(text);
    // An empty array passes and gives an empty army.
    if (!json.is_array())
      throw platform::JsonError("", "expected an array of units, found " + platform::DescribeJsonType(json));
    for (std::size_t i = 0; i < json.size(); ++i) {
      try {
        const platform::Json& item = json[i];
        if (!item.is_object())
          throw platform::JsonError("", "expected an object, found " + platform::DescribeJsonType(item));
        ArmyEntry entry;
        platform::ReadRequiredField(item, "unitType", entry.unitType);
        platform::ReadRequiredField(item, "column", entry.column);
        platform::ReadRequiredField(item, "row", entry.row);
        // The number must also name a kind UnitKinds knows: 4 passes, 3 is refused.
        if (!UnitKinds::Find(entry.unitType))
          throw platform::JsonError("unitType", "must be 0 (ARCHER), 1 (INFANTRY), 2 (CAVALRY) or 4 (PIKEMAN)");
        army.push_back(entry);
      } catch (const platform::JsonError& error) {
        // Thrown from inside the handler, so the outer catch receives it and adds the path in
        // front of the entry's index.
        throw error.AtIndex(i);
      }
    }
  } catch (const platform::JsonError& error) {
    throw InputError(path + ": " + error.what());
  }
  return army;
}

platform::Json ArmyFile::ToJson(const std::vector<ArmyEntry>& army) {
  platform::Json json = platform::Json::array();
  for (const ArmyEntry& entry : army) {
    platform::Json item = platform::Json::object();
    item["unitType"] = platform::ToJson(entry.unitType);
    item["column"] = entry.column;
    item["row"] = entry.row;
    json.push_back(std::move(item));
  }
  return json;
}

std::vector<ArmyEntry> ArmyFile::Load(const std::string& path) {
  try {
    return Parse(platform::Files::ReadAllText(path, FileLimits::ARMY), path);
  } catch (const platform::FileError& error) {
    throw InputError(error.what());
  }
}

}  // namespace app
