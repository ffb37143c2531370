// A proof with its key changes, to show what the level's idea is: each kind of its units swapped for another kind at
// no more red gold, its rows shuffled, its rows mirrored. A change that loses marks what the level forces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/solver/LevelBoard.h"

namespace app::solver {

struct ProofChange {
  enum class Kind { SWAP, SHUFFLE, MIRROR };
  Kind kind = Kind::SWAP;
  UnitTypes from = UnitTypes::INFANTRY;  // SWAP: the proof's kind, and the kind its red gold buys instead
  UnitTypes to = UnitTypes::INFANTRY;
  Army army;
};

// What the changes of one proof showed, for the report.
struct ProofNeeds {
  std::string proof;                 // "3 infantry, 2 cavalry"
  std::vector<UnitTypes> kinds;      // the proof's kinds that no swap could do without
  std::vector<std::string> winning;  // the swaps that still win: "infantry to pikemen"
  int shuffles = 0;
  int shufflesLost = 0;
  bool mirrorLost = false;
};

class ProofChanges {
 public:
  ProofChanges() = delete;
  // Swaps first (the proof's kinds in the order of LevelBoard::KINDS, each to every other kind), then one shuffle
  // per seed, then the mirror. A swapped kind's units give their red gold to the new kind, which stands on their
  // tiles and, when it buys more units, on the open tiles nearest them; a moved unit whose tile is taken or no free
  // tile goes to the nearest open one.
  static std::vector<ProofChange> Of(const LevelBoard& board, const Army& proof,
                                     const std::vector<std::uint64_t>& shuffleSeeds);
  // `lost[i]` tells whether changes[i] lost.
  static ProofNeeds Needs(const Army& proof, const std::vector<ProofChange>& changes, const std::vector<bool>& lost);
};

}  // namespace app::solver
