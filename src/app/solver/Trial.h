// One battle the solver wants fought, and what came of it in a form that crosses between processes.
#pragma once

#include <memory>
#include <vector>

#include "app/ArmyFile.h"
#include "core/GameData.h"
#include "core/TableData.h"

namespace app::solver {

struct Trial {
  std::shared_ptr<TableData> level;
  std::vector<ArmyEntry> army;
  std::shared_ptr<const VoGameData::GameData> progress;
};

// Plain data only: workers write it into memory they share with the solver.
struct TrialResult {
  bool victory = false;
  bool ended = false;
  bool failed = false;  // the battle could not be fought (a fault of the solver, never of the army)
  float seconds = 0.0f;
  float allyHealth = 0.0f;   // share of the army's starting health left
  float enemyHealth = 0.0f;  // share of the enemy's starting health left
};

}  // namespace app::solver
