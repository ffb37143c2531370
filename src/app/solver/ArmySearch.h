// A beam search over armies for one level: drafts read from the enemy's layout, then generations of small
// changes (a kind swapped, a unit moved, added or dropped) to the best armies so far, ranked by real battles.
// Once an army wins, the last part of the budget looks for cheaper winners.
#pragma once

#include <atomic>
#include <optional>

#include "app/solver/ArmyJudge.h"
#include "app/solver/Dice.h"
#include "app/solver/LevelBoard.h"

namespace app::solver {

struct Found {
  Army army;
  Verdict verdict;
};

struct SearchResult {
  std::optional<Found> best;      // the winner with the widest margin
  std::optional<Found> cheapest;  // the winner that costs least
  long battles = 0;
};

class ArmySearch {
 public:
  static constexpr int DEFAULT_BUDGET = 3000;

  ArmySearch(const LevelBoard& board, ArmyJudge& judge, std::uint64_t seed);
  // Fights at most about `budget` battles (a generation is never cut short); a `stop` that turns true ends the search
  // after the generation it is fighting, with what was found so far.
  SearchResult Run(int budget, const std::atomic<bool>* stop = nullptr);

 private:
  Army Mutate(const Army& parent, bool cheaper);
  std::vector<Army> Fresh(const std::vector<Army>& candidates);
  void Judge(const std::vector<Army>& armies);

  const LevelBoard& board;
  ArmyJudge& judge;
  Dice dice;
  std::vector<Found> seen;
  std::vector<std::string> seenKeys;  // sorted, beside `seen` for look-ups
};

}  // namespace app::solver
