#include "core/ArmyUnit.h"

#include "core/UnitKinds.h"

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"unitType", &ArmyUnit::unitType},
    platform::Field{"column", &ArmyUnit::column},
    platform::Field{"row", &ArmyUnit::row},
};

}  // namespace

void to_json(platform::Json& json, const ArmyUnit& unit) { json = platform::WriteFields(unit, kFields); }

void from_json(const platform::Json& json, ArmyUnit& unit) {
  platform::ReadRequiredFields(json, unit, kFields);
  // Anything else would be bought as infantry, which is not what the player fought with.
  if (!UnitKinds::Find(unit.unitType))
    throw platform::JsonError("unitType", "must be 0 (archer), 1 (infantry), 2 (cavalry) or 4 (pikeman)");
  if (unit.column < 0) throw platform::JsonError("column", "must not be negative");
  if (unit.row < 0) throw platform::JsonError("row", "must not be negative");
}
