// The bars the story levels must clear before they ship: no enemy-blind plan wins much, the later levels each ask
// for their own idea, the curves of both players fall with the level to a climax, and every proof still wins.
#pragma once

#include <string>
#include <vector>

#include "app/solver/LevelReport.h"

namespace app::solver {

class LevelGates {
 public:
  static constexpr int MAX_RECIPE_WINS = 6;         // levels one recipe may win
  static constexpr int ONE_IDEA_FROM_LEVEL = 8;     // from here on, at most one recipe wins a level
  static constexpr float NEW_PLAYER_FIRST = 0.75f;  // the new player's least share of level 1
  static constexpr int NEW_PLAYER_EARLY_LEVELS = 7;
  static constexpr float NEW_PLAYER_EARLY = 0.15f;  // and of each level from 2 to NEW_PLAYER_EARLY_LEVELS
  static constexpr double MOST_FALL = -0.6;         // the highest rank correlation a curve may have
  static constexpr int HARDEST = 3;                 // the last level is among this many hardest for a steady player

  LevelGates() = delete;
  // One line for each gate the findings break, saying what was found and what the gate asks; empty when all hold.
  static std::vector<std::string> Broken(const LevelFindings& findings);
};

}  // namespace app::solver
