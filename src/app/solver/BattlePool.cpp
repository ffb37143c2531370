/*
 * Fights a batch of trials and returns the results in the order they were given. The browser build
 * runs them in a plain loop, while other builds share them among threads that take indices from
 * one counter. A battle that throws is marked as failed, and the whole batch is refused once all
 * of it has run.
 */
#include "app/solver/BattlePool.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/HeadlessBattle.h"

namespace app::solver {

BattlePool::BattlePool(std::vector<content::UnitStatistics> statistics, int jobs)
    : statistics(std::move(statistics)), jobs(std::max(jobs, 1)) {}

// hardware_concurrency may return 0 when the count is unknown, so at least one core is reported.
int BattlePool::CoreCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

TrialResult BattlePool::FightOne(const Trial& trial) const {
  TrialResult result;
  try {
    const BattleOutcome outcome =
        HeadlessBattle::FightLevel(statistics, trial.level, trial.army, *trial.progress, MAX_SECONDS, "army", &meshes);
    result.victory = outcome.victory;
    result.ended = outcome.ended;
    result.seconds = outcome.seconds;
    result.allyHealth = outcome.allyHealth;
    result.enemyHealth = outcome.enemyHealth;
  } catch (const std::exception& error) {
    // An exception that left a worker thread would end the program, so the failure travels as a
    // flag and Fight throws on the calling thread.
    std::cerr << "elvenguard: a battle could not be fought: " << error.what() << "\n";
    result.failed = true;
  }
  return result;
}

std::vector<TrialResult> BattlePool::Fight(const std::vector<Trial>& trials) {
  std::vector<TrialResult> results(trials.size());
  battles += static_cast<long>(trials.size());
#ifdef __EMSCRIPTEN__
  for (std::size_t i = 0; i < trials.size(); ++i) results[i] = FightOne(trials[i]);
#else
  FightOnThreads(trials, results);
#endif
  for (const TrialResult& result : results)
    if (result.failed) throw std::runtime_error("a battle of the search could not be fought");
  return results;
}

void BattlePool::FightOnThreads(const std::vector<Trial>& trials, std::vector<TrialResult>& results) const {
  // Every board's mesh is built once, before the workers share the store.
  std::set<const TableData*> boards;
  for (const Trial& trial : trials)
    if (boards.insert(trial.level.get()).second) HeadlessBattle::KeepNavigationMesh(statistics, trial.level, meshes);
  // Each worker takes the next trial from the counter; every battle lives in a scene of its own.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic counter hands each index to one worker, and each writes only its own slot of a
    // vector already at full size, so the results need no lock.
    for (std::size_t i = next++; i < trials.size(); i = next++) results[i] = FightOne(trials[i]);
  };
  const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(jobs), trials.size());
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too: four jobs and ten trials start three
  // threads.
  for (std::size_t w = 1; w < workers; ++w) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer workers: those started, and this thread, take every trial
    }
  }
  work();
  // The workers hold references to this function's locals, so all must finish before it returns.
  for (std::thread& thread : threads) thread.join();
}

}  // namespace app::solver
