// Fights armies of one level through the battle pool: one battle each, since a battle is the same wherever and
// however often it is fought.
#pragma once

#include <memory>
#include <vector>

#include "app/solver/BattlePool.h"
#include "app/solver/LevelBoard.h"
#include "app/solver/Verdict.h"

namespace app::solver {

class ArmyJudge {
 public:
  ArmyJudge(BattlePool& pool, std::shared_ptr<TableData> level, std::shared_ptr<const VoGameData::GameData> progress);
  // The verdicts in the order of the armies.
  std::vector<Verdict> Judge(const std::vector<Army>& armies);
  long Battles() const { return pool.Battles(); }
  int Jobs() const { return pool.Jobs(); }

 private:
  BattlePool& pool;
  std::shared_ptr<TableData> level;
  std::shared_ptr<const VoGameData::GameData> progress;
};

}  // namespace app::solver
