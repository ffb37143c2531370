#include "app/solver/Proof.h"

#include "app/InputError.h"
#include "platform/FileError.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace app::solver {

Proof Proof::Parse(const std::string& text, const std::string& path) {
  Proof proof;
  try {
    const platform::Json json = platform::ParseJson(text);
    if (!json.is_object()) throw platform::JsonError("", "expected an object, found " + platform::DescribeJsonType(json));
    std::vector<int32_t> seeds;
    platform::ReadRequiredField(json, "seeds", seeds);
    if (seeds.empty()) throw platform::JsonError("seeds", "must name at least one seed");
    for (const int32_t seed : seeds) {
      if (seed < 0) throw platform::JsonError("seeds", "must not be negative");
      proof.seeds.push_back(static_cast<std::uint64_t>(seed));
    }
    if (!json.contains("army")) throw platform::JsonError("army", "missing");
    proof.army = ArmyFile::Parse(json.at("army").dump(), path);
  } catch (const platform::JsonError& error) {
    throw InputError(path + ": " + error.what());
  }
  return proof;
}

Proof Proof::Load(const std::string& path) {
  try {
    return Parse(platform::Files::ReadAllText(path), path);
  } catch (const platform::FileError& error) {
    throw InputError(error.what());
  }
}

std::string Proof::ToText() const {
  // The cost is for the reader; the army's kinds decide it.
  std::string text = "{\"cost\": " + std::to_string(LevelBoard::Cost(army)) + ", \"seeds\": [";
  for (std::size_t i = 0; i < seeds.size(); ++i) text += (i ? ", " : "") + std::to_string(seeds[i]);
  text += "],\n \"army\": [";
  for (std::size_t i = 0; i < army.size(); ++i)
    text += std::string(i ? ",\n          " : "") + ArmyFile::ToJson({army[i]})[0].dump();
  return text + "]}\n";
}

}  // namespace app::solver
