// The designer's report of the story levels: one row per level, the kinds table, and the figures of the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/solver/KindMatrix.h"
#include "app/solver/PlayerCurves.h"
#include "app/solver/ProofChanges.h"
#include "app/solver/Verdict.h"

namespace app::solver {

struct LevelRow {
  std::string file;  // "01.json"
  std::string title;
  int budget = 0;
  std::string enemy;  // "2 archers, 1 infantry"
  int enemyPrice = 0;
  std::string problem;              // why the level fails validation; empty when it passes
  std::optional<Verdict> cheapest;  // the proof as fought now
  std::optional<Verdict> best;
  std::optional<ProofNeeds> needs[2];  // what the key changes of the cheapest proof and of the best showed
  double searchSeconds = -1.0;         // when searched afresh
  long searchBattles = 0;
};

// Which story levels one enemy-blind plan wins, in the levels' order.
struct RecipeWins {
  std::string plan;
  std::vector<bool> levels;

  int Count() const;
};

// What validate-levels found out about the story levels, in their order: what the report shows and the gates judge.
struct LevelFindings {
  std::vector<LevelRow> rows;
  std::vector<RecipeWins> recipes;
  PlayerCurves curves;
};

struct RandomLevelFigures {
  int levels = 0;
  int won = 0;
};

class LevelReport {
 public:
  static constexpr int NEW_PLAYER_ARMIES = 32;

  LevelReport() = delete;
  static std::string Markdown(const LevelFindings& findings, const KindMatrix& matrix,
                              const std::optional<RandomLevelFigures>& randomLevels, const std::string& figures);
  // `report` put between the report marker lines of `document`, or the whole text when it has none.
  static std::string Splice(const std::string& document, const std::string& report);
};

}  // namespace app::solver
