// How one army fared in its battle, and how the search ranks it.
#pragma once

#include "app/solver/Trial.h"

namespace app::solver {

struct Verdict {
  bool victory = false;
  float allyHealth = 0.0f;   // the share of the army's health left after a win
  float enemyHealth = 0.0f;  // the share of the enemy's health left after a loss
  float seconds = 0.0f;      // how long the battle lasted
  int cost = 0;

  bool Won() const { return victory; }
  // Higher is better: a win above a loss, then the margin.
  double Score() const { return victory ? 2.0 + allyHealth : 1.0 - enemyHealth; }
  static Verdict Of(const TrialResult& result, int cost);
};

}  // namespace app::solver
