// Fights batches of battles on worker threads, one per job, each battle in a scene of its own. The web build fights
// them one after another.
#pragma once

#include <vector>

#include "app/solver/Trial.h"
#include "content/UnitStatistics.h"
#include "platform/NavigationMeshStore.h"

namespace app::solver {

class BattlePool {
 public:
  // Game time after which a battle counts as not won.
  static constexpr float MAX_SECONDS = 180.0f;

  BattlePool(std::vector<content::UnitStatistics> statistics, int jobs);
  // The results in the order of the trials; throws std::runtime_error when a worker fails.
  std::vector<TrialResult> Fight(const std::vector<Trial>& trials);
  int Jobs() const { return jobs; }
  long Battles() const { return battles; }
  static int CoreCount();

 private:
  TrialResult FightOne(const Trial& trial) const;
  void FightOnThreads(const std::vector<Trial>& trials, std::vector<TrialResult>& results) const;

  std::vector<content::UnitStatistics> statistics;
  int jobs;
  // Every battle on a board takes the mesh the pool built for it before its threads started.
  mutable platform::NavigationMeshStore meshes;
  long battles = 0;
};

}  // namespace app::solver
