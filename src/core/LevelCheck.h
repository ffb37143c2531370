// What a level record must hold to be played: a board a phone can show, columns of one length and only the named
// tile, team, race and unit types.
#pragma once

#include <cstddef>

#include "core/TableData.h"

class LevelCheck {
 public:
  LevelCheck() = delete;

  // Far beyond the shipped boards (8 by 7), yet one a phone's screen shows whole and a battle on it stays short.
  static constexpr std::size_t MAX_COLUMNS = 32;
  static constexpr std::size_t MAX_TILES_PER_COLUMN = 32;

  // Throws LevelTextError naming the column, the tile (its row) and the value at fault.
  static void Check(const TableData& table);
};
