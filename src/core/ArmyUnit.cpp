#include "core/ArmyUnit.h"

#include "core/UnitKinds.h"

void to_json(platform::Json& json, const ArmyUnit& unit) {
  json = platform::Json::object();
  json["unitType"] = platform::ToJson(unit.unitType);
  json["column"] = platform::ToJson(unit.column);
  json["row"] = platform::ToJson(unit.row);
}

void from_json(const platform::Json& json, ArmyUnit& unit) {
  platform::ReadRequiredField(json, "unitType", unit.unitType);
  platform::ReadRequiredField(json, "column", unit.column);
  platform::ReadRequiredField(json, "row", unit.row);
  // Anything else would be bought as infantry, which is not what the player fought with.
  if (!UnitKinds::Find(unit.unitType))
    throw platform::JsonError("unitType", "must be 0 (archer), 1 (infantry), 2 (cavalry) or 4 (pikeman)");
  if (unit.column < 0) throw platform::JsonError("column", "must not be negative");
  if (unit.row < 0) throw platform::JsonError("row", "must not be negative");
}
