// Levels for the solver's tests drawn as text: one string per board row, one character per column; '.' a free
// ally tile, '#' an obstacle, ',' an empty enemy tile, a/i/p/c/m an enemy archer, infantry, pikeman, cavalry, mage.
// Columns at or beyond `firstEnemyColumn` are the enemy's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TableData.h"

inline std::shared_ptr<TableData> BoardText(const std::vector<std::string>& rows, int redGold,
                                            int firstEnemyColumn = 4) {
  auto level = std::make_shared<TableData>();
  level->title = "drawn";
  level->redGold = redGold;
  level->levelState = std::make_shared<LevelState>();
  for (std::size_t c = 0; c < rows.front().size(); ++c) {
    auto column = std::make_shared<ColumnData>();
    for (const std::string& row : rows) {
      auto tile = std::make_shared<TileData>();
      const char ch = row[c];
      if (static_cast<int>(c) >= firstEnemyColumn) {
        tile->teamType = TeamTypes::TWO;
        tile->raceType = RaceTypes::UNDEAD;
      }
      if (ch == '#') tile->tileType = TileTypes::OBSTACLE;
      const std::string kinds = "aicpm";
      const UnitTypes types[] = {UnitTypes::ARCHER, UnitTypes::INFANTRY, UnitTypes::CAVALRY, UnitTypes::PIKEMAN,
                                 UnitTypes::MAGE};
      if (kinds.find(ch) != std::string::npos) tile->unitType = types[kinds.find(ch)];
      column->columnData.push_back(std::move(tile));
    }
    level->tableData.push_back(std::move(column));
  }
  return level;
}

// Obstacles in the front column's row 2 and in column 1's row 0; an enemy archer, cavalry and pikeman.
inline const std::vector<std::string> kFencedBoard = {
    ".#..,,,,",
    "....,a,,",
    "...#,,,c",
    "....,p,#",
};
