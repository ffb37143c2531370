// The designer's report of the story levels: one row per level, the kinds table, and the figures of the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/solver/KindMatrix.h"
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
  float newPlayerShare = 0.0f;  // random affordable armies that win
  float upgradedShare = 0.0f;   // the same armies with the upgrades of the modest path
  double searchSeconds = -1.0;  // when searched afresh
  long searchBattles = 0;
};

// Which story levels one enemy-blind plan wins, in the levels' order.
struct RecipeWins {
  std::string plan;
  std::vector<bool> levels;

  int Count() const;
};

struct RandomLevelFigures {
  int levels = 0;
  int won = 0;
};

class LevelReport {
 public:
  static constexpr int NEW_PLAYER_ARMIES = 32;

  LevelReport() = delete;
  static std::string Markdown(const std::vector<LevelRow>& rows, const std::vector<RecipeWins>& recipes,
                              const KindMatrix& matrix, const std::optional<RandomLevelFigures>& randomLevels,
                              const std::string& figures);
  // `report` put between the report marker lines of `document`, or the whole text when it has none.
  static std::string Splice(const std::string& document, const std::string& report);
};

}  // namespace app::solver
