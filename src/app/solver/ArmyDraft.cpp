/*
 * Drafts armies for one board in two steps: first a list of kinds to buy, then a tile for each of
 * them. The lists come from the enemy's units, from each kind on its own and from dice, and all
 * are held to the free tiles and the budget. Compositions returns them sorted and without repeats,
 * and Place lays a list out greedily, one unit after another. NewPlayerArmy skips that judgement
 * and scatters a random list over the free tiles. Every random choice comes from the caller's
 * dice, so the order of the draws is part of the result.
 */
#include "app/solver/ArmyDraft.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/UnitKinds.h"

namespace app::solver {

namespace {

int CostOf(const std::vector<UnitTypes>& kinds) {
  int cost = 0;
  for (const UnitTypes kind : kinds) cost += LevelBoard::Price(kind);
  return cost;
}

// Melee in front and ranged behind; the first to be placed take the best tiles.
int PlacingOrder(UnitTypes kind) { return UnitKinds::OrInfantry(kind).placingOrder; }

}  // namespace

// Works on its own copy and adds infantry until the next one would pass the budget or no tile is
// left for it.
std::vector<UnitTypes> ArmyDraft::TopUp(std::vector<UnitTypes> kinds) const {
  const std::size_t tiles = board.freeTiles.size();
  while (kinds.size() < tiles && CostOf(kinds) + LevelBoard::Price(UnitTypes::INFANTRY) <= board.budget)
    kinds.push_back(UnitTypes::INFANTRY);
  return kinds;
}

std::vector<UnitTypes> ArmyDraft::RandomComposition(Dice& dice, int gold) const {
  std::vector<UnitTypes> kinds;
  while (kinds.size() < board.freeTiles.size()) {
    std::vector<UnitTypes> affordable;
    for (const UnitTypes kind : LevelBoard::KINDS)
      if (LevelBoard::Price(kind) <= gold) affordable.push_back(kind);
    // Leaving here also keeps the draw below from indexing an empty list.
    if (affordable.empty()) break;
    const UnitTypes kind = affordable[static_cast<std::size_t>(dice.Below(static_cast<int>(affordable.size())))];
    kinds.push_back(kind);
    gold -= LevelBoard::Price(kind);
  }
  return kinds;
}

std::vector<std::vector<UnitTypes>> ArmyDraft::Compositions(Dice& dice, int randomCount) const {
  std::vector<std::vector<UnitTypes>> drafts;
  // Takes the wanted kinds in order and skips one that is too dear without stopping, so a cheaper
  // one further on can still get in. With prices 5, 4 and 2 and a budget of 7 it takes the 5,
  // skips the 4 and takes the 2.
  auto fitting = [&](const std::vector<UnitTypes>& wanted) {
    std::vector<UnitTypes> kinds;
    int cost = 0;
    for (const UnitTypes kind : wanted)
      if (kinds.size() < board.freeTiles.size() && cost + LevelBoard::Price(kind) <= board.budget) {
        kinds.push_back(kind);
        cost += LevelBoard::Price(kind);
      }
    return kinds;
  };
  std::vector<UnitTypes> counters;
  std::vector<UnitTypes> mirror;
  for (const EnemyUnit& enemy : board.enemies) {
    counters.push_back(LevelBoard::CounterOf(enemy.kind));
    mirror.push_back(enemy.kind);
  }
  // Counters of the most dangerous first: a short purse buys those.
  std::stable_sort(counters.begin(), counters.end(),
                   [](UnitTypes a, UnitTypes b) { return LevelBoard::Price(a) > LevelBoard::Price(b); });
  drafts.push_back(TopUp(fitting(counters)));
  drafts.push_back(fitting(counters));
  drafts.push_back(TopUp(fitting(mirror)));
  for (const UnitTypes kind : LevelBoard::KINDS) {
    drafts.push_back(TopUp(fitting(std::vector<UnitTypes>(board.freeTiles.size(), kind))));
    // Half of the purse on the kind, the rest on its partners.
    std::vector<UnitTypes> half(board.freeTiles.size() / 2, kind);
    // Nine free tiles give four copies at the start; they are cut to the budget, then to half of
    // it, before the counters join. The joined list may again be too long or too dear, so it is
    // fitted once more.
    half = fitting(half);
    while (CostOf(half) > board.budget / 2 && !half.empty()) half.pop_back();
    half.insert(half.end(), counters.begin(), counters.end());
    drafts.push_back(TopUp(fitting(half)));
  }
  for (int i = 0; i < randomCount; ++i) drafts.push_back(RandomComposition(dice, board.budget));
  drafts.erase(std::remove_if(drafts.begin(), drafts.end(), [](const auto& kinds) { return kinds.empty(); }),
               drafts.end());
  // Sorting inside each list makes the same purchase in another order compare equal, and sorting
  // the lists puts equals side by side, which std::unique needs. The buying order is lost, but
  // Place sorts by placing order anyway.
  for (auto& kinds : drafts) std::sort(kinds.begin(), kinds.end());
  std::sort(drafts.begin(), drafts.end());
  drafts.erase(std::unique(drafts.begin(), drafts.end()), drafts.end());
  return drafts;
}

Army ArmyDraft::Place(const std::vector<UnitTypes>& kinds, Dice& dice, float jitter) const {
  std::vector<UnitTypes> order = kinds;
  std::stable_sort(order.begin(), order.end(),
                   [](UnitTypes a, UnitTypes b) { return PlacingOrder(a) < PlacingOrder(b); });
  // Each unit aims at the row of an enemy it counters, in turn; without one, at the middle of the enemy army.
  float middleRow = 3.0f;
  if (!board.enemies.empty()) {
    float sum = 0.0f;
    for (const EnemyUnit& enemy : board.enemies) sum += static_cast<float>(enemy.tile.row);
    middleRow = sum / static_cast<float>(board.enemies.size());
  }
  // Counts the units already aimed at each enemy, so that the least marked is taken next and the
  // earlier one on a tie. Three units that counter the same two enemies aim at the first, the
  // second, then the first again.
  std::vector<std::size_t> marked(board.enemies.size(), 0);
  Army army;
  std::vector<Tile> open = board.freeTiles;
  for (const UnitTypes kind : order) {
    if (open.empty()) break;
    float aimRow = middleRow;
    std::size_t best = board.enemies.size();
    for (std::size_t e = 0; e < board.enemies.size(); ++e)
      if (LevelBoard::CounterOf(board.enemies[e].kind) == kind &&
          (best == board.enemies.size() || marked[e] < marked[best]))
        best = e;
    if (best < board.enemies.size()) {
      ++marked[best];
      aimRow = static_cast<float>(board.enemies[best].tile.row);
    }
    // Archers aim two columns behind the front but not past the back column: front 3 and back 0
    // give 1, front 1 and back 0 give 0.
    const int aimColumn =
        kind == UnitTypes::ARCHER ? std::max(board.backColumn, board.frontColumn - 2) : board.frontColumn;
    std::size_t chosen = 0;
    float chosenCost = std::numeric_limits<float>::max();
    for (std::size_t t = 0; t < open.size(); ++t) {
      // A column off the aim weighs as much as one and a half rows, so a tile one row and one
      // column away costs 2.5. Full jitter adds up to almost 4 to that. The dice are rolled even
      // at jitter 0, so the jitter does not change how many draws a tile takes.
      const float cost = std::fabs(static_cast<float>(open[t].row) - aimRow) +
                         1.5f * static_cast<float>(std::abs(open[t].column - aimColumn)) + jitter * 4.0f * dice.Unit();
      if (cost < chosenCost) {
        chosenCost = cost;
        chosen = t;
      }
    }
    army.push_back({kind, open[chosen].column, open[chosen].row});
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  return army;
}

Army ArmyDraft::NewPlayerArmy(Dice& dice) const {
  Army army;
  std::vector<Tile> open = board.freeTiles;
  for (const UnitTypes kind : RandomComposition(dice, board.budget)) {
    // The composition holds no more kinds than there are free tiles, and each unit uses up one
    // tile, so there is still one to draw here.
    const auto t = static_cast<std::size_t>(dice.Below(static_cast<int>(open.size())));
    army.push_back({kind, open[t].column, open[t].row});
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(t));
  }
  return army;
}

}  // namespace app::solver
