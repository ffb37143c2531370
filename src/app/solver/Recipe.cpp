/*
 * Buys an army with the board's budget by the parts' shares and stands it on the free tiles. Build
 * takes the counts from Purchase and places the parts in order, so an earlier part can spill into
 * a later one's column before that one is placed.
 */
#include "app/solver/Recipe.h"

#include <algorithm>
#include <cmath>

namespace app::solver {

namespace {

// The aimed column first, then those behind it, then those in front.
std::vector<int> ColumnsFrom(const LevelBoard& board, int aim) {
  std::vector<int> columns;
  // With columns 0 to 5 and aim 3 the order is 3, 2, 1, 0, 4, 5.
  for (int c = aim; c >= board.backColumn; --c) columns.push_back(c);
  for (int c = aim + 1; c <= board.frontColumn; ++c) columns.push_back(c);
  return columns;
}

}  // namespace

std::vector<int> Recipe::Purchase(const LevelBoard& board) const {
  std::vector<int> counts(parts.size(), 0);
  const int tiles = static_cast<int>(board.freeTiles.size());
  int units = 0;
  int gold = board.budget;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const int price = LevelBoard::Price(parts[p].kind);
    const int paid = static_cast<int>(std::floor(parts[p].share * static_cast<float>(board.budget)));
    // The tightest of three bounds decides: the part's share, the gold still left and the tiles
    // still open. Gold that a share cannot turn into a whole unit stays for the rounds below.
    counts[p] = std::min({paid / price, gold / price, tiles - units});
    units += counts[p];
    gold -= counts[p] * price;
  }
  // Stops after a round in which no part was affordable, or as soon as the tiles run out.
  for (bool bought = true; bought && units < tiles;) {
    bought = false;
    for (std::size_t p = 0; p < parts.size() && units < tiles; ++p) {
      const int price = LevelBoard::Price(parts[p].kind);
      if (price > gold) continue;
      ++counts[p];
      ++units;
      gold -= price;
      bought = true;
    }
  }
  return counts;
}

Army Recipe::Build(const LevelBoard& board, const std::vector<int>& rowOrder) const {
  const std::vector<int> counts = Purchase(board);
  Army army;
  std::vector<Tile> open = board.freeTiles;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    // A part set further back than the board is deep stands in the back column.
    const std::vector<int> columns =
        ColumnsFrom(board, std::max(board.backColumn, board.frontColumn - parts[p].column));
    for (int n = 0; n < counts[p]; ++n) {
      auto tile = open.end();
      for (std::size_t c = 0; c < columns.size() && tile == open.end(); ++c)
        for (std::size_t r = 0; r < rowOrder.size() && tile == open.end(); ++r)
          tile = std::find(open.begin(), open.end(), Tile{columns[c], rowOrder[r]});
      if (tile == open.end()) return army;
      army.push_back({parts[p].kind, tile->column, tile->row});
      open.erase(tile);
    }
  }
  return army;
}

}  // namespace app::solver
