/*
 * Refuses a board by throwing at the first fault found, going from the outside in: the number of
 * columns, then each column's length, then the four enumeration values of each tile. The later
 * steps rely on the earlier ones, so their order matters.
 */
#include "core/LevelCheck.h"

#include <string>

#include "core/LevelTextError.h"
#include "core/NamedTypes.h"

namespace {

std::string ColumnPath(std::size_t column) { return "tableData[" + std::to_string(column) + "].columnData"; }

// Line and column are 0 because the check sees the parsed record, not the text; the key path tells
// the place.
[[noreturn]] void Refuse(const std::string& keyPath, const std::string& detail) {
  throw LevelTextError("level text, " + keyPath + ": " + detail, 0, 0, keyPath);
}

template <class Enumeration>
void CheckNamed(Enumeration value, const char* key, const char* what, std::size_t column, std::size_t row) {
  if (IsNamed(value)) return;
  // For example, teamType -1 in column 1, row 4 is reported at
  // tableData[1].columnData[4].teamType.
  Refuse(ColumnPath(column) + "[" + std::to_string(row) + "]." + key,
         "column " + std::to_string(column) + ", row " + std::to_string(row) + ": " + key + " " +
             std::to_string(static_cast<int32_t>(value)) + " is no " + what + " (0 to " +
             std::to_string(LastNamed<Enumeration>::value) + ")");
}

void CheckTile(const TileData& tile, std::size_t column, std::size_t row) {
  CheckNamed(tile.tileType, "tileType", "tile type", column, row);
  CheckNamed(tile.teamType, "teamType", "team", column, row);
  CheckNamed(tile.raceType, "raceType", "race", column, row);
  CheckNamed(tile.unitType, "unitType", "unit type", column, row);
}

}  // namespace

void LevelCheck::Check(const TableData& table) {
  const std::size_t columns = table.tableData.size();
  // Column 0 sets the length for the rest. The test keeps front() off an empty vector; a board
  // without columns passes.
  const std::size_t tiles = columns ? table.tableData.front()->columnData.size() : 0;
  const std::string limit = "a board has at most " + std::to_string(MAX_COLUMNS) + " columns of at most " +
                            std::to_string(MAX_TILES_PER_COLUMN) + " tiles";
  if (columns > MAX_COLUMNS)
    Refuse("tableData",
           "the board has " + std::to_string(columns) + " columns of " + std::to_string(tiles) + " tiles; " + limit);
  for (std::size_t c = 0; c < columns; ++c) {
    const std::size_t length = table.tableData[c]->columnData.size();
    if (length > MAX_TILES_PER_COLUMN)
      Refuse(ColumnPath(c), "column " + std::to_string(c) + " has " + std::to_string(length) + " tiles; " + limit);
    // Lengths 7, 7, 6 are refused at column 2.
    if (length != tiles)
      Refuse(ColumnPath(c), "column " + std::to_string(c) + " has " + std::to_string(length) + " tiles, column 0 has " +
                                std::to_string(tiles) + "; every column must hold as many tiles");
  }
  // Every column is now known to hold exactly this many tiles, so r is a valid index in each, and
  // at most 32 * 32 = 1024 tiles are visited.
  for (std::size_t c = 0; c < columns; ++c)
    for (std::size_t r = 0; r < tiles; ++r) CheckTile(*table.tableData[c]->columnData[r], c, r);
}
