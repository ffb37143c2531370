/*
 * Reads and writes a level's two winning armies as JSON. Load reads the file under a size limit
 * and hands the text to Parse, which leaves each army to ArmyFile; file and JSON errors both leave
 * as InputError, so callers handle one type.
 */
#include "app/solver/Proof.h"

#include "app/InputError.h"
#include "core/FileLimits.h"
#include "platform/FileError.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace app::solver {

Proof Proof::Parse(const std::string& text, const std::string& path) {
  Proof proof;
  try {
    const platform::Json json = platform::ParseJson(text);
    if (!json.is_object())
      throw platform::JsonError("", "expected an object, found " + platform::DescribeJsonType(json));
    // Both armies are required. The stored cost is not read back, so editing it changes nothing.
    for (const char* key : {"army", "best"}) {
      if (!json.contains(key)) throw platform::JsonError(key, "missing");
      try {
        (std::string(key) == "army" ? proof.army : proof.best) = ArmyFile::Parse(json.at(key).dump(), path);
      } catch (const InputError& error) {
        // ArmyFile names the file; the key goes between it and the entry.
        throw InputError(path + ": " + key + std::string(error.what()).substr(path.size() + 2));
      }
    }
  } catch (const platform::JsonError& error) {
    throw InputError(path + ": " + error.what());
  }
  return proof;
}

Proof Proof::Load(const std::string& path) {
  try {
    return Parse(platform::Files::ReadAllText(path, FileLimits::ARMY), path);
  } catch (const platform::FileError& error) {
    // Only failures to read are converted here; an InputError from Parse already names the file
    // and passes through.
    throw InputError(error.what());
  }
}

std::string Proof::ToText() const {
  // The cost is for the reader; the army's kinds decide it.
  const std::string text = "{\"cost\": " + std::to_string(LevelBoard::Cost(army));
  // Each unit is dumped on its own line, and an empty army gives a plain pair of brackets.
  const auto list = [](const Army& units) {
    std::string items;
    for (std::size_t i = 0; i < units.size(); ++i)
      items += std::string(i ? ",\n   " : "\n   ") + ArmyFile::ToJson({units[i]})[0].dump();
    return "[" + items + "]";
  };
  return text + ",\n \"army\": " + list(army) + ",\n \"best\": " + list(best) + "}\n";
}

}  // namespace app::solver
