// Levels drawn as text for tests: one string per column, one character per tile.
//   '.' an empty ally tile   '-' an empty enemy tile   '#' an obstacle
//   'a' 'i' 'p' 'c' 'm' an enemy tile with an archer, infantry, pikeman, cavalry or mage
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TableData.h"

namespace testing_support {

inline std::shared_ptr<TileData> SketchTile(char mark) {
  auto tile = std::make_shared<TileData>();
  tile->teamType = mark == '.' ? TeamTypes::ONE : TeamTypes::TWO;
  tile->raceType = mark == '.' ? RaceTypes::ELF : RaceTypes::UNDEAD;
  tile->tileType = mark == '#' ? TileTypes::OBSTACLE : TileTypes::NORMAL;
  switch (mark) {
    case 'a':
      tile->unitType = UnitTypes::ARCHER;
      break;
    case 'i':
      tile->unitType = UnitTypes::INFANTRY;
      break;
    case 'p':
      tile->unitType = UnitTypes::PIKEMAN;
      break;
    case 'c':
      tile->unitType = UnitTypes::CAVALRY;
      break;
    case 'm':
      tile->unitType = UnitTypes::MAGE;
      break;
    case '.':
    case '-':
    case '#':
      tile->unitType = UnitTypes::NONE;
      break;
    default:
      throw std::invalid_argument(std::string("no tile is drawn as '") + mark + "'");
  }
  return tile;
}

inline std::shared_ptr<TableData> SketchLevel(const std::vector<std::string>& columns, int redGold = 100) {
  auto level = std::make_shared<TableData>();
  level->title = "sketch";
  level->redGold = redGold;
  for (const std::string& marks : columns) {
    auto column = std::make_shared<ColumnData>();
    for (char mark : marks) column->columnData.push_back(SketchTile(mark));
    level->tableData.push_back(std::move(column));
  }
  return level;
}

}  // namespace testing_support
