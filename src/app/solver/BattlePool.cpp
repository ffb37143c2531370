#include "app/solver/BattlePool.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iostream>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>

#ifndef __EMSCRIPTEN__
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/HeadlessBattle.h"

namespace app::solver {

BattlePool::BattlePool(std::vector<content::UnitStatistics> statistics, int jobs)
    : statistics(std::move(statistics)), jobs(std::max(jobs, 1)) {}

int BattlePool::CoreCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

TrialResult BattlePool::FightOne(const Trial& trial) const {
  TrialResult result;
  try {
    const BattleOutcome outcome = HeadlessBattle::FightLevel(statistics, trial.level, trial.army, *trial.progress,
                                                             trial.seed, MAX_SECONDS, "army", &meshes);
    result.victory = outcome.victory;
    result.ended = outcome.ended;
    result.seconds = outcome.seconds;
    result.allyHealth = outcome.allyHealth;
    result.enemyHealth = outcome.enemyHealth;
  } catch (const std::exception& error) {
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
  if (jobs == 1 || trials.size() <= 1) {
    for (std::size_t i = 0; i < trials.size(); ++i) results[i] = FightOne(trials[i]);
  } else {
    FightForked(trials, results);
  }
#endif
  for (const TrialResult& result : results)
    if (result.failed) throw std::runtime_error("a battle of the search could not be fought");
  return results;
}

#ifndef __EMSCRIPTEN__
namespace {

// Lives in memory shared with the workers: they take the next trial from the counter and leave its result in
// the array that follows it.
struct Shared {
  std::atomic<std::size_t> next{0};
};

}  // namespace

void BattlePool::FightForked(const std::vector<Trial>& trials, std::vector<TrialResult>& results) const {
  static_assert(std::atomic<std::size_t>::is_always_lock_free, "the counter is shared between processes");
  const std::size_t bytes = sizeof(Shared) + sizeof(TrialResult) * trials.size();
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no shared memory for the battle workers");
  auto* shared = new (memory) Shared;
  auto* sharedResults = reinterpret_cast<TrialResult*>(static_cast<char*>(memory) + sizeof(Shared));
  // Each worker is a copy of this process: what the pool keeps before the fork, every worker has.
  std::set<const TableData*> boards;
  for (const Trial& trial : trials)
    if (boards.insert(trial.level.get()).second) HeadlessBattle::KeepNavigationMesh(statistics, trial.level, meshes);
  std::cout.flush();
  std::cerr.flush();
  const int workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(jobs), trials.size()));
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    const pid_t child = fork();
    if (child == 0) {
      for (std::size_t i = shared->next++; i < trials.size(); i = shared->next++)
        sharedResults[i] = FightOne(trials[i]);
      std::cerr.flush();
      _exit(0);
    }
    if (child < 0) break;  // fewer workers; those started take every trial
    children.push_back(child);
  }
  bool allWell = !children.empty();
  for (const pid_t child : children) {
    int status = 0;
    allWell = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allWell;
  }
  const bool complete = shared->next.load() >= trials.size();
  std::memcpy(static_cast<void*>(results.data()), sharedResults, sizeof(TrialResult) * trials.size());
  shared->~Shared();
  munmap(memory, bytes);
  if (!allWell || !complete) throw std::runtime_error("a battle worker stopped before its battles were fought");
}
#endif

}  // namespace app::solver
