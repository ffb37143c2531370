/*
 * Wraps each army in a trial that shares the level and progress, has the pool fight them as one
 * batch, and pairs each result by index with its army's cost to form the verdict.
 */
#include "app/solver/ArmyJudge.h"

namespace app::solver {

ArmyJudge::ArmyJudge(BattlePool& pool, std::shared_ptr<TableData> level,
                     std::shared_ptr<const VoGameData::GameData> progress)
    : pool(pool), level(std::move(level)), progress(std::move(progress)) {}

std::vector<Verdict> ArmyJudge::Judge(const std::vector<Army>& armies) {
  std::vector<Trial> trials;
  for (const Army& army : armies) trials.push_back({level, army, progress});
  const std::vector<TrialResult> results = pool.Fight(trials);
  std::vector<Verdict> verdicts;
  for (std::size_t i = 0; i < armies.size(); ++i)
    verdicts.push_back(Verdict::Of(results[i], LevelBoard::Cost(armies[i])));
  return verdicts;
}

}  // namespace app::solver
