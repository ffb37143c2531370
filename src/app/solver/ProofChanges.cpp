/*
 * Builds altered copies of a winning army and sums up which of them lost. Of makes the copies by
 * swapping kinds or moving rows, each time placing units on free tiles through Put; the caller
 * fights them and passes the results to Needs in the same order. No tile is used twice, because
 * Put removes each tile it fills from the open list.
 */
#include "app/solver/ProofChanges.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/solver/RowOrder.h"

namespace app::solver {

namespace {

// The open tile nearest `aim`, a column counting more than a row as the army drafts do; none when all are taken.
std::vector<Tile>::iterator Nearest(std::vector<Tile>& open, Tile aim) {
  auto chosen = open.end();
  int chosenCost = std::numeric_limits<int>::max();
  for (auto tile = open.begin(); tile != open.end(); ++tile) {
    // One row off costs 2 and one column off 3, so a tile one column away beats one two rows away,
    // which costs 4. On a tie the earlier tile in the list stays chosen.
    const int cost = 2 * std::abs(tile->row - aim.row) + 3 * std::abs(tile->column - aim.column);
    if (cost < chosenCost) {
      chosenCost = cost;
      chosen = tile;
    }
  }
  return chosen;
}

void Put(Army& army, std::vector<Tile>& open, UnitTypes kind, Tile aim) {
  const auto tile = Nearest(open, aim);
  // With no open tile left the unit is dropped, so a changed army can be smaller than planned.
  if (tile == open.end()) return;
  army.push_back({kind, tile->column, tile->row});
  open.erase(tile);
}

Army Swapped(const LevelBoard& board, const Army& proof, UnitTypes from, UnitTypes to) {
  Army army;
  std::vector<Tile> freed;
  for (const ArmyEntry& entry : proof)
    (entry.unitType == from ? freed.push_back(Tile{entry.column, entry.row}) : army.push_back(entry));
  std::vector<Tile> open = board.OpenTiles(army);
  const int gold = static_cast<int>(freed.size()) * LevelBoard::Price(from);
  // The division rounds down, so the new units never cost more than the old ones. If three units
  // at 150 are swapped for a kind at 100, 450 gold buys four.
  const int count = gold / LevelBoard::Price(to);
  // The first units take the freed tiles in turn. A fourth unit for three tiles aims at the first
  // again, finds it taken and goes to the nearest open one.
  for (int n = 0; n < count; ++n) Put(army, open, to, freed[static_cast<std::size_t>(n) % freed.size()]);
  return army;
}

Army Moved(const LevelBoard& board, const Army& proof, const std::vector<int>& rowTo) {
  Army army;
  std::vector<Tile> open = board.freeTiles;
  // Units are placed in proof order, so an earlier one keeps a tile that a later one also aims at.
  for (const ArmyEntry& entry : proof) {
    const bool inRange = entry.row >= 0 && entry.row < static_cast<int>(rowTo.size());
    Put(army, open, entry.unitType, {entry.column, inRange ? rowTo[static_cast<std::size_t>(entry.row)] : entry.row});
  }
  return army;
}

}  // namespace

std::vector<ProofChange> ProofChanges::Of(const LevelBoard& board, const Army& proof,
                                          const std::vector<std::uint64_t>& shuffleSeeds) {
  std::vector<ProofChange> changes;
  for (const UnitTypes from : LevelBoard::KINDS) {
    if (std::none_of(proof.begin(), proof.end(), [&](const ArmyEntry& e) { return e.unitType == from; })) continue;
    for (const UnitTypes to : LevelBoard::KINDS)
      if (to != from) changes.push_back({ProofChange::Kind::SWAP, from, to, Swapped(board, proof, from, to)});
  }
  for (const std::uint64_t seed : shuffleSeeds)
    changes.push_back({ProofChange::Kind::SHUFFLE, {}, {}, Moved(board, proof, RowOrder::Shuffled(board.rows, seed))});
  std::vector<int> mirror;
  // With 5 rows, row 0 goes to row 4 and row 2 stays.
  for (int row = 0; row < board.rows; ++row) mirror.push_back(board.rows - 1 - row);
  changes.push_back({ProofChange::Kind::MIRROR, {}, {}, Moved(board, proof, mirror)});
  return changes;
}

ProofNeeds ProofChanges::Needs(const Army& proof, const std::vector<ProofChange>& changes,
                               const std::vector<bool>& lost) {
  ProofNeeds needs;
  needs.proof = LevelBoard::Describe(proof);
  for (const UnitTypes kind : LevelBoard::KINDS) {
    bool swapped = false, allLost = true;
    for (std::size_t i = 0; i < changes.size(); ++i) {
      if (changes[i].kind != ProofChange::Kind::SWAP || changes[i].from != kind) continue;
      swapped = true;
      // One winning swap is enough to show that the level does not need this kind.
      allLost = allLost && lost[i];
      if (!lost[i]) needs.winning.push_back(LevelBoard::Name(kind) + " to " + LevelBoard::Name(changes[i].to));
    }
    // Without the swapped flag, a kind the proof lacks would count as needed, as allLost starts
    // true.
    if (swapped && allLost) needs.kinds.push_back(kind);
  }
  for (std::size_t i = 0; i < changes.size(); ++i) {
    if (changes[i].kind == ProofChange::Kind::SHUFFLE) {
      ++needs.shuffles;
      needs.shufflesLost += lost[i];
    } else if (changes[i].kind == ProofChange::Kind::MIRROR) {
      needs.mirrorLost = lost[i];
    }
  }
  return needs;
}

}  // namespace app::solver
