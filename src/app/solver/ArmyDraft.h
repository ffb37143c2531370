// First drafts of armies for a level, read from the enemy's layout: which kinds to buy, and where a player who
// knows the counters would put them (melee in front opposite what it counters, archers behind).
#pragma once

#include <vector>

#include "app/solver/Dice.h"
#include "app/solver/LevelBoard.h"

namespace app::solver {

class ArmyDraft {
 public:
  explicit ArmyDraft(const LevelBoard& board) : board(board) {}

  // Compositions worth a first try: the counters of the enemy's units, the enemy's own kinds, each kind alone,
  // each topped up with the cheapest kind; then `randomCount` random ones. Every one fits the red gold.
  std::vector<std::vector<UnitTypes>> Compositions(Dice& dice, int randomCount) const;
  // The kinds on the board's free tiles; `jitter` (0 to 1) loosens the layout for variety.
  Army Place(const std::vector<UnitTypes>& kinds, Dice& dice, float jitter) const;
  // Kinds drawn one by one among those still affordable, until none is or the tiles are full.
  std::vector<UnitTypes> RandomComposition(Dice& dice, int gold) const;
  // A new player's army: a random composition on random free tiles.
  Army NewPlayerArmy(Dice& dice) const;

 private:
  std::vector<UnitTypes> TopUp(std::vector<UnitTypes> kinds) const;
  const LevelBoard& board;
};

}  // namespace app::solver
