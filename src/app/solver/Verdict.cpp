/*
 * Copies a trial's outcome into a verdict, keeping one margin: a win zeroes enemyHealth, a loss
 * zeroes allyHealth.
 */
#include "app/solver/Verdict.h"

namespace app::solver {

Verdict Verdict::Of(const TrialResult& result, int cost) {
  Verdict verdict;
  verdict.victory = result.victory;
  verdict.allyHealth = result.victory ? result.allyHealth : 0.0f;
  verdict.enemyHealth = result.victory ? 0.0f : result.enemyHealth;
  verdict.seconds = result.seconds;
  verdict.cost = cost;
  return verdict;
}

}  // namespace app::solver
