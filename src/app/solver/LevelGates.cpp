/*
 * Turns the findings about the story levels into a list of complaints, one text line per broken
 * gate. Broken passes one shared list through the recipe gates, then the curve gates, then adds
 * the problem each level row already carries, so the lines come out in that order. Levels are
 * indexed from 0 inside and printed from 1. Level names come from findings.rows, so the curves
 * must not be longer than the rows.
 */
#include "app/solver/LevelGates.h"

#include <algorithm>

#include "app/solver/Figures.h"

namespace app::solver {

namespace {

std::string Level(const LevelFindings& findings, std::size_t index) {
  return "level " + std::to_string(index + 1) + " (" + findings.rows[index].file + ")";
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

void RecipeGates(const LevelFindings& findings, std::vector<std::string>& broken) {
  const std::size_t levels = findings.rows.size();
  for (const RecipeWins& recipe : findings.recipes) {
    // The limit itself is allowed: six wins pass, seven are reported with the numbers of the
    // levels won.
    if (recipe.Count() <= LevelGates::MAX_RECIPE_WINS) continue;
    std::vector<std::string> won;
    for (std::size_t i = 0; i < recipe.levels.size(); ++i)
      if (recipe.levels[i]) won.push_back(std::to_string(i + 1));
    broken.push_back("the enemy-blind recipe \"" + recipe.plan + "\" wins " + std::to_string(recipe.Count()) + " of " +
                     std::to_string(levels) + " levels (at most " + std::to_string(LevelGates::MAX_RECIPE_WINS) +
                     "): " + Joined(won));
  }
  // The same wins are now read by level instead of by recipe; a recipe with fewer entries than
  // there are levels counts as not winning the rest.
  for (std::size_t i = 0; i < levels; ++i) {
    std::vector<std::string> winners;
    for (const RecipeWins& recipe : findings.recipes)
      if (i < recipe.levels.size() && recipe.levels[i]) winners.push_back("\"" + recipe.plan + "\"");
    const bool last = i + 1 == levels;
    if (last && !winners.empty())
      broken.push_back(Level(findings, i) +
                       ", the last, is won by an enemy-blind recipe (none may win it): " + Joined(winners));
    // Index 7 is level 8, the first one held to this gate. A last level with two winners breaks
    // both this gate and the one above, and gets a line for each.
    if (static_cast<int>(i) + 1 >= LevelGates::ONE_IDEA_FROM_LEVEL && winners.size() > 1)
      broken.push_back(Level(findings, i) + " is won by " + std::to_string(winners.size()) +
                       " enemy-blind recipes (at most one from level " +
                       std::to_string(LevelGates::ONE_IDEA_FROM_LEVEL) + " on): " + Joined(winners));
  }
}

void FallGate(const char* player, double fall, std::size_t levels, std::vector<std::string>& broken) {
  // A falling curve has a negative correlation, so lower is better: -0.7 and -0.6 pass, -0.5 is
  // reported.
  if (fall <= LevelGates::MOST_FALL) return;
  broken.push_back(std::string("the ") + player + "'s win share does not fall with the level over levels 1-" +
                   std::to_string(levels) + ": rank correlation " + TwoDecimals(fall) + " (at most " +
                   TwoDecimals(LevelGates::MOST_FALL) + ")");
}

void CurveGates(const LevelFindings& findings, std::vector<std::string>& broken) {
  const PlayerCurves& curves = findings.curves;
  const std::vector<float>& fresh = curves.newPlayer;
  if (!fresh.empty() && fresh[0] < LevelGates::NEW_PLAYER_FIRST)
    broken.push_back("the new player wins " + Percent(fresh[0]) + " of " + Level(findings, 0) + " (at least " +
                     Percent(LevelGates::NEW_PLAYER_FIRST) + ")");
  // Level 1 has its own bar above, so this starts at index 1 and stops after index 6, which is
  // level 7, or where the curve ends.
  for (std::size_t i = 1; i < fresh.size() && static_cast<int>(i) < LevelGates::NEW_PLAYER_EARLY_LEVELS; ++i)
    if (fresh[i] < LevelGates::NEW_PLAYER_EARLY)
      broken.push_back("the new player wins " + Percent(fresh[i]) + " of " + Level(findings, i) + " (at least " +
                       Percent(LevelGates::NEW_PLAYER_EARLY) + " on levels 2-" +
                       std::to_string(LevelGates::NEW_PLAYER_EARLY_LEVELS) + ")");
  // The level count is cut as NewPlayerFall cuts the curve, so the message names the levels that
  // were judged.
  FallGate("new player", curves.NewPlayerFall(),
           std::min(fresh.size(), static_cast<std::size_t>(PlayerCurves::NEW_PLAYER_LEVELS)), broken);
  const std::vector<float>& steady = curves.steadyPlayer;
  FallGate("steady player", curves.SteadyPlayerFall(), steady.size(), broken);
  // Everything below reads the last entry, which an empty curve does not have.
  if (steady.empty()) return;
  // Ties count in the last level's favour: it is among the hardest unless enough levels are strictly harder.
  std::vector<std::size_t> harder;
  for (std::size_t i = 0; i + 1 < steady.size(); ++i)
    if (steady[i] < steady.back()) harder.push_back(i);
  // With shares 0.10, 0.20, 0.15, 0.05 and a last level at 0.20, three levels are strictly harder
  // and the gate breaks; with two it would hold.
  if (static_cast<int>(harder.size()) < LevelGates::HARDEST) return;
  // The list holds level indices, sorted by win share with ties left in level order. The check
  // above guarantees enough entries for the loop below.
  std::stable_sort(harder.begin(), harder.end(), [&](std::size_t a, std::size_t b) { return steady[a] < steady[b]; });
  std::vector<std::string> hardest;
  for (int n = 0; n < LevelGates::HARDEST; ++n)
    hardest.push_back(std::to_string(harder[n] + 1) + " (" + Percent(steady[harder[n]]) + ")");
  broken.push_back(Level(findings, steady.size() - 1) + ", the last, is not among the steady player's " +
                   std::to_string(LevelGates::HARDEST) + " hardest: " + Percent(steady.back()) + " win it, fewer win " +
                   std::to_string(harder.size()) + " levels, the hardest " + Joined(hardest));
}

}  // namespace

std::vector<std::string> LevelGates::Broken(const LevelFindings& findings) {
  std::vector<std::string> broken;
  RecipeGates(findings, broken);
  CurveGates(findings, broken);
  for (const LevelRow& row : findings.rows)
    if (!row.problem.empty()) broken.push_back(row.file + ": " + row.problem);
  return broken;
}

}  // namespace app::solver
