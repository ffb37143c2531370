/*
 * Sets the starting values of a tile and converts it to and from JSON through one field table.
 */
#include "core/TileData.h"

// Spelt out because zero would mean something else: unitType 0 is ARCHER and teamType 0 is
// NATURAL.
TileData::TileData()
    : tileType(TileTypes::NORMAL), teamType(TeamTypes::ONE), raceType(RaceTypes::ELF), unitType(UnitTypes::NONE) {}

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"tileType", &TileData::tileType},
    platform::Field{"teamType", &TileData::teamType},
    platform::Field{"raceType", &TileData::raceType},
    platform::Field{"unitType", &TileData::unitType},
};

}  // namespace

void to_json(platform::Json& json, const TileData& tile) { json = platform::WriteFields(tile, kFields); }

void from_json(const platform::Json& json, TileData& tile) { platform::ReadFields(json, tile, kFields); }
