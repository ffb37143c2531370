// One tile of a level's board; the board's tile objects hold these very records.
#pragma once

#include "core/RaceTypes.h"
#include "core/TeamTypes.h"
#include "core/TileTypes.h"
#include "core/UnitTypes.h"
#include "platform/Json.h"

class TileData {
 public:
  // A new tile is a normal ally tile without a unit.
  TileData();

  TileTypes tileType;
  TeamTypes teamType;
  RaceTypes raceType;
  UnitTypes unitType;
};

void to_json(platform::Json& json, const TileData& tile);
void from_json(const platform::Json& json, TileData& tile);
