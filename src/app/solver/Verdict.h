// How one army fared on the seeds it was fought on, and how the search ranks it.
#pragma once

#include <cstdint>
#include <vector>

#include "app/solver/Trial.h"

namespace app::solver {

struct Verdict {
  int seeds = 0;   // seeds the army must win on
  int fought = 0;  // seeds fought so far (a screening stops at the first loss)
  int wins = 0;
  float allyHealth = 0.0f;   // the smallest share of the army's health left over the seeds won
  float enemyHealth = 0.0f;  // the largest share of the enemy's health left over the seeds lost
  float seconds = 0.0f;      // median battle length
  int cost = 0;

  bool Won() const { return seeds > 0 && wins == seeds; }
  // Higher is better: a win on every seed above a win on some, then the margin.
  double Score() const;
  static Verdict Of(const std::vector<TrialResult>& results, int seeds, int cost);
};

}  // namespace app::solver
