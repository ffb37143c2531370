#include "core/TileData.h"

TileData::TileData()
    : tileType(TileTypes::NORMAL), teamType(TeamTypes::ONE), raceType(RaceTypes::ELF), unitType(UnitTypes::NONE) {}

void to_json(platform::Json& json, const TileData& tile) {
  json = platform::Json::object();
  json["tileType"] = platform::ToJson(tile.tileType);
  json["teamType"] = platform::ToJson(tile.teamType);
  json["raceType"] = platform::ToJson(tile.raceType);
  json["unitType"] = platform::ToJson(tile.unitType);
}

void from_json(const platform::Json& json, TileData& tile) {
  platform::ReadField(json, "tileType", tile.tileType);
  platform::ReadField(json, "teamType", tile.teamType);
  platform::ReadField(json, "raceType", tile.raceType);
  platform::ReadField(json, "unitType", tile.unitType);
}
