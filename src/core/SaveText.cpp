/*
 * Converts the progress record to and from the save text. Parse first lets the JSON layer check
 * syntax and types, then checks that the keys the game depends on are there. Both sorts of failure
 * leave as SaveFileError.
 */
#include "core/SaveText.h"

#include "core/GameDataStatics.h"

namespace VoGameData {

namespace {

// Line and column are 0 because the JSON itself is well formed; the key path alone tells the
// place.
SaveFileError Missing(const std::string& keyPath, const std::string& detail) {
  return SaveFileError("save file, " + keyPath + ": " + detail, 0, 0, keyPath);
}

}  // namespace

std::string SaveText::Write(const GameData& data) { return platform::WriteJson(platform::ToJson(data)); }

std::shared_ptr<GameData> SaveText::Parse(const std::string& text) {
  auto data = std::make_shared<GameData>();
  platform::Json json;
  try {
    json = platform::ParseJson(text);
    platform::ReadValue(json, *data);
  } catch (const platform::JsonError& error) {
    throw SaveFileError(std::string("save file, ") + error.what(), error.line, error.column, error.keyPath);
  }
  // The types are right by now; what remains is whether the game can run on it.
  if (!json.contains("currentLevel")) {
    // The parsed JSON is asked rather than the record, where a missing key would look like a
    // default value.
    throw Missing("currentLevel", "missing; the save needs the level to be played next");
  }
  const auto needed = GameDataStatics::LEVEL_IDS.size();
  if (!json.contains("levelStates")) {
    throw Missing("levelStates", "missing; the save needs one state per story level (" + std::to_string(needed) + ")");
  }
  const auto found = data->levelStates.size();
  if (found < needed) {
    // Only too few states are refused: with 25 story levels, 24 entries throw, while 25 or more
    // pass.
    throw Missing("levelStates", "has " + std::to_string(found) + (found == 1 ? " entry" : " entries") +
                                     "; the save needs one state per story level (" + std::to_string(needed) + ")");
  }
  return data;
}

}  // namespace VoGameData
