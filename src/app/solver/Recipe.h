// An enemy-blind plan for any level: how the red gold is shared among kinds and which column each kind stands in,
// read from the level's budget and free tiles alone, never from its enemy.
#pragma once

#include <string>
#include <vector>

#include "app/solver/LevelBoard.h"

namespace app::solver {

struct RecipePart {
  UnitTypes kind = UnitTypes::INFANTRY;
  float share = 1.0f;  // of the level's red gold
  int column = 0;      // columns behind the front one
};

struct Recipe {
  std::string name;
  std::vector<RecipePart> parts;

  // Each part buys what its share pays for; what is left then buys one unit a part in turn, while any fits, as a
  // player spends until nothing more is affordable. Never more units than free tiles.
  std::vector<int> Purchase(const LevelBoard& board) const;
  // The units of each part, in the part's order, fill its column in `rowOrder`; a full column passes them on to the
  // columns behind it, then to those in front.
  Army Build(const LevelBoard& board, const std::vector<int>& rowOrder) const;
};

}  // namespace app::solver
