// Fights armies of one level on a fixed list of seeds through the battle pool.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/solver/BattlePool.h"
#include "app/solver/LevelBoard.h"
#include "app/solver/Verdict.h"

namespace app::solver {

class ArmyJudge {
 public:
  ArmyJudge(BattlePool& pool, std::shared_ptr<TableData> level, std::shared_ptr<const VoGameData::GameData> progress,
            std::vector<std::uint64_t> seeds);
  // Every army on every seed.
  std::vector<Verdict> Judge(const std::vector<Army>& armies);
  // The first seed for every army, the others only for the armies that won it: the search's cheap filter.
  std::vector<Verdict> Screen(const std::vector<Army>& armies);
  const std::vector<std::uint64_t>& Seeds() const { return seeds; }
  long Battles() const { return pool.Battles(); }
  int Jobs() const { return pool.Jobs(); }

 private:
  std::vector<std::vector<TrialResult>> Fight(const std::vector<Army>& armies, std::size_t firstSeed,
                                              std::size_t seedCount);

  BattlePool& pool;
  std::shared_ptr<TableData> level;
  std::shared_ptr<const VoGameData::GameData> progress;
  std::vector<std::uint64_t> seeds;
};

}  // namespace app::solver
