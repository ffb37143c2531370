// How two kinds of player fare along the story: the new player who never upgrades, and the steady player who spends
// the story's rewards at the blacksmith as they arrive. Each curve is the win share of random armies by level.
#pragma once

#include <vector>

namespace app::solver {

struct PlayerCurves {
  // The new player's curve is judged over the first levels only: later ones are meant to need upgrades.
  static constexpr int NEW_PLAYER_LEVELS = 12;

  std::vector<float> newPlayer;  // by level, from the first
  std::vector<float> steadyPlayer;

  // Rank correlations of win share with level: how steadily each curve falls.
  double NewPlayerFall() const;
  double SteadyPlayerFall() const;
};

}  // namespace app::solver
