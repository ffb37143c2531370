/*
 * Turns armies into verdicts by fighting them on a fixed list of seeds. Both ways of judging share
 * one helper that sends a single batch to the pool and groups the results by army, in seed order.
 * The full way fights all pairs in one batch; the filter fights a second batch only for armies
 * that won their first battle.
 */
#include "app/solver/ArmyJudge.h"

namespace app::solver {

ArmyJudge::ArmyJudge(BattlePool& pool, std::shared_ptr<TableData> level,
                     std::shared_ptr<const VoGameData::GameData> progress, std::vector<std::uint64_t> seeds)
    : pool(pool), level(std::move(level)), progress(std::move(progress)), seeds(std::move(seeds)) {}

std::vector<std::vector<TrialResult>> ArmyJudge::Fight(const std::vector<Army>& armies, std::size_t firstSeed,
                                                       std::size_t seedCount) {
  std::vector<Trial> trials;
  for (const Army& army : armies)
    for (std::size_t s = firstSeed; s < firstSeed + seedCount; ++s) trials.push_back({level, army, progress, seeds[s]});
  const std::vector<TrialResult> results = pool.Fight(trials);
  std::vector<std::vector<TrialResult>> byArmy(armies.size());
  // Results come back in trial order with the seeds innermost, so the division finds the army:
  // with 3 seeds, result 7 belongs to army 2.
  for (std::size_t i = 0; i < results.size(); ++i) byArmy[i / seedCount].push_back(results[i]);
  return byArmy;
}

std::vector<Verdict> ArmyJudge::Judge(const std::vector<Army>& armies) {
  std::vector<Verdict> verdicts;
  // Without seeds the list is empty rather than one verdict per army.
  if (seeds.empty()) return verdicts;
  const auto results = Fight(armies, 0, seeds.size());
  for (std::size_t i = 0; i < armies.size(); ++i)
    verdicts.push_back(Verdict::Of(results[i], static_cast<int>(seeds.size()), LevelBoard::Cost(armies[i])));
  return verdicts;
}

std::vector<Verdict> ArmyJudge::Screen(const std::vector<Army>& armies) {
  std::vector<Verdict> verdicts;
  if (seeds.empty()) return verdicts;
  // With 40 armies, 5 seeds and 6 winners here, the whole screen costs 40 + 6 * 4 = 64 battles
  // instead of 200.
  auto results = Fight(armies, 0, 1);
  std::vector<Army> winners;
  std::vector<std::size_t> winnerIndex;
  for (std::size_t i = 0; i < armies.size(); ++i)
    if (results[i].front().victory && seeds.size() > 1) {
      winners.push_back(armies[i]);
      winnerIndex.push_back(i);
    }
  if (!winners.empty()) {
    const auto rest = Fight(winners, 1, seeds.size() - 1);
    for (std::size_t w = 0; w < winners.size(); ++w) {
      // The index leads from the winners' list back to the army's place in the full list.
      auto& all = results[winnerIndex[w]];
      all.insert(all.end(), rest[w].begin(), rest[w].end());
    }
  }
  for (std::size_t i = 0; i < armies.size(); ++i)
    verdicts.push_back(Verdict::Of(results[i], static_cast<int>(seeds.size()), LevelBoard::Cost(armies[i])));
  return verdicts;
}

}  // namespace app::solver
