/*
 * Sums up an army's battles in one Verdict and turns that into the number armies are ranked by.
 */
#include "app/solver/Verdict.h"

#include <algorithm>

namespace app::solver {

double Verdict::Score() const {
  const double share = seeds > 0 ? static_cast<double>(wins) / seeds : 0.0;
  // A full win scores from 3 to 4, anything less stays below 1: 5 of 5 with 0.63 health left gives
  // 3.63, 3 of 5 with 0.25 enemy health left gives 0.35.
  return (Won() ? 2.0 + allyHealth : 0.0) + share - (wins < fought ? enemyHealth : 0.0);
}

Verdict Verdict::Of(const std::vector<TrialResult>& results, int seeds, int cost) {
  Verdict verdict;
  verdict.seeds = seeds;
  verdict.cost = cost;
  verdict.fought = static_cast<int>(results.size());
  // Starts at the top so that min can lower it; without a win it is reset to 0 below.
  verdict.allyHealth = 1.0f;
  std::vector<float> lengths;
  for (const TrialResult& result : results) {
    lengths.push_back(result.seconds);
    if (result.victory) {
      ++verdict.wins;
      verdict.allyHealth = std::min(verdict.allyHealth, result.allyHealth);
    } else {
      verdict.enemyHealth = std::max(verdict.enemyHealth, result.enemyHealth);
    }
  }
  if (verdict.wins == 0) verdict.allyHealth = 0.0f;
  if (!lengths.empty()) {
    std::sort(lengths.begin(), lengths.end());
    // For an even count this is the upper of the two middle lengths.
    verdict.seconds = lengths[lengths.size() / 2];
  }
  return verdict;
}

}  // namespace app::solver
