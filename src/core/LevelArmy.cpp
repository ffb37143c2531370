/*
 * Converts the army of one level to and from JSON through a single field table, so both directions
 * use the same keys.
 */
#include "core/LevelArmy.h"

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"levelId", &LevelArmy::levelId},
    platform::Field{"units", &LevelArmy::units},
};

}  // namespace

void to_json(platform::Json& json, const LevelArmy& army) { json = platform::WriteFields(army, kFields); }

void from_json(const platform::Json& json, LevelArmy& army) {
  platform::ReadRequiredFields(json, army, kFields);
  // Checked after the fields are read, because only then does levelId hold the value from the
  // text.
  if (army.levelId.empty()) throw platform::JsonError("levelId", "must not be empty");
}
