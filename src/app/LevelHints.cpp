/*
 * Finds an army to suggest for a level and keeps it under the level's id. Seek marks the id, then
 * reads a story level's proof at once or starts a thread that searches; Found returns what is
 * known so far. The search threads write to the same map, so it is touched only under `guard`,
 * which is not held while a proof is read or a search runs.
 */
#include "app/LevelHints.h"

#include <cstdio>
#include <exception>

#include "app/GameSetup.h"
#include "app/InputError.h"
#include "app/solver/ArmySearch.h"
#include "app/solver/Proof.h"
#include "core/LevelText.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace app {

namespace {

std::vector<ArmyUnit> AsHint(const solver::Army& army) {
  std::vector<ArmyUnit> units;
  for (const ArmyEntry& entry : army) units.push_back({entry.unitType, entry.column, entry.row});
  return units;
}

}  // namespace

LevelHints::LevelHints(std::vector<content::UnitStatistics> statistics, std::string assetsFolder)
    : statistics(std::move(statistics)), assetsFolder(std::move(assetsFolder)) {}

LevelHints::~LevelHints() {
  // Raised before the wait, so that running searches can stop early. They use this object's
  // members and must be joined before those go.
  stopping = true;
  WaitForSearches();
}

void LevelHints::WaitForSearches() {
  std::vector<std::thread> running;
  {
    // The list is taken under the lock but joined without it: a search needs `guard` to store its
    // hint, so joining while holding it would never end.
    const std::lock_guard<std::mutex> lock(guard);
    running.swap(searches);
  }
  for (std::thread& search : running) search.join();
}

void LevelHints::Seek(const TableData& level, int storyIndex, const VoGameData::GameData& progress) {
  const std::string& levelId = level.levelState->levelId;
  {
    // Looking and marking share one lock, so that two calls cannot both start on the same level.
    const std::lock_guard<std::mutex> lock(guard);
    if (hints.count(levelId)) return;
    // Sought from now on, found or not: a level is never searched twice.
    hints[levelId] = std::nullopt;
  }
  if (storyIndex >= 0) {
    std::optional<std::vector<ArmyUnit>> proof = ReadProof(storyIndex);
    const std::lock_guard<std::mutex> lock(guard);
    hints[levelId] = std::move(proof);
    return;
  }
#ifndef __EMSCRIPTEN__
  // The search reads copies made here: the scene goes on changing its own level and progress.
  std::thread search(&LevelHints::Search, this, levelId, LevelText::Write(level),
                     VoGameData::SaveText::Write(progress));
  const std::lock_guard<std::mutex> lock(guard);
  searches.push_back(std::move(search));
#else
  // The page fights on one thread: a random level there has no hint.
  static_cast<void>(progress);
#endif
}

// Empty for a level never sought, one still being searched and one without a hint alike.
std::optional<std::vector<ArmyUnit>> LevelHints::Found(const TableData& level) {
  const std::lock_guard<std::mutex> lock(guard);
  const auto found = hints.find(level.levelState->levelId);
  return found == hints.end() ? std::nullopt : found->second;
}

std::optional<std::vector<ArmyUnit>> LevelHints::ReadProof(int storyIndex) const {
  char name[32];
  // The index counts from 0 and the files from 1: index 0 reads 01.json, index 9 reads 10.json.
  std::snprintf(name, sizeof name, "%02d.json", storyIndex + 1);
  const std::string path =
      platform::Files::Join(platform::Files::Join(platform::Files::Join(assetsFolder, "levels"), "proofs"), name);
  try {
    const solver::Proof proof = solver::Proof::Load(path);
    // On equal cost the proof's `army` is kept.
    const bool bestIsCheaper = solver::LevelBoard::Cost(proof.best) < solver::LevelBoard::Cost(proof.army);
    return AsHint(bestIsCheaper ? proof.best : proof.army);
  } catch (const InputError& error) {
    platform::Log::Error(std::string("No hint for this level: ") + error.what());
    return std::nullopt;
  }
}

void LevelHints::Search(std::string levelId, std::string levelText, std::string progressText) {
  // Stays empty when no army fits, none is found or something throws. An exception must not leave
  // a thread's function, as that would end the program.
  std::optional<std::vector<ArmyUnit>> hint;
  try {
    const std::shared_ptr<TableData> level = LevelText::Parse(levelText);
    const solver::LevelBoard board(*level);
    if (board.WhyNoArmyFits().empty()) {
      solver::BattlePool pool(statistics, SEARCH_JOBS);
      solver::ArmyJudge judge(pool, level, VoGameData::SaveText::Parse(progressText));
      // `stopping` goes in by address, so that the destructor can reach a search already running.
      const solver::SearchResult result =
          solver::ArmySearch(board, judge, GameSetup::DEFAULT_SEED).Run(SEARCH_BUDGET, &stopping);
      if (result.cheapest) hint = AsHint(result.cheapest->army);
    }
  } catch (const std::exception& error) {
    // This thread's log is its own: the game's window never hears it, so the standard error does.
    platform::Log::Error(std::string("The hint search failed: ") + error.what());
  }
  // Locked only now, so that Found never waits for a whole search.
  const std::lock_guard<std::mutex> lock(guard);
  hints[levelId] = std::move(hint);
}

}  // namespace app
